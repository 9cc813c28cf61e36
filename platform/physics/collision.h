#pragma once
// What a collision callback receives. Seen from the receiving side ("this"):
// - normals point from the other collider towards this one (out of the other's surface);
// - velocities are those just before the physics step that produced the contact, so the
//   solver's response does not hide how hard the bodies met;
// - relativeVelocity is the other body's velocity minus this one's (a car driving into a
//   wall sees it pointing backwards, into the car).
#include <vector>

#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};
    float separation = 0;  // negative while penetrating
    float impulse = 0;     // normal impulse the solver applied at this point, N·s
    // Velocity of the other body at this point minus this body's, before the step.
    Vector3 relativeVelocity{};
};

struct Collision {
    Ref<Collider> collider;       // the other collider
    Ref<Rigidbody> rigidbody;     // the other collider's rigid body, if any
    Ref<Collider> thisCollider;   // which of the receiver's colliders is touched
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{};   // other body's velocity minus this body's, before the step
    Vector3 impulse{};            // total impulse on this side in the last step

    // The other object: its rigid body's object, else its collider's (null once gone).
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace crumple
