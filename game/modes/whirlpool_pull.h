#pragma once
// A whirlpool: cars inside its trigger volume are drawn each physics step towards the vertical
// axis through its object and swung round it. The pull is `pull` metres per second squared
// towards the axis (fading to nothing within `coreRadius` of it, so a car in the eye is left in
// peace instead of shaken to and fro), the swing `swirl` along the circle, counter-clockwise
// on the map (north up) when positive. Only cars (tagged "Player" or "AI") are pulled, each once a
// step however many of its colliders are inside.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Collider;
class Rigidbody;

class WhirlpoolPull : public Component {
public:
    static void Describe(ComponentClass<WhirlpoolPull>& c);
    float pull = 4;
    float swirl = 2;
    float coreRadius = 4;

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The horizontal acceleration the pull gives a body at `at` (world space).
    Vector3 AccelerationAt(Vector3 at) const;
    // The bodies being pulled now, each once.
    std::vector<Rigidbody*> Bodies() const;

private:
    struct Inside {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    std::vector<Inside> inside_;
};

}  // namespace crumple
