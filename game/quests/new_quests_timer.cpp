/*
 * Runs the countdown to the next quest set and triggers the change of set when it reaches zero.
 * OnEnable and Update both lead to Refresh, which asks RefreshIfDue first and then writes the
 * remaining time into the label.
 */
#include "game/quests/new_quests_timer.h"

#include "game/progression/game_constants.h"
#include "game/quests/quest_manager.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

using K = GameConstants;

std::string TwoDigits(std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

bool NewQuestsTimer::RefreshIfDue() {
    quest_clock::TimePoint saved = quest_clock::ReadOrStartNow(K::QuestsSavedTime);
    quest_clock::TimePoint now = TimeManager::UtcNow();
    if (!quest_clock::NewQuestsDue(saved, now)) return false;
    quest_clock::Write(K::QuestsSavedTime, now);
    if (QuestManager* manager = QuestManager::Instance) {
        QuestManager::RefreshQuestsData();
        manager->LoadQuests();
    }
    return true;
}

void NewQuestsTimer::OnEnable() {
    savedTime = quest_clock::ReadOrStartNow(K::QuestsSavedTime);
    currentTime = 0;
    Refresh();
}

void NewQuestsTimer::Update() {
    currentTime += Time::unscaledDeltaTime();
    if (currentTime <= refreshTime) return;
    currentTime = 0;
    Refresh();
}

void NewQuestsTimer::Refresh() {
    // savedTime is a cached copy, so it is read again after RefreshIfDue has stored a new stamp;
    // with the old one the label would stay at 00:00:00.
    if (RefreshIfDue()) savedTime = quest_clock::ReadOrStartNow(K::QuestsSavedTime);
    std::int64_t left = quest_clock::SecondsLeft(savedTime, TimeManager::UtcNow(), K::newQuestsTimeToPass);
    // 5025 seconds left gives 1, 83 % 60 = 23 and 45, shown as 01:23:45.
    if (timerText) timerText->text = TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

void NewQuestsTimer::Describe(ComponentClass<NewQuestsTimer>& c) { c.Field("timerText", &NewQuestsTimer::timerText); }

}  // namespace crumple
