/*
 * Builds the free-ride play screen on one canvas: driving controls, car instruments, top bar,
 * score display and the pause, exit and game-over panels. The helpers create the widgets in code
 * and store them in the fields of the components that own them, such as TopBar and ScoreCanvas.
 * Build order matters: the controls come before the car's instruments, one of which goes into the
 * nitro button, and the top bar and score display come before their Instance pointers are read.
 */
#include "game/scenes/free_ride_scene_hud.h"

#include <vector>

#include "game/modes/mission_canvas.h"
#include "game/modes/score_canvas.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/scenes/car_hud.h"
#include "game/scenes/ui_builders.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace crumple {
namespace {

// A popup state: the texts come in, stay a moment and fade out.
Animator::StateMaker PopAndFade(float stay) {
    // The whole state lasts 0.2 s of growing, the stay, then 0.4 s of fading: 1.8 s for the
    // money's stay of 1.2 and 1.4 s for the coins' 0.8.
    return [stay](GameObject& go) -> Tween {
        Text* text = go.GetComponentInChildren<Text>(true);
        go.transform().localScale = Vector3::one() * 0.6f;
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Scale(go.transform(), 1, 0.2f));
        if (text) {
            // The last run left the alpha at 0, and the reward labels are also created with 0, so
            // without this a replay would stay invisible.
            text->color.a = 1;
            s.AppendInterval(stay).Append(Tweens::Fade(*text, 0, 0.4f));
        }
        return s;
    };
}

void BuildTopBar(GameObject& canvas) {
    GameObject* bar = GameObject::Create("TopBar", &canvas.transform());
    RectTransform* rt = StretchRect(*bar);
    // Raising the lower anchor to the top edge turns the full stretch into a strip as wide as the
    // canvas and 70 high. The offset of -35 is half that height, which brings a centred strip's
    // upper edge level with the canvas's.
    rt->anchorMin = {0, 1};
    rt->sizeDelta = {0, 70};
    rt->anchoredPosition = {0, -35};
    AddImage(*bar, Color(0, 0, 0, 0.35f))->raycastTarget = false;
    auto* top = bar->AddComponent<TopBar>();

    // Pause and Back share one place and size, so just one of them should be active at a time;
    // Back starts hidden. Their handlers look up TopBar::Instance at the click and do nothing when
    // there is none.
    top->PauseButton = BuildButton(*bar, "PauseButton", Word("pause"), {0, 0.5f}, {15, 0}, {130, 54}, [] {
        if (TopBar::Instance) TopBar::Instance->Pause();
    });
    top->BackButton = BuildButton(*bar, "BackButton", Word("back"), {0, 0.5f}, {15, 0}, {130, 54}, [] {
        if (TopBar::Instance) TopBar::Instance->Unpause();
    });
    top->BackButton->SetActive(false);

    top->PlayerNameText = BuildText(*bar, "PlayerName", "", {0, 0.5f}, {165, 12}, {300, 30}, 22);
    top->PlayerNameText->alignment = Text::Alignment::Left;
    top->PlayerID = BuildText(*bar, "PlayerID", "", {0, 0.5f}, {165, -14}, {300, 24}, 16);
    top->PlayerID->alignment = Text::Alignment::Left;

    top->LevelNumText = BuildText(*bar, "LevelNum", "1", {0.5f, 0.5f}, {-150, 0}, {50, 50}, 30);
    top->ExpText = BuildText(*bar, "ExpText", "", {0.5f, 0.5f}, {0, 14}, {220, 24}, 18);
    GameObject* slider = GameObject::Create("LevelProgress", &bar->transform());
    PlaceRect(*slider, {0.5f, 0.5f}, {0, -12}, {220, 14});
    AddImage(*slider, Color(0.15f, 0.15f, 0.18f));
    GameObject* fill = GameObject::Create("Fill", &slider->transform());
    StretchRect(*fill);
    AddImage(*fill, Color(0.3f, 0.8f, 0.3f))->raycastTarget = false;
    top->LevelProgressSlider = slider->AddComponent<Slider>();
    // The slider only displays progress; the player can't drag it.
    top->LevelProgressSlider->interactable = false;
    top->LevelProgressSlider->fillRect = fill->GetComponent<RectTransform>();

    GameObject* fuel = GameObject::Create("Fuel", &bar->transform());
    PlaceRect(*fuel, {0.5f, 0.5f}, {200, 0}, {180, 30});
    // One image per unit of fuel, pushed from left to right so that the index in FuelBars matches
    // the place on screen. Units are 14 wide at steps of 18, leaving gaps of 4; the 180 wide
    // holder has room for ten, the last ending at 9 * 18 + 14 = 176.
    for (int i = 0; i < GameConstants::MaxFuel; ++i) {
        GameObject* unit = GameObject::Create("FuelBar", &fuel->transform());
        PlaceRect(*unit, {0, 0.5f}, {static_cast<float>(i) * 18, 0}, {14, 26});
        top->FuelBars.push_back(AddImage(*unit, Color::white()));
    }

    top->MoneyValue = BuildText(*bar, "MoneyValue", "0", {1, 0.5f}, {-20, 0}, {260, 50}, 34);
    top->MoneyValue->alignment = Text::Alignment::Right;
    top->MoneyValue->bold = true;
}

