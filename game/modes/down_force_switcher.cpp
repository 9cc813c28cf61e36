/*
 * A vehicle entering the trigger volume sets the ramp controller's enableDownForce, which nothing
 * here resets when the car leaves again.
 */
#include "game/modes/down_force_switcher.h"

#include "game/modes/contact_tags.h"
#include "game/modes/ramp_jump_game_controller.h"
#include "platform/engine/component_class.h"
#include "platform/vehicle.h"

namespace crumple {

void DownForceSwitcher::OnTriggerEnter(Collider& other) {
    if (other.isTrigger || !other.attachedRigidbody()) return;
    if (!BodyObject(other).GetComponent<VehicleController>()) return;
    // The flag is inverted: a volume without ExitTrigger writes true, one with it writes false.
    if (RampJumpGameController::Instance) RampJumpGameController::Instance->enableDownForce = !ExitTrigger;
}

void DownForceSwitcher::Describe(ComponentClass<DownForceSwitcher>& c) {
    c.Field("ExitTrigger", &DownForceSwitcher::ExitTrigger);
}

}  // namespace crumple
