/*
 * Translates quest kinds and car parts to their names and back. Each enumeration has one table in
 * which a name's index is its enum value: the name functions index the table, and the parse
 * functions search it through Parse.
 */
#include "game/quests/quest_types.h"

#include <array>

namespace crumple {
namespace {

// The order must match QuestTypes: "DriveDistance" is at index 11, its enum value. A name left out
// would still compile, shifting those after it and leaving an empty last entry.
constexpr std::array<std::string_view, kQuestTypesCount> kTypeNames = {
    "DealDerbyDamage", "DerbyKillOther", "ReceiveDerbyDamage", "Disassemble",   "GetScore",
    "FallFromHeight",  "CollectCoin",    "GetCombo",           "DerbyWin",      "BlowUpOnBarrel",
    "KillDerbyLeader", "DriveDistance",  "FlyDistance",        "ChangeDisks",   "JumpWithSpeed",
    "DerbyWinNoBarrels", "DerbyWinWithHP",
};

constexpr std::array<std::string_view, kDisassemblePartNamesCount> kPartNames = {
    "frontBumper", "backBumper", "frontHood", "backHood", "leftDoor",  "rightDoor",
    "leftBackDoor", "rightBackDoor", "FL_Wheel", "FR_Wheel", "RR_Wheel", "RL_Wheel",
};

template <typename E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive: "leftDoor" gives index 4, "LeftDoor" gives nullopt.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view QuestTypeName(QuestTypes type) {
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both -1
    // and 17.
    auto i = static_cast<std::size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : std::string_view{};
}

std::optional<QuestTypes> ParseQuestType(std::string_view name) { return Parse<QuestTypes>(kTypeNames, name); }

std::string_view PartNameText(DisassemblePartName part) {
    auto i = static_cast<std::size_t>(part);
    return i < kPartNames.size() ? kPartNames[i] : std::string_view{};
}

std::optional<DisassemblePartName> ParsePartName(std::string_view name) {
    return Parse<DisassemblePartName>(kPartNames, name);
}

bool HasFloatProgress(QuestTypes type) {
    return type == QuestTypes::DealDerbyDamage || type == QuestTypes::DriveDistance || type == QuestTypes::FlyDistance;
}

}  // namespace crumple
