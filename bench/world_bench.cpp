// Generating a free-ride map's ground headless, as it happens when the map wakes: a 1.4 km
// square of terrain at 5 m cells with hills, banks, pads and a rim, meshed in 200 m chunks
// with their colliders. Goal: a map's ground within a second of loading.
#include <benchmark/benchmark.h>

#include "game/world/terrain.h"
#include "platform/engine.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

Terrain* MapGround() {
    auto* t = GameObject::Create("Ground")->AddComponent<Terrain>();
    t->shape.size = {1400, 1400};
    t->shape.cellSize = 5;
    t->shape.roughness = 1.5f;
    t->shape.rimHeight = 12;
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 337) % 1200 - 600), z = static_cast<float>((i * 571) % 1200 - 600);
        t->shape.hills.push_back({x, z, 30.0f + static_cast<float>(i % 5) * 10, static_cast<float>(i % 7) - 2});
        t->shape.pads.push_back({z, x, 15, 0});
    }
    for (int i = 0; i < 10; ++i) t->shape.banks.push_back({-500, -400.0f + 80 * i, -300, -420.0f + 80 * i, 20, 5});
    return t;
}

void BM_TerrainWake(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Reset();
        SceneManager::RegisterScene("Ground", 0, [](ScenePlan& plan) { plan.Step([] { MapGround(); }); });
        SceneManager::LoadScene("Ground");
        Engine::Tick(1.0 / 60.0);  // the first physics step builds the colliders' shapes
    }
    Engine::Reset();
}
BENCHMARK(BM_TerrainWake)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace crumple
