/*
 * Places a camera relative to a target once per frame, after the bodies show their interpolated
 * pose. The public calls only change state: the mode, the orbit angles, the subject to look at and
 * the shake. LateUpdate then hands the frame time to Place, which works out a pose for the current
 * mode, adds roll and shake, and writes the transform once. Third person and orbit share Focus for
 * the point to look at and KeepClear for walls.
 */
#include "platform/camera/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "runtime/physics/world.h"

namespace crumple {
namespace {

constexpr float kMinLookAtDistance = 4, kMaxLookAtDistance = 15;
constexpr float kWallGap = 0.3f;  // kept between the camera and a wall it is pulled in by

// Drops the height, so a target pitching on a slope does not swing the camera up or down.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

Camera* FollowCamera::camera() const {
    if (auto* c = GetComponent<Camera>()) return c;
    return gameObject().GetComponentInChildren<Camera>();
}

void FollowCamera::SetMode(Mode mode) {
    if (mode == Mode::LookAt && !subject_) return;  // LookAt needs a subject: see LookAt()
    mode_ = mode;
}

void FollowCamera::ToggleFirstPerson() {
    SetMode(mode_ == Mode::FirstPerson ? Mode::ThirdPerson : Mode::FirstPerson);
}

void FollowCamera::SetSmoothFollow(float maxDistance, float followHeight, float ratio, bool collisions) {
    distance = maxDistance;
    height = followHeight;
    viewHeightRatio = ratio;
    cameraCollisions = collisions;
}

// Refused while blocked or without a subject, leaving the mode as it was.
bool FollowCamera::LookAt(GameObject* subject) {
    if (blockLookAt || !subject) return false;
    // Changing subject while already looking keeps the first saved mode. Saving LookAt itself
    // would leave StopLookAt with nothing to go back to.
    if (mode_ != Mode::LookAt) beforeLookAt_ = mode_;
    subject_ = subject;
    mode_ = Mode::LookAt;
    return true;
}

void FollowCamera::StopLookAt() {
    subject_ = nullptr;
    if (mode_ == Mode::LookAt) mode_ = beforeLookAt_;
}

void FollowCamera::OnBeginDrag(Vector2) { dragging_ = true; }

void FollowCamera::OnDrag(Vector2 delta) {
    if (mode_ != Mode::Orbit) return;
    orbitYaw += delta.x * orbitSpeed;
    // The pitch stops short of straight up or down, where the view direction would line up with
    // the up vector and leave the camera's roll undefined.
    orbitPitch = std::clamp(orbitPitch - delta.y * orbitSpeed, -10.0f, 80.0f);
}

void FollowCamera::OnEndDrag() { dragging_ = false; }

void FollowCamera::Shake(float strength, float seconds) {
    if (!shakeEnabled || seconds <= 0) return;
    shakeStrength_ = std::max(strength, 0.0f);
    // A new shake replaces the one under way. Both times start equal, so the fade in Place begins
    // at full strength, and the check above keeps its divisor above zero.
    shakeTime_ = shakeLeft_ = seconds;
}

// With a height of 2 and a ratio of 0.5 the camera looks at a point 1 above the target's origin.
// Without a target it is the camera's own position.
Vector3 FollowCamera::Focus() const {
    GameObject* t = target.get();
    return t ? t->transform().position() + Vector3::up() * (height * viewHeightRatio) : transform().position();
}

// Pulls the camera in front of anything solid between the target and where it wants to be.
Vector3 FollowCamera::KeepClear(Vector3 focus, Vector3 wanted) const {
    Vector3 span = wanted - focus;
    float length = span.magnitude();
    // A span of almost no length has no direction to cast along, and dividing by it would spoil
    // the result.
    if (!cameraCollisions || length < 1e-3f) return wanted;
    Rigidbody* own = target ? target->GetComponentInChildren<Rigidbody>() : nullptr;
    Vector3 from = focus;
    Vector3 dir = span / length;
    RaycastHit hit;
    // Skip the target's own colliders: step past each of them along the ray.
    for (int i = 0; i < 4 && Physics::Raycast(from, dir, hit, length - Vector3::Distance(focus, from)); ++i) {
        bool ownPart = own && hit.rigidbody.get() == own;
        // Measured from the focus, not from the last restart of the ray: a wall 3 away puts the
        // camera at 2.7. One at 0.6 gives 0.5, the least distance allowed, so the camera does not
        // end up on the focus.
        if (!ownPart) return focus + dir * std::max(Vector3::Distance(focus, hit.point) - kWallGap, 0.5f);
        // Restarting just beyond the hit keeps the ray from finding the same surface again. The
        // loop condition shortens the ray by the distance already covered, so it does not search
        // past the wanted position.
        from = hit.point + dir * 0.01f;
    }
    return wanted;
}

void FollowCamera::LateUpdate() {
    // Bodies show their interpolated pose before the camera measures them.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->ApplyInterpolation();
    Place(Time::unscaledDeltaTime());
}

void FollowCamera::Place(float dt) {
    GameObject* t = target.get();
    GameObject* subject = subject_.get();
    // A subject that has gone ends LookAt here. This comes before the target check because the
    // restored mode needs a target, while LookAt works without one.
    if (mode_ == Mode::LookAt && !subject) mode_ = beforeLookAt_;
    if (!t && mode_ != Mode::LookAt) return;
    Transform& self = transform();
    Vector3 pos = self.position();
    Quaternion rot = self.rotation();
    switch (mode_) {
        case Mode::ThirdPerson: {
            Vector3 back = Flat(t->transform().forward()).normalized();
            // A target pointing straight up or down has no flat direction, so the world's forward
            // stands in.
            if (back == Vector3{}) back = Vector3::forward();
            Vector3 wanted = t->transform().position() - back * distance + Vector3::up() * height;
            // Exponential easing makes the glide independent of the frame rate: with a damping of
            // 5, a 0.02 s frame covers about 9.5% of the way, and two 0.01 s frames cover the
            // same. Before the first placement it is 1, which snaps.
            float ease = placed_ ? 1 - std::exp(-followDamping * dt) : 1;
            position_ = Vector3::Lerp(placed_ ? position_ : wanted, wanted, ease);
            Vector3 focus = Focus();
            // The eased position is kept apart from the one pulled in by walls. Easing from the
            // latter would make a brief obstruction drag on the following frames.
            pos = KeepClear(focus, position_);
            rot = Quaternion::LookRotation(focus - pos, Vector3::up());
            if (Camera* cam = camera()) {
                Rigidbody* rb = t->GetComponent<Rigidbody>();
                // Metres per second to km/h: 20 becomes 72, which at a gain of 0.1 widens the view
                // by 7.2 degrees. The other modes leave the field of view as it was last set.
                float kmh = rb ? rb->velocity().magnitude() * 3.6f : 0;
                cam->fieldOfView = thirdPersonMinFov + kmh * speedFovGain;
            }
            break;
        }
        case Mode::FirstPerson:
            pos = t->transform().TransformPoint(firstPersonOffset);
            rot = t->transform().rotation();
            break;
        case Mode::LookAt: {
            Vector3 centre = subject->transform().position();
            Vector3 away = pos - centre;
            float d = std::clamp(away.magnitude(), kMinLookAtDistance, kMaxLookAtDistance);
            // The camera stays on the side it is already on and moves only along that line, to
            // between 4 and 15 away. If it sits on the subject there is no such line, so it goes
            // behind and slightly above.
            pos = centre + (away.sqrMagnitude() > 1e-6f ? away.normalized() : Vector3{0, 0.5f, -1}.normalized()) * d;
            rot = Quaternion::LookRotation(centre - pos, Vector3::up());
            break;
        }
        case Mode::Orbit: {
            Vector3 focus = Focus();
            pos = KeepClear(focus, focus + Quaternion::Euler(orbitPitch, orbitYaw, 0) * Vector3{0, 0, -distance});
            rot = Quaternion::LookRotation(focus - pos, Vector3::up());
            break;
        }
    }
    placed_ = true;
    // Multiplied on the right, so the roll turns about the camera's own viewing axis and not the
    // world's.
    if (roll != 0) rot = rot * Quaternion::Euler(0, 0, roll);
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        // Fades in a straight line: strength 0.4 with half the time left moves the camera by up to
        // 0.2 on an axis.
        float amount = shakeStrength_ * (shakeLeft_ / shakeTime_);
        pos += Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} * amount;
    }
    self.SetPositionAndRotation(pos, rot);
}

}  // namespace crumple
