/*
 * Parents entering objects to this transform and releases them on exit, both through Carried so
 * that they act on the same object.
 */
#include "game/modes/trigger_parent.h"

#include "game/modes/contact_tags.h"

namespace crumple {

GameObject& TriggerParent::Carried(const Collider& other) const {
    bool platformHasBody = gameObject().GetComponentInParent<Rigidbody>() != nullptr;
    return platformHasBody ? BodyObject(other) : other.gameObject();
}

void TriggerParent::OnTriggerEnter(Collider& other) { Carried(other).transform().SetParent(&transform()); }

void TriggerParent::OnTriggerExit(Collider& other) {
    Transform& carried = Carried(other).transform();
    // An object that has since been given another parent keeps it.
    if (carried.parent() == &transform()) carried.SetParent(nullptr);
}

}  // namespace crumple
