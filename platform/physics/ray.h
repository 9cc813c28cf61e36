#pragma once
// Rays and what a ray cast reports.
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class Collider;
class Rigidbody;

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's rigid body, if it has one
};

}  // namespace crumple
