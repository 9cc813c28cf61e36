#pragma once
// One authored quest: its kind, the goal and money reward for each of the three difficulties,
// a second threshold where the kind has one, and the kind's filters. Records of the asset
// catalogue ("QuestData", data/QuestData.json); a record's id is its place in the file, since
// the quest manager draws places and stores them as ids.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/modes/score_type.h"
#include "game/quests/quest_types.h"
#include "platform/assets.h"

namespace crumple {

struct QuestData {
    static constexpr std::string_view kCatalogue = "QuestData";
    // The manager never draws the first and the last record, and needs three others.
    static constexpr std::size_t kLeastRecords = 5;

    int id = 0;
    std::array<int, 3> goals{};
    std::array<int, 3> rewards{};
    QuestTypes questType = QuestTypes::DealDerbyDamage;
    bool isRecompletable = false;
    std::string itemToUnlockName;
    int itemToUnlockWordID = 0;
    std::array<int, 3> additionalGoals{};
    scoretype scoreType = scoretype::drift;
    std::vector<DisassemblePartName> disassemblePartName;
    int upgradeType = 0;
    bool additionalBool = false;

    int QuestDataId() const { return id; }
    const std::array<int, 3>& Goals() const { return goals; }
    const std::array<int, 3>& Rewards() const { return rewards; }
    QuestTypes QuestType() const { return questType; }
    bool IsRecompletable() const { return isRecompletable; }
    const std::string& ItemToUnlockName() const { return itemToUnlockName; }
    int ItemToUnlockWordID() const { return itemToUnlockWordID; }
    const std::array<int, 3>& AdditionalGoals() const { return additionalGoals; }
    scoretype ScoreType() const { return scoreType; }
    const std::vector<DisassemblePartName>& DisassemblePartsNames() const { return disassemblePartName; }
    int UpgradeType() const { return upgradeType; }
    bool AdditionalBool() const { return additionalBool; }

    // Reads the record at `position`; a missing or wrong field raises AssetError naming the
    // file, the record and the field.
    static QuestData FromRecord(const Record& record, int position);
    // The whole catalogue in file order; AssetError for a broken record or too few records.
    static std::vector<QuestData> LoadAll(std::string_view folder = kCatalogue);
};

}  // namespace crumple
