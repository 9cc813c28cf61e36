// Choosing the current set: three quests drawn at random from the catalogue, never its first
// or last record, never one twice, and a completed one only when it may be done again. A new
// set, and a replacement, leave out the quests of the set before where the catalogue allows.
#include <algorithm>
#include <random>

#include "game/quests/quest_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace crumple {
namespace {

// The records that may be drawn, leaving out the given ids.
std::vector<const QuestData*> Candidates(const std::vector<QuestData>& all, const std::vector<int>& excluded) {
    std::vector<const QuestData*> out;
    for (std::size_t p = 1; p + 1 < all.size(); ++p) {
        const QuestData& quest = all[p];
        if (std::find(excluded.begin(), excluded.end(), quest.id) != excluded.end()) continue;
        if (Quest::StoredCompleted(quest.id) && !quest.isRecompletable) continue;
        out.push_back(&quest);
    }
    return out;
}

// The draws have a stream of their own, so that drawing quests never moves the game's seeded
// one (a map's spawn points, the derby's bots); it repeats with the game's seed all the same.
// A new seed (a new run in tests) starts it afresh.
std::mt19937& Draws() {
    static std::mt19937 draws;
    static std::optional<std::uint32_t> seeded;
    if (seeded != Random::Seed()) {
        seeded = Random::Seed();
        draws.seed(*seeded ^ 0x9e3779b9u);
    }
    return draws;
}

const QuestData* Draw(const std::vector<QuestData>& all, const std::vector<int>& excluded) {
    std::vector<const QuestData*> candidates = Candidates(all, excluded);
    if (candidates.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return candidates[pick(Draws())];
}

std::optional<std::vector<QuestData>> Catalogue() {
    try {
        return QuestData::LoadAll();
    } catch (const AssetError& e) {
        Log::Error(std::string("[QuestManager] cannot draw quests: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

namespace {

// Three quests none of which is in `excluded`; empty when too few are left.
std::vector<const QuestData*> DrawSet(const std::vector<QuestData>& all, std::vector<int> excluded) {
    std::vector<const QuestData*> chosen;
    while (static_cast<int>(chosen.size()) < QuestManager::QuestsCount) {
        const QuestData* quest = Draw(all, excluded);
        if (!quest) return {};
        chosen.push_back(quest);
        excluded.push_back(quest->id);
    }
    return chosen;
}

}  // namespace

bool QuestManager::RefreshQuestsData() {
    std::optional<std::vector<QuestData>> all = Catalogue();
    if (!all) return false;
    // A new set is new quests where the catalogue has enough; else the old ones may return.
    std::vector<const QuestData*> chosen = DrawSet(*all, PrefsArray::GetIntArray(CurrentQuestsKey));
    if (chosen.empty()) chosen = DrawSet(*all, {});
    if (chosen.empty()) {
        Log::Warning("[QuestManager] too few quests to draw a set from");
        return false;
    }
    std::vector<int> ids;
    for (const QuestData* quest : chosen) {
        Quest::ResetStoredState(quest->id, quest->questType);
        ids.push_back(quest->id);
    }
    setQuests(ids);
    return true;
}

bool QuestManager::RefreshSpecificQuest(int questId) {
    std::optional<std::vector<QuestData>> all = Catalogue();
    if (!all) return false;
    std::vector<int> ids = Quests();
    // The new quest is none of the set, the one it replaces included.
    std::vector<int> excluded = ids;
    std::vector<const QuestData*> drawn;
    for (int& id : ids) {
        if (id != questId) continue;
        const QuestData* quest = Draw(*all, excluded);
        if (!quest) {
            Log::Warning("[QuestManager] no quest left to replace quest " + std::to_string(questId));
            return false;
        }
        id = quest->id;
        excluded.push_back(quest->id);
        drawn.push_back(quest);
    }
    for (const QuestData* quest : drawn) Quest::ResetStoredState(quest->id, quest->questType);
    setQuests(ids);
    return true;
}

}  // namespace crumple
