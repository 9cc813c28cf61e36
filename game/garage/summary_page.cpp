/*
 * Fills the progress page from the saved totals on waking and pays the crash-points reward when it
 * is due. ShowCrashGoal compares the total with the target, styles the goal to match and may
 * change the saved money; ShowRecords then only reads. The two link methods stand apart from this
 * and are offered as named operations.
 */
#include "game/garage/summary_page.h"

#include <cmath>
#include <string>

#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "platform/device.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

using K = GameConstants;

constexpr Color kGoalReached{0.38f, 0.67f, 0, 1};
constexpr Color kGoalInProgress{0.98f, 0.6f, 0.015f, 1};
// The maps whose coins the page adds up.
constexpr const char* kCoinMaps[] = {"NEWFREEMODE", "FREEMODE_INDUSTRIAL", "CRASHARENA1"};

// Rounds to the nearest whole number, halves away from zero, so 1999.6 is shown as "2000" where a
// plain cast would give 1999.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

// A text that the scene leaves unset is skipped, so a page may omit some of the figures.
void SetText(const Ref<Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}

}  // namespace

void MapChoosePage::Awake() {
    // The goal goes first so that a reward paid on this visit is already stored when ShowRecords
    // reads the lifetime money.
    ShowCrashGoal();
    ShowRecords();
}

void MapChoosePage::ShowCrashGoal() {
    // Landing exactly on the target counts as reached.
    bool reached = static_cast<float>(GameData::TotalCrashScore()) >= K::CrashQuestTarget;
    if (CrashPointsBack) CrashPointsBack->color = reached ? CrashPointsBackCompleted : CrashPointsBackInProgress;
    Color tint = reached ? kGoalReached : kGoalInProgress;
    if (CrashPointsProgress) CrashPointsProgress->color = tint;
    if (CrashPointsRewardTitle) {
        CrashPointsRewardTitle->color = tint;
        CrashPointsRewardTitle->text = reached ? "EARNED:" : "REWARD:";
    }
    // The look follows the total while payment also needs the stored flag, so later visits still
    // show "EARNED:" but add no money.
    if (reached && !GameData::IsCrashPointsQuestCompleted()) {
        // Marked paid before the money goes in, so nothing can pay it twice.
        GameData::setIsCrashPointsQuestCompleted(true);
        GameData::setMoney(GameData::Money() + K::CrashQuestReward);
        TopBar::UpdateTopBar();
        // Saving after both changes puts the paid mark and the money in the same save.
        GameData::Save(true);
    }
    // The total is not capped at the target, so once the goal is passed it can be larger than the
    // figure after the slash.
    SetText(CrashPointsProgress, std::to_string(GameData::TotalCrashScore()));
    SetText(CrashPointsTarget, "/" + Whole(K::CrashQuestTarget));
    SetText(CrashPointsReward, Whole(K::CrashQuestReward));
}

void MapChoosePage::ShowRecords() {
    SetText(TopCrashText, std::to_string(GameData::BestCrash()));
    SetText(TotalMoneyEarnedText, Whole(GameData::TotalMoney()));
    SetText(BestComboText, "X" + std::to_string(GameData::BestCombo()));
    // Found and available coins are summed separately over the maps: 3 of 10, 0 of 8 and 5 of 12
    // would show "8" and "/30".
    int found = 0, total = 0;
    for (const char* map : kCoinMaps) {
        found += GameData::GetCoinsCollectedOnMap(map);
        total += GameData::GetTotalCoinsOnMap(map);
    }
    SetText(CrashArenasTotalCollectedCoinsCountText, std::to_string(found));
    SetText(CrashArenasTotalAvailableCoinsCountText, "/" + std::to_string(total));
}

void MapChoosePage::OpenAppPage() { Application::OpenURL(std::string(K::StorePageURL)); }

// The link comes from the remote settings; OpenURL opens web addresses only.
void MapChoosePage::OpenCrossPromoAppPage() {
    // With no session object there is no link to read, and the press does nothing.
    if (SessionData::Instance) Application::OpenURL(SessionData::Instance->CrossPromoStoreLink);
}

void MapChoosePage::Describe(ComponentClass<MapChoosePage>& c) {
    c.Field("CrashArenasTotalCollectedCoinsCountText", &MapChoosePage::CrashArenasTotalCollectedCoinsCountText)
        .Field("CrashArenasTotalAvailableCoinsCountText", &MapChoosePage::CrashArenasTotalAvailableCoinsCountText)
        .Field("TopCrashText", &MapChoosePage::TopCrashText)
        .Field("TotalMoneyEarnedText", &MapChoosePage::TotalMoneyEarnedText)
        .Field("BestComboText", &MapChoosePage::BestComboText)
        .Field("CrashPointsBack", &MapChoosePage::CrashPointsBack)
        .Field("CrashPointsBackInProgress", &MapChoosePage::CrashPointsBackInProgress)
        .Field("CrashPointsBackCompleted", &MapChoosePage::CrashPointsBackCompleted)
        .Field("CrashPointsProgress", &MapChoosePage::CrashPointsProgress)
        .Field("CrashPointsTarget", &MapChoosePage::CrashPointsTarget)
        .Field("CrashPointsRewardTitle", &MapChoosePage::CrashPointsRewardTitle)
        .Field("CrashPointsReward", &MapChoosePage::CrashPointsReward)
        .Operation("OpenAppPage", &MapChoosePage::OpenAppPage)
        .Operation("OpenCrossPromoAppPage", &MapChoosePage::OpenCrossPromoAppPage);
}

}  // namespace crumple
