#pragma once
// The seventeen kinds of quest and the car parts a Disassemble quest may name, stored and
// written in the catalogue by name, kept as 32-bit integers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crumple {

enum class QuestTypes : std::int32_t {
    DealDerbyDamage = 0,
    DerbyKillOther = 1,
    ReceiveDerbyDamage = 2,
    Disassemble = 3,
    GetScore = 4,
    FallFromHeight = 5,
    CollectCoin = 6,
    GetCombo = 7,
    DerbyWin = 8,
    BlowUpOnBarrel = 9,
    KillDerbyLeader = 10,
    DriveDistance = 11,
    FlyDistance = 12,
    ChangeDisks = 13,
    JumpWithSpeed = 14,
    DerbyWinNoBarrels = 15,
    DerbyWinWithHP = 16,
};
inline constexpr int kQuestTypesCount = 17;

enum class DisassemblePartName : std::int32_t {
    frontBumper = 0,
    backBumper = 1,
    frontHood = 2,
    backHood = 3,
    leftDoor = 4,
    rightDoor = 5,
    leftBackDoor = 6,
    rightBackDoor = 7,
    FL_Wheel = 8,
    FR_Wheel = 9,
    RR_Wheel = 10,
    RL_Wheel = 11,
};
inline constexpr int kDisassemblePartNamesCount = 12;

std::string_view QuestTypeName(QuestTypes type);  // "DriveDistance"; "" outside the enumeration
std::optional<QuestTypes> ParseQuestType(std::string_view name);
std::string_view PartNameText(DisassemblePartName part);
std::optional<DisassemblePartName> ParsePartName(std::string_view name);
// Progress of these kinds is a float (metres, damage); the others count whole events.
bool HasFloatProgress(QuestTypes type);

}  // namespace crumple
