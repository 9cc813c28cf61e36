// One physics step with 1, 8 and 16 cars driving on a flat arena.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

// Times engine frames while a chosen number of cars drive on a flat floor. BM_PhysicsStep
// registers a scene whose one step lays the floor and calls MakeCar per car, then loads it and
// ticks 120 frames before the timed loop, so building and settling stay out of the figure.
// Throttle and steering are set once, as each car is built.
VehicleController* MakeCar(int index) {
    GameObject* car = GameObject::Create("car" + std::to_string(index));
    // Four cars to a row, 8 apart in x and 12 in z; integer division picks the row, so index 5
    // lands at x = 8, z = 12.
    car->transform().localPosition = {static_cast<float>(index % 4) * 8, 1, static_cast<float>(index / 4) * 12};
    auto* rb = car->AddComponent<Rigidbody>();
    rb->mass = 1200;
    rb->setCenterOfMass({0, 0.25f, 0});
    auto* body = car->AddComponent<BoxCollider>();
    body->center = {0, 0.65f, 0};
    body->size = {1.8f, 0.7f, 4.2f};
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {-1.35f, 1.35f}) {
            GameObject* w = GameObject::Create("wheel", &car->transform());
            w->transform().localPosition = {x, 0.3f, z};
            w->AddComponent<VehicleWheel>()->axle = z > 0 ? Axle::Front : Axle::Rear;
        }
    }
    auto* controller = car->AddComponent<VehicleController>();
    controller->StartEngine();
    controller->input.throttle = 0.6f;
    controller->input.steer = index % 2 ? 0.3f : -0.3f;
    return controller;
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine::Reset();
    VehicleRegistry::setAutoRegisterPlayerVehicles(false);
    SceneManager::RegisterScene("Arena", 0, [cars = state.range(0)](ScenePlan& plan) {
        plan.Step([cars] {
            GameObject* arena = GameObject::Create("Arena");
            arena->transform().localPosition = {0, -0.5f, 0};
            // One unit thick and centred at y = -0.5, which puts the driving surface at y = 0.
            arena->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
            for (int i = 0; i < cars; ++i) MakeCar(i);
        });
    });
    SceneManager::LoadScene("Arena");
    for (int i = 0; i < 120; ++i) Engine::Tick(1.0 / 60);  // settle and get going
    for (auto _ : state) Engine::Tick(1.0 / 60);  // one frame holds exactly one step
    state.SetLabel(std::to_string(state.range(0)) + " cars");
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
