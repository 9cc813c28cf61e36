// The free ride's pause, exit-confirmation and game-over panels (see free_ride_scene_hud.h).
#include "game/modes/exit_confirm_panel.h"
#include "game/modes/game_over_panel.h"
#include "game/modes/pause_panel.h"
#include "game/scenes/free_ride_scene_hud.h"
#include "game/scenes/ui_builders.h"

namespace crumple {
namespace {

// Panels sit above the play screen and take every pointer that lands on them.
GameObject* Dimmer(GameObject& canvas, const char* name) {
    // The returned object is the root of a whole panel: each builder hangs its box under it and
    // puts the controller component on it, so hiding the root hides backdrop, box and buttons
    // together. An alpha of 0.5 darkens the scene behind without covering it.
    GameObject* dim = GameObject::Create(name, &canvas.transform());
    StretchRect(*dim);
    AddImage(*dim, Color(0, 0, 0, 0.5f));
    return dim;
}

}  // namespace

// The PausePanel component goes on the dimmer, while the buttons sit on the inner box. The click
// handlers capture nothing and look up PausePanel::Instance when pressed, so a press with no live
// panel does nothing. The buttons hang from the top centre 80 apart and are 60 tall, at -90, -170
// and -250, which leaves 20 between neighbours; keep that step when adding one.
void BuildPausePanel(GameObject& canvas) {
    GameObject* root = Dimmer(canvas, "PausePanel");
    GameObject* panel = BuildPanel(*root, "Panel", {420, 380});
    BuildText(*panel, "Title", Word("pause_title"), {0.5f, 1}, {0, -20}, {400, 50}, 40);
    auto* pause = root->AddComponent<PausePanel>();
    BuildButton(*panel, "ContinueButton", Word("pause_continue"), {0.5f, 1}, {0, -90}, {320, 60}, [] {
        if (PausePanel::Instance) PausePanel::Instance->ContinueButton();
    });
    // This is the one button the component keeps a link to, so the panel can reach it later; the
    // other two act through their handlers alone.
    pause->restartButton = BuildButton(*panel, "RestartButton", Word("pause_restart"), {0.5f, 1}, {0, -170}, {320, 60}, [] {
        if (PausePanel::Instance) PausePanel::Instance->RestartButton();
    });
    BuildButton(*panel, "ExitButton", Word("pause_exit"), {0.5f, 1}, {0, -250}, {320, 60}, [] {
        if (PausePanel::Instance) PausePanel::Instance->MenuButton();
    });
}

// The title is built empty and handed to the component, which leaves the question to be filled in
// at run time. Both answers go through ConfirmExit, with true for yes and false for no.
void BuildExitConfirmPanel(GameObject& canvas) {
    GameObject* root = Dimmer(canvas, "ExitConfirmPanel");
    GameObject* panel = BuildPanel(*root, "Panel", {520, 260});
    auto* confirm = root->AddComponent<ExitConfirmPanel>();
    confirm->Title = BuildText(*panel, "Title", "", {0.5f, 1}, {0, -30}, {480, 90}, 32);
    // Lets a long question break into lines inside the 480 by 90 box.
    confirm->Title->wrap = true;
    // The buttons stand 220 apart and are 180 wide, so 40 stays free between yes and no.
    BuildButton(*panel, "YesButton", Word("yes"), {0.5f, 0}, {-110, 30}, {180, 60}, [] {
        if (ExitConfirmPanel::Instance) ExitConfirmPanel::Instance->ConfirmExit(true);
    });
    BuildButton(*panel, "NoButton", Word("no"), {0.5f, 0}, {110, 30}, {180, 60}, [] {
        if (ExitConfirmPanel::Instance) ExitConfirmPanel::Instance->ConfirmExit(false);
    });
}

void BuildGameOverPanel(GameObject& canvas) {
    GameObject* root = Dimmer(canvas, "GameOverPanel");
    GameObject* panel = BuildPanel(*root, "Panel", {560, 460});
    auto* over = root->AddComponent<GameOverPanel>();
    over->TitleText = BuildText(*panel, "Title", "", {0.5f, 1}, {0, -20}, {520, 60}, 44);
    over->TitleText->bold = true;

    BuildText(*panel, "MoneyLabel", Word("gameover_money"), {0.5f, 1}, {-120, -100}, {240, 44}, 28);
    over->RewardMoneyText = BuildText(*panel, "RewardMoney", "x 0", {0.5f, 1}, {120, -100}, {240, 44}, 32);
    // Label and number share this container so that the row can be shown or hidden as one.
    GameObject* sp = GameObject::Create("SPContainer", &panel->transform());
    PlaceRect(*sp, {0.5f, 1}, {0, -150}, {520, 44});
    over->SPContainer = sp;
    BuildText(*sp, "SPLabel", Word("gameover_exp"), {0.5f, 0.5f}, {-120, 0}, {240, 44}, 28);
    over->RewardSPText = BuildText(*sp, "RewardSP", "x 0", {0.5f, 0.5f}, {120, 0}, {240, 44}, 32);

    GameObject* doubled = GameObject::Create("DoubledRewardText", &panel->transform());
    PlaceRect(*doubled, {0.5f, 1}, {0, -230}, {520, 90});
    over->DoubledRewardText = doubled;
    BuildText(*doubled, "Label", Word("gameover_doubled"), {0.5f, 1}, {0, 0}, {520, 36}, 26);
    over->DoubledMoneyText = BuildText(*doubled, "DoubledMoney", "x 0", {0.5f, 0}, {-120, 0}, {240, 44}, 30);
    over->DoubledSPText = BuildText(*doubled, "DoubledSP", "x 0", {0.5f, 0}, {120, 0}, {240, 44}, 30);
    // Starts hidden because it takes the same area as DoubleRewardButton: 90 tall at -230 against
    // 64 tall at -240. With both active, one would be drawn over the other.
    doubled->SetActive(false);

    over->DoubleRewardButton = BuildButton(*panel, "DoubleRewardButton", Word("gameover_double"), {0.5f, 1}, {0, -240},
                                           {360, 64}, [] {
                                               if (GameOverPanel::Instance) GameOverPanel::Instance->DoubleReward();
                                           });
    over->RetryButton = BuildButton(*panel, "RetryButton", Word("gameover_retry"), {0.5f, 0}, {-130, 30}, {220, 64}, [] {
        if (GameOverPanel::Instance) GameOverPanel::Instance->RestartButton();
    });
    over->ContinueButton = BuildButton(*panel, "ContinueButton", Word("gameover_next"), {0.5f, 0}, {-130, 30}, {220, 64},
                                       [] {
                                           if (GameOverPanel::Instance) GameOverPanel::Instance->NextTrial();
                                       });
    // ContinueButton has exactly the position and size of RetryButton, so only one of them may be
    // active at a time. The panel opens with retry in that place; code that shows this button has
    // to hide the other.
    over->ContinueButton->SetActive(false);
    BuildButton(*panel, "GarageButton", Word("gameover_garage"), {0.5f, 0}, {130, 30}, {220, 64}, [] {
        if (GameOverPanel::Instance) GameOverPanel::Instance->MenuButton();
    });
}

}  // namespace crumple
