/*
 * Works out the camera's pose each LateUpdate, either orbiting the target or standing at an
 * anchor. Drags change the orbit angles, while MoveToAnchor and ReturnToDefault store the current
 * pose and restart the flight. The following frames blend from that pose to the goal, which is
 * computed afresh each frame, so a moving goal is still met.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/vehicle/showroom.h"

namespace crumple {

void ShowroomCamera::Awake() {
    defaultYaw_ = yaw;
    defaultPitch_ = pitch;
}

void ShowroomCamera::OnDrag(Vector2 delta) {
    if (anchor_) return;  // parked at an anchor, the camera does not orbit
    autoTurn = false;
    // A negative timer is left to count up by itself, so a drag does not cut that longer wait
    // short.
    if (idleTimer >= 0) idleTimer = 0;
    yaw += delta.x * dragSpeed;
    pitch = std::clamp(pitch - delta.y * dragSpeed, minPitch, maxPitch);
}

void ShowroomCamera::MoveToAnchor(Transform* anchor) {
    // A null anchor flies back to the orbit at the current yaw and pitch, not the defaults.
    anchor_ = anchor ? &anchor->gameObject() : nullptr;
    flight_ = 0;
    flightFromPos_ = transform().position();
    flightFromRot_ = transform().rotation();
}

void ShowroomCamera::ReturnToDefault() {
    anchor_ = nullptr;
    yaw = defaultYaw_;
    pitch = defaultPitch_;
    flight_ = 0;
    flightFromPos_ = transform().position();
    flightFromRot_ = transform().rotation();
}

Vector3 ShowroomCamera::OrbitPosition() const {
    Vector3 focus = (target ? target->transform().position() : Vector3{}) + Vector3::up() * height;
    return focus + Quaternion::Euler(pitch, yaw, 0) * Vector3{0, 0, -distance};
}

void ShowroomCamera::LateUpdate() {
    float dt = Time::deltaTime();
    if (idleTimer < idleDelay) {
        idleTimer += dt;
        if (idleTimer >= idleDelay) autoTurn = true;
    }
    if (autoTurn && !anchor_) yaw += autoTurnSpeed * dt;

    Vector3 pos;
    Quaternion rot;
    if (GameObject* a = anchor_.get()) {
        pos = a->transform().position();
        rot = a->transform().rotation();
    } else {
        pos = OrbitPosition();
        Vector3 focus = (target ? target->transform().position() : Vector3{}) + Vector3::up() * height;
        rot = Quaternion::LookRotation(focus - pos, Vector3::up());
    }
    if (flight_ < 1) {
        flight_ = std::min(1.0f, flight_ + flySpeed * dt);
        // A quarter of the way through, t is 0.0625 * 2.5, about 0.16.
        float t = flight_ * flight_ * (3 - 2 * flight_);  // ease in and out
        pos = Vector3::Lerp(flightFromPos_, pos, t);
        rot = Quaternion::Slerp(flightFromRot_, rot, t);
    }
    transform().SetPositionAndRotation(pos, rot);
}

}  // namespace crumple
