#include "game/modes/trigger_respawner.h"

#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {

void TriggerRespawner::OnTriggerEnter(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    if (!body) {
        other.gameObject().SetActive(false);
        return;
    }
    // Held still for the move, then let go: it falls in again from the spawn point at rest.
    body->isKinematic = true;
    body->setPosition(spawnPosition);
    body->setRotation(Quaternion{});
    body->setVelocity({});
    body->setAngularVelocity({});
    body->isKinematic = false;
}

void TriggerRespawner::Describe(ComponentClass<TriggerRespawner>& c) {
    c.Field("spawnPosition", &TriggerRespawner::spawnPosition);
}

}  // namespace crumple
