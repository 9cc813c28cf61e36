/*
 * Adds to a car model what its tuning close-ups look at: engine bay patches, a hood hinge,
 * exhausts with flames, and camera anchors. A Rig holds the shape, car and body while
 * BuildTuningRig runs, and the results go into a TuningCamConfig on the car. The hood part and the
 * wheel mounts must exist beforehand, because both are looked up on the model. Positions are in
 * the car's frame, x to the right and z forward.
 */
#include "game/content/car_tuning_rig.h"

#include <memory>
#include <string>
#include <vector>

#include "game/content/mesh_builder.h"
#include "game/content/panel_mesh.h"
#include "game/garage/tuning_cam_config.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

constexpr float kHoodOpenDeg = 55;
constexpr float kPipeRadius = 0.045f, kPipeLength = 0.3f;

float Lerp(float a, float b, float s) { return a + (b - a) * s; }

std::shared_ptr<Material> Look(const char* name, Color color, float smoothness) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->smoothness = smoothness;
    return m;
}

GameObject* MeshPiece(const std::string& name, Transform& parent, Vector3 at, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = at;
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::move(look);
    renderer->castShadows = false;  // under the hood or the bumper: within the shell's shadow
    return go;
}

struct Rig {
    const BodyShape& s;
    GameObject& car;
    CarBody& body;

    float HoodStart() const { return s.profile.windscreenBase + 0.02f; }

    // A patch of the top surface between t0..t1 and sideways shares x0..x1, `lift` off it.
    void Patch(const char* name, float t0, float t1, float x0, float x1, float lift, std::shared_ptr<Material> look) {
        // Here a moves along the car and b across it. The half width is taken at the height of the
        // top surface, so patches narrow with the body: a share of 0.32 where it is 0.7 lies 0.224
        // off centre.
        Panel p = BuildPanel(name, [this, t0, t1, x0, x1](float a, float b) {
            float t = Lerp(t0, t1, a);
            float x = Lerp(x0, x1, b) * s.HalfWidth(t, s.Top(t));
            Vector3 point = s.TopAt(t, x);
            return SurfaceSample{point, s.Outward(t, point)};
        }, 8, 8, lift, 0.004f);
        MeshPiece(name, car.transform(), p.centre, p.mesh, std::move(look));
    }

    // Under the hood, within the hood's own depth, so the closed hood hides it: a dark bay, the
    // engine's cover with its intake, the battery and the coolant tank.
    void EngineBay() {
        // Pieces are placed as fractions of the hood's span, so they fit long and short noses.
        // With a start of 0.68 the span is 0.25 and mid is 0.805, which puts the engine cover at
        // 0.75 to 0.8675 and the intake at 0.76 to 0.855, inside it.
        float t0 = HoodStart(), t1 = 0.93f, mid = 0.5f * (t0 + t1), span = t1 - t0;
        Patch("EngineBay", t0, t1, -0.8f, 0.8f, 0.005f, Look("EngineBay", {0.09f, 0.09f, 0.1f, 1}, 0.2f));
        Patch("EngineCover", mid - 0.22f * span, mid + 0.25f * span, -0.32f, 0.32f, 0.016f,
              Look("EngineCover", {0.42f, 0.43f, 0.46f, 1}, 0.8f));
        // Overlapping patches need different lifts or their surfaces would flicker: bay 0.005,
        // cover 0.016, intake 0.02. The battery and the tank lie further out than the cover's
        // 0.32.
        Patch("EngineIntake", mid - 0.18f * span, mid + 0.2f * span, -0.07f, 0.07f, 0.02f,
              Look("EngineIntake", {0.8f, 0.1f, 0.08f, 1}, 0.6f));
        Patch("Battery", t0 + 0.08f * span, t0 + 0.3f * span, 0.45f, 0.72f, 0.015f,
              Look("Battery", {0.05f, 0.05f, 0.06f, 1}, 0.3f));
        Patch("CoolantTank", t1 - 0.32f * span, t1 - 0.1f * span, -0.72f, -0.48f, 0.013f,
              Look("CoolantTank", {0.75f, 0.72f, 0.55f, 1}, 0.4f));
    }

    // The hood hangs on a hinge object at its back edge; turning that object opens it. Answers
    // the hinge and the angle that lifts the hood's front edge.
    GameObject* HoodHinge(float& openAngle) {
        const CarBodyPart* hood = body.Part("frontHood");
        // Without a hood the hinge is null and openAngle keeps the value the caller gave it.
        if (!hood || !hood->object) return nullptr;
        Transform& part = hood->object->transform();
        GameObject* hinge = GameObject::Create("HoodJoint", &car.transform());
        // Anchor is in the hood's own frame and is turned into the car's here. This has to precede
        // the reparenting, after which localPosition is measured from the hinge.
        hinge->transform().localPosition = part.localPosition + part.localRotation * hood->Anchor;
        part.SetParent(&hinge->transform(), true);
        Vector3 fromHinge = part.localPosition;
        // Tries the positive turn on the hood's origin and takes the negative one if that doesn't
        // raise it. For an origin 0.5 ahead of the hinge and level with it, +55 degrees gives y =
        // -0.5 * sin 55 = -0.41, so the angle becomes -55.
        float lifted = (Quaternion::AngleAxis(kHoodOpenDeg, Vector3::right()) * fromHinge).y;
        openAngle = lifted > fromHinge.y ? kHoodOpenDeg : -kHoodOpenDeg;
        return hinge;
    }