void BuildScoreDisplay(GameObject& canvas) {
    GameObject* holder = GameObject::Create("ScoreCanvas", &canvas.transform());
    StretchRect(*holder);
    auto* display = holder->AddComponent<ScoreCanvas>();

    GameObject* panel = GameObject::Create("ScorePanel", &holder->transform());
    PlaceRect(*panel, {0.5f, 1}, {0, -90}, {420, 150});
    // At scale zero the panel and everything in it, the timer included, is invisible until
    // something scales it up.
    panel->transform().localScale = Vector3::zero();
    display->ui_container = panel;
    display->Title = BuildText(*panel, "Title", "", {0.5f, 1}, {0, 0}, {420, 40}, 30);
    display->Score = BuildText(*panel, "Score", "0", {0.5f, 1}, {0, -40}, {420, 60}, 52);
    display->Score->bold = true;
    display->Multiplicator = BuildText(*panel, "Multiplicator", "X1", {1, 1}, {0, -40}, {90, 50}, 32);
    GameObject* timer = GameObject::Create("Timer", &panel->transform());
    PlaceRect(*timer, {0.5f, 0}, {0, 10}, {300, 10});
    display->timerImage = AddImage(*timer, Color(1, 0.8f, 0.2f));
    display->timerImage->raycastTarget = false;

    // A child of the holder, not of the score panel, so the panel's zero scale doesn't hide it.
    GameObject* previous = GameObject::Create("PreviousScore", &holder->transform());
    PlaceRect(*previous, {0.5f, 1}, {0, -250}, {360, 80});
    auto* animator = previous->AddComponent<Animator>();
    auto* popup = previous->AddComponent<PreviousScore>();
    popup->Title = BuildText(*previous, "Title", "", {0.5f, 1}, {0, 0}, {360, 34}, 26);
    popup->Score = BuildText(*previous, "Score", "", {0.5f, 0}, {0, 0}, {360, 44}, 36);
    // Holds for 0.8 s, then Join fades the score alongside the title for 0.5 s. The state only
    // lowers the alpha, so showing the popup again needs the texts made opaque first.
    animator->AddState("Fade", [popup](GameObject& go) -> Tween {
        Sequence s = Tweens::NewSequence();
        s.AppendInterval(0.8f);
        if (popup->Title) s.Append(Tweens::Fade(*popup->Title, 0, 0.5f));
        if (popup->Score) s.Join(Tweens::Fade(*popup->Score, 0, 0.5f));
        s.SetTarget(go);
        return s;
    });
    popup->_animator = animator;
    display->PreviousScore = popup;

    GameObject* money = GameObject::Create("MoneyReward", &holder->transform());
    PlaceRect(*money, {1, 1}, {-20, -80}, {260, 50});
    display->MoneyRewardText = AddLabel(*money, "", 36);
    // The alpha of 0 hides the label until MoneyAnim makes it opaque; the coin label below works
    // the same way.
    display->MoneyRewardText->color = Color(0.4f, 1, 0.4f, 0);
    display->MoneyRewardText->alignment = Text::Alignment::Right;
    display->MoneyReward = money->AddComponent<Animator>();
    display->MoneyReward->AddState("MoneyAnim", PopAndFade(1.2f));

    GameObject* coin = GameObject::Create("CoinReward", &holder->transform());
    PlaceRect(*coin, {1, 1}, {-20, -130}, {260, 50});
    display->coinRewardText = AddLabel(*coin, "", 32);
    display->coinRewardText->color = Color(1, 0.85f, 0.2f, 0);
    display->coinRewardText->alignment = Text::Alignment::Right;
    display->coinRewardAnimator = coin->AddComponent<Animator>();
    display->coinRewardAnimator->AddState("CoinAnim", PopAndFade(0.8f));
}

}  // namespace

// Siblings created later draw over earlier ones, so the three panels are built last to cover the
// instruments and controls.
void BuildPlayScreen() {
    GameObject* canvas = GameObject::Create("PlayCanvas");
    canvas->tag = "canvas";
    AddCanvas(*canvas);
    auto* mission = canvas->AddComponent<MissionCanvas>();
    TouchDriveControls* controls = TouchDriveControls::Build(*canvas);
    mission->MissionTimer = BuildText(*canvas, "MissionTimer", MissionCanvas::RaceTimeText(0), {0, 1}, {20, -85}, {200, 36}, 26);
    mission->MissionTimer->gameObject().SetActive(false);  // free ride keeps no race clock

    CarHudObjects car = BuildCarHud(*canvas, *controls);
    BuildTopBar(*canvas);
    BuildScoreDisplay(*canvas);
    BuildPausePanel(*canvas);
    BuildExitConfirmPanel(*canvas);
    BuildGameOverPanel(*canvas);

    // Both Instance pointers are dereferenced unchecked, which relies on BuildTopBar and
    // BuildScoreDisplay having run above.
    GameObject* topBar = &TopBar::Instance->gameObject();
    GameObject* score = &ScoreCanvas::Instance->gameObject();
    GameObject* touch = &controls->gameObject();
    // Eight objects: these three and the five from the car's instruments. The panels are left out,
    // so hiding the list doesn't take the game-over panel with it. A new widget that should vanish
    // with the rest has to be added here.
    std::vector<Ref<GameObject>> shown{topBar, score, touch};
    for (GameObject* go : car.All()) shown.emplace_back(go);
    mission->Things2Hide = shown;
    mission->Things2HideAtGameOver = shown;
}

}  // namespace crumple
