/*
 * Poses the displayed car for each upgrade close-up and hands out the object that marks its camera
 * view. Start records the resting rotations and the exhausts, which the poses are worked out from,
 * so it must run first. Each Get method passes SetupTuning its own mix of hood, flames and wheels,
 * which also undoes what the last close-up set. While the hood is staged, Update keeps its physics
 * held so that only the tweens move it.
 */
#include "game/garage/tuning_cam_config.h"

#include "game/garage/tuning_camera_move.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "platform/vehicle.h"

namespace crumple {

void TuningCamConfig::Start() {
    exhaustParts.clear();
    for (VehicleExhaust* exhaust : gameObject().GetComponentsInChildren<VehicleExhaust>(true)) {
        exhaustParts.emplace_back(exhaust);
    }
    defaultAdditionalHoodJoints.clear();
    for (const auto& pair : AdditionalHoodJoints) {
        // A missing joint still gets an entry, because RotateHood matches the two lists by index.
        defaultAdditionalHoodJoints.push_back(pair.Joint ? pair.Joint->transform().localRotation : Quaternion{});
    }
    if (HoodJoint) defaultHoodRotation = HoodJoint->transform().localRotation;
    if (LeftWheelJoint) defaultLeftWheelRotation = LeftWheelJoint->transform().localRotation;
    if (RightWheelJoint) defaultRightWheelRotation = RightWheelJoint->transform().localRotation;
}

void TuningCamConfig::SetupTuning(bool openHood, bool previewNitro, bool rotateWheel, bool cameraEnabled) {
    // Close-ups pass false, which switches the garage camera off; true stops the camera move
    // instead and does not itself switch the garage camera on.
    if (!cameraEnabled) {
        if (ShowroomCamera* camera = TuningCameraMove::GarageCamera()) camera->setEnabled(false);
    } else {
        TuningCameraMove::Stop();
    }
    RotateWheel(rotateWheel);
    RotateHood(openHood);
    PreviewNitro(previewNitro);
}

void TuningCamConfig::RotateWheel(bool angledWheel) {
    for (VehicleWheel* wheel : gameObject().GetComponentsInChildren<VehicleWheel>(true)) {
        // Only front wheels take the preview angle; the others are left untouched.
        if (wheel->axle != Axle::Front) continue;
        wheel->previewSteering = angledWheel;
        wheel->previewSteerAngle = WheelAngle;
    }
}

void TuningCamConfig::TurnTo(GameObject& joint, Quaternion localEnd, std::function<void()> done) {
    // The old turn is stopped before the start rotation is read, so a hood reversed halfway sets
    // off from where it stands.
    Tweens::Kill(joint);
    Transform* t = &joint.transform();
    Quaternion from = t->localRotation;
    Tween turn = Tweens::Value(0, 1, HoodSeconds, [t, from, localEnd](float s) {
        t->localRotation = Quaternion::Slerp(from, localEnd, s);
    });
    // Naming the joint as target lets the Kill above find this turn when a later one replaces it.
    turn.SetTarget(joint);
    if (done) turn.OnComplete(std::move(done));
}

void TuningCamConfig::HoldHoodParts(bool held) {
    std::vector<GameObject*> joints{HoodJoint.get()};
    for (const auto& pair : AdditionalHoodJoints) joints.push_back(pair.Joint.get());
    for (GameObject* joint : joints) {
        if (!joint) continue;
        // A held part is kinematic with its hinge off, so neither forces nor the joint pull
        // against the tween; release reverses both.
        for (Rigidbody* body : joint->GetComponentsInChildren<Rigidbody>(true)) body->isKinematic = held;
        for (HingeJoint* hinge : joint->GetComponentsInChildren<HingeJoint>(true)) hinge->setEnabled(!held);
    }
}

void TuningCamConfig::Update() {
    // Repeated every frame, so a part whose physics is switched back on meanwhile is held again.
    if (hoodStaged_) HoldHoodParts(true);
}

void TuningCamConfig::RotateHood(bool openHood) {
    // The additional joints depend on the main one: without it they do not turn either.
    if (!HoodJoint) return;
    const Quaternion none{};
    for (std::size_t i = 0; i < AdditionalHoodJoints.size(); ++i) {
        const auto& pair = AdditionalHoodJoints[i];
        if (!pair.Joint) continue;
        Quaternion rest = i < defaultAdditionalHoodJoints.size() ? defaultAdditionalHoodJoints[i] : none;
        // The angle is applied to the recorded rest rotation, not the present one, so opening
        // twice does not add up.
        TurnTo(*pair.Joint, openHood ? rest * Quaternion::AngleAxis(pair.Angle, Vector3::right()) : rest);
    }
    if (openHood) {
        hoodStaged_ = true;
        HoldHoodParts(true);
        TurnTo(*HoodJoint, defaultHoodRotation * Quaternion::AngleAxis(HoodAngle, Vector3::right()));
        return;
    }
    // Shut, the hood goes back on its own hinge.
    Ref<TuningCamConfig> self(this);
    // Physics is given back only when the closing turn ends; any earlier and the hinge would act
    // on a half-open hood.
    TurnTo(*HoodJoint, defaultHoodRotation, [self] {
        if (!self) return;
        self->hoodStaged_ = false;
        self->HoldHoodParts(false);
    });
}

void TuningCamConfig::PreviewNitro(bool flag) {
    for (const Ref<VehicleExhaust>& exhaust : exhaustParts) {
        if (exhaust) exhaust->previewFlames = flag;
    }
}

// The only close-up that opens the hood; going on to another one shuts it again.
GameObject* TuningCamConfig::GetEngineCam() {
    SetupTuning(true, false, true, false);
    return EngineCam.get();
}

GameObject* TuningCamConfig::GetControlCam() {
    SetupTuning(false, false, true, false);
    return ControlCam.get();
}

GameObject* TuningCamConfig::GetDurabilityCam() {
    SetupTuning(false, false, true, false);
    return DurabilityCam.get();
}

// The only close-up with exhaust flames.
GameObject* TuningCamConfig::GetNitroCam() {
    SetupTuning(false, true, true, false);
    return NitroCam.get();
}

GameObject* TuningCamConfig::GetDisksCam() {
    SetupTuning(false, false, true, false);
    return DisksCam.get();
}

// Shares the durability view but sets the front wheels straight, unlike the other close-ups.
GameObject* TuningCamConfig::GetPaintCam() {
    SetupTuning(false, false, false, false);
    return DurabilityCam.get();
}

}  // namespace crumple
