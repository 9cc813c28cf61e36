/*
 * Switches gravity off for a player's body that enters and on again for a body that leaves.
 */
#include "game/modes/no_gravity_trigger.h"

#include "game/modes/contact_tags.h"

namespace crumple {

void NoGravityTrigger::OnTriggerEnter(Collider& other) {
    Rigidbody* entering = other.attachedRigidbody();
    if (!entering || !IsTagged(other, "Player")) return;
    body = entering;
    body->useGravity = false;
}

void NoGravityTrigger::OnTriggerExit(Collider& other) {
    // Acts on the body that leaves rather than on `body`, which a later entrant may have replaced.
    if (Rigidbody* leaving = other.attachedRigidbody()) leaving->useGravity = true;
    if (body == other.attachedRigidbody()) body = nullptr;
}

}  // namespace crumple
