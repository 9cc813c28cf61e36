/*
 * Turns the first contact with an object tagged "Player" into a single explosion of the prop,
 * whose parts have been swaying since the start.
 */
#include "game/modes/explosion_trigger.h"

#include "game/vehicle/car_explosion.h"
#include "game/vehicle/disassemble_manager.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace crumple {

void ExplosionTrigger::Start() {
    if (auto* parts = GetComponent<DisassembleManager>()) parts->StartCoroutine(parts->Sway());
}

void ExplosionTrigger::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (exploded_ || !other || !other->CompareTag("Player")) return;
    // Set before the detonation, so a further contact, even one caused by the blast, stops at the
    // check above.
    exploded_ = true;
    if (auto* controller = GetComponent<VehicleController>()) controller->canControl = false;
    if (auto* explosion = gameObject().GetComponentInChildren<CarExplosion>()) explosion->Detonation();
}

}  // namespace crumple
