// Generating a free-ride map's world headless, as it happens when the map wakes: a 1.4 km
// square of terrain at 5 m cells with hills, banks, pads and a rim, meshed in 200 m chunks with
// their colliders; then a street grid of 20 roads over it with 500 trees, lamps along every
// street and fences. Goal: a map's generated world within a second of loading.
#include <benchmark/benchmark.h>

#include "bench/world_bench_scene.h"
#include "platform/engine.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

using bench::MapGround;
using bench::StreetGrid;

template <typename Build>
void Wake(benchmark::State& state, Build build) {
    for (auto _ : state) {
        Engine::Reset();
        SceneManager::RegisterScene("World", 0, [build](ScenePlan& plan) { plan.Step(build); });
        SceneManager::LoadScene("World");
        Engine::Tick(1.0 / 60.0);  // the first physics step builds the colliders' shapes
    }
    Engine::Reset();
}

void BM_TerrainWake(benchmark::State& state) { Wake(state, [] { MapGround(); }); }
BENCHMARK(BM_TerrainWake)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StreetsAndDressingWake(benchmark::State& state) {
    Wake(state, [] {
        MapGround();
        StreetGrid();
    });
}
BENCHMARK(BM_StreetsAndDressingWake)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace crumple
