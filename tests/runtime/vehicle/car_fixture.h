#pragma once
// Test cars made of boxes on a flat arena.
#include <cmath>
#include <string>

#include "platform/physics.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_registry.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {

class CarTest : public EngineTest {
protected:
    // Cars read their own `input`; the registry tests turn registration back on.
    void SetUp() override {
        VehicleRegistry::setAutoRegisterPlayerVehicles(false);
        LoadSceneNow("Arena", [] {});
        arena = GameObject::Create("Arena");
        arena->transform().localPosition = {0, -0.5f, 0};
        arena->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    }

    // A 1200 kg car: a body box, four wheels, the centre of mass low between the axles.
    // Its engine is running; it starts at `pos` facing `yaw` degrees from +z.
    static VehicleController* MakeCar(const std::string& name, Vector3 pos, float yaw = 0) {
        GameObject* car = GameObject::Create(name);
        car->transform().localPosition = pos;
        car->transform().localRotation = Quaternion::Euler(0, yaw, 0);
        auto* rb = car->AddComponent<Rigidbody>();
        rb->mass = 1200;
        rb->setCenterOfMass({0, 0.25f, 0});
        auto* body = car->AddComponent<BoxCollider>();
        body->center = {0, 0.65f, 0};
        body->size = {1.8f, 0.7f, 4.2f};
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {-1.35f, 1.35f}) {
                GameObject* w = GameObject::Create(name + (z > 0 ? "F" : "R") + (x > 0 ? "R" : "L"), &car->transform());
                w->transform().localPosition = {x, 0.3f, z};
                auto* wheel = w->AddComponent<VehicleWheel>();
                wheel->axle = z > 0 ? Axle::Front : Axle::Rear;
                wheel->radius = 0.35f;
            }
        }
        auto* controller = car->AddComponent<VehicleController>();
        controller->maximumSpeed = 150;
        controller->engineTorque = 2400;
        controller->StartEngine();
        return controller;
    }
    static float Yaw(const VehicleController* car) {
        Vector3 f = car->transform().forward();
        return std::atan2(f.x, f.z) * kRad2Deg;
    }
    // Sets the car rolling straight ahead at the given speed.
    static void Launch(VehicleController* car, float kmh) {
        car->rigidbody()->setVelocity(car->transform().forward() * (kmh / 3.6f));
    }

    GameObject* arena = nullptr;
};

}  // namespace crumple::test
