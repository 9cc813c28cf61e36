#pragma once
// What the physics world keeps for each body, collider and joint component.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/physics.h"
#include "runtime/physics/shapes.h"

namespace crumple {

// Set as the user pointer of every Bullet object.
struct PhysicsObjectInfo {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;     // Body: the body; Trigger: the body it is attached to
    Collider* collider = nullptr;  // Static / Trigger: the collider
    bool concave = false;          // Static: a triangle mesh
    int layerMask = 0;             // layers of the colliders it carries
};

struct ColliderRecord {
    Collider* owner = nullptr;
    bool inWorld = false;
    Rigidbody* attached = nullptr;  // the body it is part of, or the body a trigger rides on
    std::uint64_t searchedRevision = 0;  // the hierarchy revision of the last search for it
    // The shape as built, and what it was built from.
    phys::BuiltShape shape;
    phys::ShapeKey key;
    phys::ColliderKind kind = phys::ColliderKind::Other;
    // Pose relative to the attached body's object frame (position in world units), or the
    // world pose when static.
    Vector3 placedPosition{};
    Quaternion placedRotation{};
    bool placed = false;
    // Own Bullet object when static or a trigger; -1 child index then.
    std::unique_ptr<btRigidBody> object;
    PhysicsObjectInfo info;
    int childIndex = -1;
    int layer = 0;
};

struct BodyRecord {
    Rigidbody* owner = nullptr;
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    PhysicsObjectInfo info;
    std::vector<Collider*> children;  // in compound child order
    std::vector<btTransform> childTransforms;  // each child's pose in the body's frame
    // A body of one convex collider centred on its frame uses that shape directly, since
    // Bullet only sweeps convex shapes (fast small bodies would tunnel otherwise).
    bool direct = false;
    bool shapeDirty = true;

    Vector3 com{};  // as built, in the body frame (the object's rotation, world units)
    Vector3 explicitCom{};
    bool comExplicit = false;

    // Settings as last applied to Bullet.
    float appliedMass = -1, appliedDrag = -1, appliedAngularDrag = -1;
    float rejectedMass = 0;  // a bad mass already reported
    bool appliedKinematic = false, appliedGravity = true, gravityDirty = true;
    CollisionDetectionMode appliedCcd = CollisionDetectionMode::Discrete;
    int appliedLayerMask = -1;

    // Velocities and centre of mass at the start of the current step.
    Vector3 stepVelocity{}, stepAngularVelocity{}, stepCom{};
    // Object pose as the world last left it on the transform.
    Vector3 writtenPosition{};
    Quaternion writtenRotation{};
    bool written = false;
    // Poses of the last two steps, for interpolation.
    Vector3 previousPosition{}, currentPosition{};
    Quaternion previousRotation{}, currentRotation{};

    // Values set before the body exists.
    Vector3 pendingVelocity{}, pendingAngularVelocity{};
    // The bodies on the objects above this one, nearest first, at this hierarchy revision.
    std::vector<Rigidbody*> above;
    std::uint64_t aboveRevision = 0;
};

struct JointRecord {
    HingeJoint* owner = nullptr;
    bool inWorld = false;
    bool broken = false;
    bool reportedNoBody = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Rigidbody* body = nullptr;         // the hinge's own body,
    std::uint64_t bodyRevision = 0;    // as found at this hierarchy revision
    btRigidBody* builtA = nullptr;
    btRigidBody* builtB = nullptr;
    float appliedLower = 0, appliedUpper = 0;  // the angular limits the constraint has now
};

}  // namespace crumple
