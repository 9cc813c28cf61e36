#pragma once
// An explosive barrel. A car (tagged "Player" or "AI") that touches it sets it off: every
// car with a collider within `radius` takes the fixed barrel damage and is thrown up and
// away, the player's car ten times harder than a bot. The barrel goes 3 s after the blast.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class ExplodeBarrel : public Component {
public:
    static void Describe(ComponentClass<ExplodeBarrel>& c);
    static constexpr float radius = 5.0f;
    static constexpr float power = 500.0f;      // per kilogram of the player's car
    static constexpr float kBotPower = 50.0f;   // per kilogram of a bot
    static constexpr float kUpwardsModifier = 3;
    static constexpr float kRemoveDelay = 3;    // real seconds

    // Scene-configured: the intact model and the blast's look (hidden until the blast).
    Ref<GameObject> Barrel;
    Ref<GameObject> ExplosionEffect;

    // Sets the barrel off; a barrel goes off once.
    void Detonation();
    bool detonated() const { return detonated_; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    void Blast(Vector3 at);
    Routine Remove();
    bool detonated_ = false;
};

}  // namespace crumple
