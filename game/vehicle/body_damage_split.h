#pragma once
// How the damage of one impact report is shared: between two cars by their speeds when the
// collision began, or between a car and anything else (a wall, a prop) by its mass.
namespace crumple {

struct CarPairDamage {
    float self = 0, other = 0;
};

// d: the impact measure; sSelf / sOther: whole km/h when the collision began. The slower car
// takes more; two cars of nearly the same speed take the same. Bots among themselves take a
// fifth.
CarPairDamage SplitCarDamage(float d, int sSelf, int sOther, bool anyPlayer);

// otherMass: the obstacle's rigid-body mass, or 0 when it has none (static scenery).
float ObstacleDamage(float d, float otherMass, bool isPlayer);

}  // namespace crumple
