/*
 * Plain arithmetic without shared state: one function splits an impact between two cars by speed,
 * the other scales it by the obstacle's mass.
 */
#include "game/vehicle/body_damage_split.h"

#include <algorithm>

namespace crumple {
namespace {
constexpr float kEvenSpeedRatio = 0.6f;
constexpr float kBotsShare = 0.2f;
constexpr float kReferenceMass = 1500;
constexpr float kObstacleCap = 50;
}  // namespace

CarPairDamage SplitCarDamage(float d, int sSelf, int sOther, bool anyPlayer) {
    // At least 1, so two standing cars never divide by zero.
    float self = static_cast<float>(std::max(sSelf, 1));
    float other = static_cast<float>(std::max(sOther, 1));
    bool selfFaster = self > other;  // equal speeds: the other car counts as the faster
    float fast = selfFaster ? self : other;
    float slow = selfFaster ? other : self;
    // With d 10 and speeds 50 and 20, r is 0.4 and dd 24; the faster takes 14.4, the slower 38.4.
    float r = slow / fast;
    float dd = d * ((self + other) / fast + 1);
    CarPairDamage out{dd, dd};
    if (r <= kEvenSpeedRatio) {
        float fastShare = dd * (1 - r), slowShare = dd * (2 - r);
        out = selfFaster ? CarPairDamage{fastShare, slowShare} : CarPairDamage{slowShare, fastShare};
    }
    if (!anyPlayer) {
        out.self *= kBotsShare;
        out.other *= kBotsShare;
    }
    return out;
}

float ObstacleDamage(float d, float otherMass, bool isPlayer) {
    float amount = otherMass > 0 ? d * (otherMass / kReferenceMass) : d;
    // Halved before the cap.
    return std::clamp(isPlayer ? amount : amount * 0.5f, 0.0f, kObstacleCap);
}

}  // namespace crumple
