/*
 * Passes a launch on to the arena's controller when a solid collider of a vehicle's body enters,
 * and ignores triggers and anything without a rigidbody.
 */
#include "game/modes/launch_trigger.h"

#include "game/modes/contact_tags.h"
#include "game/modes/ramp_jump_game_controller.h"
#include "platform/vehicle.h"

namespace crumple {

void LaunchTrigger::OnTriggerEnter(Collider& other) {
    if (other.isTrigger || !other.attachedRigidbody()) return;
    if (!BodyObject(other).GetComponent<VehicleController>()) return;
    if (RampJumpGameController::Instance) RampJumpGameController::Instance->Launch();
}

}  // namespace crumple
