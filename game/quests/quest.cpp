/*
 * Keeps a quest's progress and flags in the preferences store rather than in the object, so a
 * quest rebuilt with the same id carries on from its stored values. Event handlers add to the
 * progress through setProgress, which runs Complete once the goal is met. The quest's type decides
 * whether progress is a float or an int, and reading, writing and resetting must agree on that.
 */
#include "game/quests/quest.h"

#include "game/progression/game_data.h"
#include "game/quests/quest_manager.h"
#include "game/services/anaytics.h"
#include "platform/format.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

constexpr int kAbsent = -1;

// A flag stored as 1 or 0; an absent one is written as 0 on first read.
bool ReadFlag(std::string_view pattern, int id) {
    std::string key = Format(pattern, id);
    int stored = PrefsStore::GetInt(key, kAbsent);
    if (stored == kAbsent) PrefsStore::SetInt(key, 0);
    return stored == 1;
}

}  // namespace

Quest& Quest::SetQuestData(const QuestData& data, int slot, QuestEvents& events) {
    questData = data;
    difficulty = slot;
    SetEvent(events);
    return *this;
}

float Quest::Progress() const {
    std::string key = Format(ProgressKey, questData.id);
    float stored = HasFloatProgress(QuestType()) ? PrefsStore::GetFloat(key, kAbsent)
                                                 : static_cast<float>(PrefsStore::GetInt(key, kAbsent));
    // Progress counts up from zero, so -1 can mark a missing value; it survives the cast from int
    // to float exactly.
    if (stored != kAbsent) return stored;
    if (HasFloatProgress(QuestType())) {
        PrefsStore::SetFloat(key, 0);
    } else {
        PrefsStore::SetInt(key, 0);
    }
    return 0;
}

void Quest::setProgress(float value) {
    std::string key = Format(ProgressKey, questData.id);
    if (HasFloatProgress(QuestType())) {
        PrefsStore::SetFloat(key, value);
    } else {
        // The cast drops any fraction: 2.9 is stored as 2.
        PrefsStore::SetInt(key, static_cast<int>(value));
    }
    // An earlier completion is not checked here, so callers test IsCompleted first; otherwise a
    // further report would raise the completed count and send the analytics event again.
    if (value >= static_cast<float>(Goal())) Complete();
}

void Quest::Complete() {
    QuestManager::ShowQuestReward();
    setIsCompleted(true);
    GameData::setQuestsCompleted(GameData::QuestsCompleted() + 1);
    Anaytics::QuestCompleted(questData.id);
}

bool Quest::IsCompleted() const { return ReadFlag(CompletedKey, questData.id); }
void Quest::setIsCompleted(bool value) { PrefsStore::SetInt(Format(CompletedKey, questData.id), value ? 1 : 0); }
bool Quest::IsCollected() const { return ReadFlag(CollectedKey, questData.id); }
void Quest::setIsCollected(bool value) { PrefsStore::SetInt(Format(CollectedKey, questData.id), value ? 1 : 0); }

bool Quest::StoredCompleted(int id) { return ReadFlag(CompletedKey, id); }

void Quest::ResetStoredState(int id, QuestTypes type) {
    PrefsStore::SetInt(Format(CompletedKey, id), 0);
    PrefsStore::SetInt(Format(CollectedKey, id), 0);
    // Each progress keeps the type its kind reads it with.
    if (HasFloatProgress(type)) {
        PrefsStore::SetFloat(Format(ProgressKey, id), 0);
    } else {
        PrefsStore::SetInt(Format(ProgressKey, id), 0);
    }
}

}  // namespace crumple
