#pragma once
// Whether a collider belongs to something tagged so: its own object, or the object of the
// body it is part of (a car's colliders sit on children of the tagged car).
#include <string_view>

#include "platform/physics.h"

namespace crumple {

inline bool IsTagged(const Collider& collider, std::string_view tag) {
    if (collider.gameObject().CompareTag(tag)) return true;
    Rigidbody* body = collider.attachedRigidbody();
    return body && body->gameObject().CompareTag(tag);
}

// What a trigger acts on: the object of the collider's body, or of the collider without one.
inline GameObject& BodyObject(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

}  // namespace crumple
