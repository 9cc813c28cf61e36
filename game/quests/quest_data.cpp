/*
 * Turns the quest catalogue's records into QuestData and stops at the first one that breaks a
 * rule. LoadAll checks the number of records, then passes each with its position to FromRecord,
 * which reads the fields through the helpers above it. Errors are thrown as AssetError with the
 * record's location and the field, so a returned list has passed these checks in full.
 */
#include "game/quests/quest_data.h"

#include <array>

namespace crumple {
namespace {

[[noreturn]] void Reject(const Record& record, std::string_view field, const std::string& what) {
    throw AssetError(record.where() + ": field \"" + std::string(field) + "\": " + what);
}

// The three values are indexed by difficulty, so a list of any other length is refused. The lower
// bound differs by field: goals start at 1, because a goal of 0 would be met by any progress,
// while a reward may be 0.
std::array<int, 3> ThreeInts(const Record& record, std::string_view field, int least) {
    std::vector<std::int32_t> values = record.Ints(field);
    if (values.size() != 3) Reject(record, field, "needs three values, one per difficulty");
    std::array<int, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (values[i] < least) Reject(record, field, "values must be " + std::to_string(least) + " or more");
        out[i] = values[i];
    }
    return out;
}

scoretype ParseScoreType(const Record& record) {
    // The position in this list is cast straight to scoretype, so the order must match the
    // enumerators; a new score type needs its name at the same place here.
    static constexpr std::array<std::string_view, 6> kNames = {"drift", "crash", "airtime", "barrelroll", "flip",
                                                                "launchspeed"};
    // A record without the field gets "drift", so only a name that is present but unknown is an
    // error.
    std::string name = record.String("scoretype", "drift");
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<scoretype>(i);
    }
    Reject(record, "scoretype", "unknown score type \"" + name + "\"");
}

// The kinds whose counting rule reads additionalGoals.
bool NeedsSecondThreshold(QuestTypes type) {
    return type == QuestTypes::FallFromHeight || type == QuestTypes::GetCombo || type == QuestTypes::JumpWithSpeed ||
           type == QuestTypes::DerbyWinWithHP;
}

}  // namespace

QuestData QuestData::FromRecord(const Record& record, int position) {
    QuestData quest;
    quest.id = record.Int("id");
    // The third record has position 2 and must carry id 2. Inserting or removing a record in the
    // middle therefore means renumbering those after it, and stored progress is keyed by these
    // ids.
    if (quest.id != position) {
        Reject(record, "id", std::to_string(quest.id) + " must equal the record's place in the file, " +
                                 std::to_string(position));
    }
    std::string type = record.String("questType");
    std::optional<QuestTypes> parsed = ParseQuestType(type);
    if (!parsed) Reject(record, "questType", "unknown quest type \"" + type + "\"");
    quest.questType = *parsed;
    quest.goals = ThreeInts(record, "goals", 1);
    quest.rewards = ThreeInts(record, "rewards", 0);
    // Kinds that compare against the second threshold must supply it, with values of 1 or more.
    // For other kinds it is optional, may be 0, and stays all zeros when left out.
    if (NeedsSecondThreshold(quest.questType)) {
        quest.additionalGoals = ThreeInts(record, "additionalGoals", 1);
    } else if (record.Has("additionalGoals")) {
        quest.additionalGoals = ThreeInts(record, "additionalGoals", 0);
    }
    quest.isRecompletable = record.Bool("isRecompletable", false);
    quest.itemToUnlockName = record.String("itemToUnlockName", "");
    quest.itemToUnlockWordID = record.Int("itemToUnlockWordID", 0);
    quest.scoreType = ParseScoreType(record);
    quest.upgradeType = record.Int("upgradeType", 0);
    quest.additionalBool = record.Bool("additionalBool", false);
    if (record.Has("disassemblePartName")) {
        for (const std::string& name : record.Strings("disassemblePartName")) {
            std::optional<DisassemblePartName> part = ParsePartName(name);
            if (!part) Reject(record, "disassemblePartName", "unknown car part \"" + name + "\"");
            quest.disassemblePartName.push_back(*part);
        }
    }
    // Without a named part no detachment could ever match, and the quest could not be completed.
    if (quest.questType == QuestTypes::Disassemble && quest.disassemblePartName.empty()) {
        Reject(record, "disassemblePartName", "a Disassemble quest names at least one car part");
    }
    return quest;
}

std::vector<QuestData> QuestData::LoadAll(std::string_view folder) {
    const std::vector<Record>& records = Assets::LoadAll(folder);
    if (records.size() < kLeastRecords) {
        throw AssetError("data/" + std::string(folder) + ".json: " + std::to_string(records.size()) +
                         " quests; the daily set needs at least " + std::to_string(kLeastRecords));
    }
    std::vector<QuestData> quests;
    quests.reserve(records.size());
    // The size is read before the new quest is appended, so it equals the record's position: 0 for
    // the first.
    for (const Record& record : records) quests.push_back(FromRecord(record, static_cast<int>(quests.size())));
    return quests;
}

}  // namespace crumple