    // Pipes under the rear bumper, two on the fast styles; each with its flames.
    std::vector<Vector3> Exhausts() {
        // Cars longer than 4.3 without an open bed get two pipes, the others one on the right. The
        // list is never empty, which BuildTuningRig relies on when it takes the first end.
        bool twin = s.profile.openBed ? false : s.length > 4.3f;
        std::vector<float> sides = twin ? std::vector<float>{-0.28f, 0.28f} : std::vector<float>{0.3f};
        MeshBuilder pipe("ExhaustPipe");
        pipe.TubeX({}, kPipeRadius, kPipeRadius * 0.7f, kPipeLength, 16);
        std::shared_ptr<Mesh> mesh = pipe.Finish();
        auto chrome = Look("ExhaustChrome", {0.7f, 0.71f, 0.74f, 1}, 0.9f);
        std::vector<Vector3> ends;
        for (float side : sides) {
            Vector3 at{side * s.width, s.profile.clearance + 0.05f, -0.5f * s.length + 0.05f};
            GameObject* go = MeshPiece("Exhaust", car.transform(), at, mesh, chrome);
            go->transform().localRotation = Quaternion::Euler(0, 90, 0);  // the tube's x along the car
            GameObject* flame = GameObject::Create("ExhaustFlame", &car.transform());
            // Half a pipe length behind the pipe's middle is its rear end. On a car 4.5 long the
            // pipe sits at z = -2.2 and the flame at -2.35, 0.1 past the tail.
            flame->transform().localPosition = at + Vector3{0, 0, -0.5f * kPipeLength};
            flame->transform().localRotation = Quaternion::Euler(-90, 0, 0);  // flames out backwards
            flame->AddComponent<VehicleExhaust>();
            ends.push_back(flame->transform().localPosition);
        }
        return ends;
    }

    GameObject* Anchor(GameObject& parent, const char* name, Vector3 at, Vector3 lookAt) {
        GameObject* go = GameObject::Create(name, &parent.transform());
        go->transform().localPosition = at;
        go->transform().localRotation = Quaternion::LookRotation(lookAt - at);
        return go;
    }
};

// Searches direct children for an exact name. "Wheel_FL" and "Wheel_FR" are the suspension mounts,
// not the tyre models; the answer is null if they haven't been built yet.
GameObject* Wheel(GameObject& car, const char* name) {
    for (Transform* child : car.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
    }
    return nullptr;
}

}  // namespace

void BuildTuningRig(const BodyShape& s, GameObject& car, CarBody& body) {
    Rig rig{s, car, body};
    rig.EngineBay();
    auto* config = car.AddComponent<TuningCamConfig>();
    config->HoodJoint = rig.HoodHinge(config->HoodAngle);
    std::vector<Vector3> exhausts = rig.Exhausts();
    config->LeftWheelJoint = Wheel(car, "Wheel_FL");
    config->RightWheelJoint = Wheel(car, "Wheel_FR");

    const float halfW = 0.5f * s.width, front = 0.5f * s.length, rear = -0.5f * s.length;
    // Middle of the hood on the centre line, from the same two ends as the engine bay, so the
    // engine camera aims at the bay.
    Vector3 hood = s.TopAt(0.5f * (rig.HoodStart() + 0.93f), 0);
    Vector3 leftFront{-s.trackHalf, s.wheelRadius, s.frontAxleZ};
    Vector3 pipe = exhausts.front();
    GameObject* cams = GameObject::Create("TuningCams", &car.transform());
    config->EngineCam = rig.Anchor(*cams, "EngineCam", {halfW + 1.0f, hood.y + 2.0f, front + 2.1f}, hood);
    config->ControlCam = rig.Anchor(*cams, "ControlCam", {-halfW - 2.4f, 1.2f, s.frontAxleZ + 3.0f},
                                    {-0.6f * s.trackHalf, s.wheelRadius, s.frontAxleZ});
    config->DisksCam = rig.Anchor(*cams, "DisksCam", {-s.trackHalf - 2.2f, s.wheelRadius + 0.45f, s.frontAxleZ + 0.6f},
                                  leftFront);
    config->NitroCam = rig.Anchor(*cams, "NitroCam", {pipe.x - 1.6f, 1.0f, rear - 2.7f},
                                  {pipe.x, pipe.y + 0.1f, rear - 0.3f});
    config->DurabilityCam = rig.Anchor(*cams, "DurabilityCam", {-s.width - 3.2f, s.height + 1.0f, front + 3.0f},
                                       {0, 0.45f * s.height, 0});
}

}  // namespace crumple
