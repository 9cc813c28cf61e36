#pragma once
// A simulated body. The colliders on its object and below it (down to the next object with
// its own Rigidbody) form its shape. Settings made through the public fields take effect
// at the next physics step; velocities and forces act directly.
#include <limits>
#include <memory>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/types.h"

namespace crumple {

struct BodyRecord;  // the runtime's side of the body

class Rigidbody : public Component {
public:
    static void Describe(ComponentClass<Rigidbody>& c);  // the fields scene files set
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;               // kg, > 0 (a bad value is refused with a logged error)
    float drag = 0;               // linear damping per second
    float angularDrag = 0.05f;    // angular damping per second
    bool isKinematic = false;     // moved by its transform, pushes others, is not pushed
    bool useGravity = true;
    float maxAngularVelocity = 7;  // rad/s
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(Vector3 w);

    // Centre of mass in the object's local frame. It follows the colliders until it is set;
    // once set it stays where it is when colliders are added, removed or reshaped.
    Vector3 centerOfMass() const;
    void setCenterOfMass(Vector3 local);
    void ResetCenterOfMass();  // back to following the colliders
    Vector3 worldCenterOfMass() const;

    // Pose of the body as last simulated (the transform may show an interpolated one).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (and its transform).
    void setPosition(Vector3 world);
    void setRotation(Quaternion world);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to zero at `radius` (radius 0:
    // no fall-off), applied at the body's point nearest to the explosion. The direction is
    // taken from `upwardsModifier` units below the explosion, which lifts the body.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    BodyRecord* record() const { return record_.get(); }

private:
    std::unique_ptr<BodyRecord> record_;
};

}  // namespace crumple
