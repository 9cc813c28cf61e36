#include "game/content/car_wheels.h"

#include <string>

#include "game/content/mesh_builder.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

constexpr float kRimShare = 0.68f;  // rim radius as a share of the tyre's

std::shared_ptr<Mesh> TyreMesh(const BodyShape& s) {
    MeshBuilder b("Tyre");
    b.TubeX({}, s.wheelRadius, s.wheelRadius * kRimShare, s.tyreWidth, 32);
    return b.Finish();
}

}  // namespace

void BuildWheels(const BodyShape& s, GameObject& car, const CarMaterials& looks, CarBody& body, CarRims& rims) {
    std::shared_ptr<Mesh> tyre = TyreMesh(s);
    struct Seat { const char* name; float z; float side; Axle axle; };
    const Seat seats[4] = {{"FL", s.frontAxleZ, -1, Axle::Front}, {"FR", s.frontAxleZ, 1, Axle::Front},
                           {"RL", s.rearAxleZ, -1, Axle::Rear},   {"RR", s.rearAxleZ, 1, Axle::Rear}};
    for (const Seat& seat : seats) {
        GameObject* mount = GameObject::Create(std::string("Wheel_") + seat.name, &car.transform());
        mount->transform().localPosition = {seat.side * s.trackHalf, s.wheelRadius + kWheelMountHeight, seat.z};
        auto* wheel = mount->AddComponent<VehicleWheel>();
        wheel->axle = seat.axle;
        wheel->radius = s.wheelRadius;

        GameObject* model = GameObject::Create(std::string("WheelModel_") + seat.name, &car.transform());
        model->transform().localPosition = {seat.side * s.trackHalf, s.wheelRadius, seat.z};
        model->AddComponent<MeshFilter>()->sharedMesh = tyre;
        model->AddComponent<MeshRenderer>()->sharedMaterial = looks.tyre;
        wheel->model = model;
        body.wheelModels.push_back(model);

        // The vehicle package keeps a wheel model's +x along the car's right (as steering and
        // spin allow); the rim's face (+x of the rim) goes on the outer side of the tyre.
        GameObject* placement = GameObject::Create("RimPlacement", &model->transform());
        float outward = seat.side;  // in the model's frame
        placement->transform().localPosition = {outward * (0.5f * s.tyreWidth - 0.01f), 0, 0};
        placement->transform().localRotation = outward > 0 ? Quaternion{} : Quaternion::Euler(0, 180, 0);
        float r = s.wheelRadius * kRimShare;
        placement->transform().localScale = {r, r, r};
        rims.wheelPositions.push_back(placement);
    }
}

}  // namespace crumple
