#pragma once
// The four upgradable stats of a car as the garage's panels read them: the name the level is
// stored under, the car's level, full and current values, and the top of the stats panel's bar.
#include <string_view>

#include "game/progression/game_constants.h"
#include "game/vehicle/car_stats.h"

namespace crumple {

struct UpgradeStat {
    std::string_view storedName;
    int CarStats::*level;
    float CarStats::*full;
    float CarStats::*current;
    float maximum;

    int Level(const CarStats& car) const { return car.*level; }
    float Full(const CarStats& car) const { return car.*full; }
    float Current(const CarStats& car) const { return car.*current; }
};

struct UpgradeStats {
    using K = GameConstants;
    static constexpr int MaxLevel = K::UpgradeTotalSteps;
    static constexpr UpgradeStat Engine{K::EngineUpgradeName, &CarStats::EngineUpgradeLevel,
                                        &CarStats::OriginalEngineValue, &CarStats::EngineValue, K::MaximumEngineValue};
    static constexpr UpgradeStat Nitro{K::NitroUpgradeName, &CarStats::NitroUpgradeLevel, &CarStats::OriginalNitroValue,
                                       &CarStats::NitroValue, K::MaximumNitroValue};
    static constexpr UpgradeStat Control{K::SteeringUpgradeName, &CarStats::SteeringUpgradeLevel,
                                         &CarStats::OriginalControlValue, &CarStats::ControlValue, K::MaximumControlValue};
    static constexpr UpgradeStat Durability{K::DurabilityUpgradeName, &CarStats::DurabilityUpgradeLevel,
                                            &CarStats::OriginalDurabilityValue, &CarStats::DurabilityValue,
                                            K::MaximumDurabilityValue};

    // What one level adds: a share of the full value.
    static float StepOf(float full) { return full * K::UpgradeStepValue; }
};

}  // namespace crumple
