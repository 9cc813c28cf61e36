/*
 * Heals the player's car once through its CarHealth and then destroys itself; in an online session
 * it is removed as early as Awake.
 */
#include "game/vehicle/health_kit.h"

#include "game/progression/session_data.h"
#include "game/vehicle/car_health.h"
#include "platform/engine/component_class.h"

namespace crumple {

void HealthKit::Awake() {
    if (SessionData::Online()) Destroy(&gameObject());
}

void HealthKit::OnTriggerEnter(Collider& other) {
    // The attached body leads to the car whichever of its colliders touched the kit.
    Rigidbody* rb = other.attachedRigidbody();
    if (used_ || !rb) return;
    auto* health = rb->GetComponent<CarHealth>();
    if (!health || !health->IsPlayer()) return;
    used_ = true;  // several colliders of one car may enter in the same step
    health->HealCar(HealthRepair);
    Destroy(&gameObject());
}

void HealthKit::Describe(ComponentClass<HealthKit>& c) {
    c.Field("HealthRepair", &HealthKit::HealthRepair);
}

}  // namespace crumple
