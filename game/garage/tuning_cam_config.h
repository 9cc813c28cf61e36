#pragma once
// How a display car is staged while the player upgrades it: the camera anchors of the close-ups
// (engine bay, front wheels, body, exhaust, rims), the hood's hinge and how far it opens, the
// front wheels that turn to show the rims, and the exhausts that spit flames for the nitro.
// Every display car carries one (the car models build it); the upgrade panel and the garage's
// back button call it.
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class VehicleExhaust;

// A hinged part and the angle it turns to; further parts that move with the hood.
template <typename J, typename A>
struct JointPair {
    J Joint;
    A Angle;
};

class TuningCamConfig : public Component {
public:
    static constexpr float HoodSeconds = 3;

    // Camera anchors; DurabilityCam serves the paint window too.
    Ref<GameObject> EngineCam, ControlCam, DurabilityCam, NitroCam, DisksCam;
    Ref<GameObject> HoodJoint;  // optional: a car without one shows no hood moving
    float HoodAngle = 0;        // degrees about the hinge's local x axis
    std::vector<JointPair<Ref<GameObject>, float>> AdditionalHoodJoints;
    Ref<GameObject> LeftWheelJoint, RightWheelJoint;
    float WheelAngle = 35;

    // Found and recorded when the scene starts. Rest rotations are local to the car, so a car
    // turned on its stand opens its hood the same way.
    std::vector<Ref<VehicleExhaust>> exhaustParts;
    Quaternion defaultHoodRotation, defaultLeftWheelRotation, defaultRightWheelRotation;
    std::vector<Quaternion> defaultAdditionalHoodJoints;

    // Stages the car; cameraEnabled false also stops the player orbiting the garage camera
    // (true leaves it to the garage, which brings it back itself).
    void SetupTuning(bool openHood, bool previewNitro, bool rotateWheel, bool cameraEnabled);
    void RotateWheel(bool angledWheel);
    void RotateHood(bool openHood);
    void PreviewNitro(bool flag);

    // Each stages the car for its window and answers its anchor.
    GameObject* GetEngineCam();
    GameObject* GetControlCam();
    GameObject* GetDurabilityCam();
    GameObject* GetNitroCam();
    GameObject* GetDisksCam();
    GameObject* GetPaintCam();

    void Start() override;
    // Keeps an open hood's parts out of the physics' hands (a part's hinge may come late).
    void Update() override;

private:
    // Turns the joint to the rotation over HoodSeconds; `done` runs when it gets there.
    static void TurnTo(GameObject& joint, Quaternion localEnd, std::function<void()> done = {});
    // A hood part is a body on a locked hinge; while the hood is staged it is carried by its
    // hinge object instead.
    void HoldHoodParts(bool held);
    bool hoodStaged_ = false;
};

}  // namespace crumple
