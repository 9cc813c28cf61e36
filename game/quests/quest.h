#pragma once
// A live quest of the current set: its record, its difficulty (the slot it holds, 0..2) and
// its stored state, progress, completed and collected, kept in the store under the quest's id
// ("quest_{0}_progress", "quest_{0}_isCompleted", "quest_{0}_isCollected"). Each kind
// (quest_kinds.h) listens to its own event and counts by its own rule.
#include <memory>

#include "game/quests/quest_data.h"
#include "game/quests/quest_events.h"

namespace crumple {

class Quest {
public:
    static constexpr std::string_view ProgressKey = "quest_{0}_progress";
    static constexpr std::string_view CompletedKey = "quest_{0}_isCompleted";
    static constexpr std::string_view CollectedKey = "quest_{0}_isCollected";

    virtual ~Quest() = default;

    QuestData questData;
    int difficulty = 0;

    // Stores the record and the difficulty, then subscribes to the kind's event.
    Quest& SetQuestData(const QuestData& data, int slot, QuestEvents& events);
    virtual void SetEvent(QuestEvents& events) = 0;
    // A new scene became active (the derby quests forget what happened on the last map).
    virtual void SceneLoaded() {}

    int QuestDataId() const { return questData.id; }
    QuestTypes QuestType() const { return questData.questType; }
    bool IsRecompletable() const { return questData.isRecompletable; }
    int Goal() const { return questData.goals[Index()]; }
    int Reward() const { return questData.rewards[Index()]; }
    int AdditionalGoal() const { return questData.additionalGoals[Index()]; }

    // Progress toward the goal: whole events, or metres and damage for the float kinds.
    float Progress() const;
    // Stores the progress; reaching the goal completes the quest (notice, count, analytics).
    void setProgress(float value);
    bool IsCompleted() const;
    void setIsCompleted(bool value);
    bool IsCollected() const;
    void setIsCollected(bool value);

    // Puts a quest's three stored values back to zero (it has just been drawn).
    static void ResetStoredState(int id, QuestTypes type);
    static bool StoredCompleted(int id);

protected:
    void Add(float amount) { setProgress(Progress() + amount); }

private:
    int Index() const { return difficulty == 1 || difficulty == 2 ? difficulty : 0; }
    void Complete();
};

// The live quest of the record's kind, subscribed to its event; nullptr for an unknown kind.
std::unique_ptr<Quest> MakeQuest(const QuestData& data, int difficulty, QuestEvents& events);

}  // namespace crumple
