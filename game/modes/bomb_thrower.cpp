/*
 * Adds up frame time in Update and calls Throw when the interval is over. Throw makes a bomb at
 * this object's position and pushes its body towards a random car. A direct call to Throw leaves
 * the timer as it was.
 */
#include "game/modes/bomb_thrower.h"

#include "game/vehicle/car_health.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace crumple {

void BombThrower::Update() {
    time += Time::deltaTime();
    if (time < ThrowTimer) return;
    // Reset before the throw and whatever its result, so a failed throw also waits a full
    // interval.
    time = 0;
    Throw();
}

bool BombThrower::Throw() {
    std::vector<CarHealth*> cars = FindObjectsOfType<CarHealth>();
    if (cars.empty()) return false;
    Vector3 from = transform().position();
    GameObject* bomb = Assets::Instantiate(BombPrefab, from, Quaternion::identity());
    auto* body = bomb ? bomb->GetComponent<Rigidbody>() : nullptr;
    if (!body) {
        Log::Error("BombThrower: \"" + BombPrefab + "\" made no body to throw");
        if (bomb) Destroy(bomb);
        return false;
    }
    CarHealth* target = cars[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cars.size())))];
    // The offset is not normalised, so a farther car gets a harder push: at 20 metres the impulse
    // is 20 * 5 = 100.
    body->AddForce((target->transform().position() - from) * kThrowStrength, ForceMode::Impulse);
    return true;
}

void BombThrower::Describe(ComponentClass<BombThrower>& c) {
    c.Template("BombPrefab", &BombThrower::BombPrefab)
        .Field("ThrowTimer", &BombThrower::ThrowTimer)
        .Operation("Throw", &BombThrower::Throw);
}

}  // namespace crumple
