/*
 * Finds the prop once on waking, then frees its bodies when the player enters; without a prop,
 * entry does nothing.
 */
#include "game/modes/pre_collision_trigger.h"

#include "game/modes/collision_destroy.h"
#include "game/modes/contact_tags.h"

namespace crumple {

void PreCollisionTrigger::Awake() { prop = gameObject().GetComponentInParent<CollisionDestroy>(); }

void PreCollisionTrigger::OnTriggerEnter(Collider& other) {
    if (prop && IsTagged(other, "Player")) prop->MakeDynamic();
}

}  // namespace crumple
