// One impact on a real car (every body mesh, collision mesh and node it dents) and one frame
// of the smooth repair of all its body meshes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/car_bench_scene.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/car_health.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

GameObject* wall = nullptr;

BodyDamage& LiveCar() {
    OpenCarBenchScene("crumple-damage-bench");
    GameObject* car = Assets::Instantiate("GameReadyCars/L04");
    wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    Engine::Tick(1.0 / 60);
    return *car->GetComponent<BodyDamage>();
}

// A head-on hit at the front bumper's height, hard enough to dent (D = 4).
void BM_OneImpact(benchmark::State& state) {
    BodyDamage& dents = LiveCar();
    auto* health = dents.GetComponent<CarHealth>();
    Collision hit;
    hit.collider = wall->GetComponent<Collider>();
    std::size_t vertices = 0;
    for (const Ref<MeshFilter>& f : dents.meshes) vertices += f->sharedMesh->vertices.size();
    for (auto _ : state) {
        health->_immuneDamage = false;
        dents.ProcessImpact({0, 0.6f, 2.2f}, {0, 0, -100}, hit, 70);
    }
    state.counters["body_vertices"] = static_cast<double>(vertices);
    state.counters["meshes"] = static_cast<double>(dents.meshes.size());
    Engine::Reset();
}
BENCHMARK(BM_OneImpact)->Unit(benchmark::kMicrosecond);

void BM_OneRepairFrame(benchmark::State& state) {
    BodyDamage& dents = LiveCar();
    Collision hit;
    hit.collider = wall->GetComponent<Collider>();
    for (auto _ : state) {
        state.PauseTiming();
        dents.ProcessImpact({0, 0.6f, 2.2f}, {0, 0, -100}, hit, 70);
        dents.Repair();
        state.ResumeTiming();
        dents.Update();
    }
    Engine::Reset();
}
BENCHMARK(BM_OneRepairFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
