// Frame time and draw calls of a free-ride map's generated world (bench/world_bench_scene.h:
// 1.4 km of rolling ground, twenty streets, lamps, fences and 500 trees, under a day sky) in a
// 1280x720 window, seen from a car on a street and from high over the map's edge, at each
// quality level. Goals: at most 300 draw calls and 16.7 ms a frame. Needs a display (e.g.
// under xvfb-run); without one it reports why and measures nothing.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"
#include "bench/world_bench_scene.h"
#include "game/world/map_atmosphere.h"
#include "platform/camera.h"

namespace crumple {
namespace {

struct View {
    Vector3 position;
    Vector3 angles;
};
const View kViews[] = {
    {{-300, 2.5f, 72}, {4, 90, 0}},   // at a car's height, down a street
    {{0, 80, -760}, {14, 0, 0}},      // from high over the southern rim, the whole map ahead
};

void BM_WorldFrame(benchmark::State& state) {
    if (!bench::OpenWindow(state, static_cast<int>(state.range(1)))) return;
    const View& view = kViews[state.range(0)];
    SceneManager::RegisterScene("World", 0, [view](ScenePlan& plan) {
        plan.Step([view] {
            GameObject::Create("Atmosphere")->AddComponent<MapAtmosphere>()->ApplyPreset("day");
            bench::MapGround();
            bench::StreetGrid();
            GameObject* eye = GameObject::Create("Camera");
            eye->tag = "MainCamera";
            eye->transform().localPosition = view.position;
            eye->transform().localRotation = Quaternion::Euler(view.angles.x, view.angles.y, view.angles.z);
            eye->AddComponent<Camera>()->farClipPlane = 1200;
        });
    });
    SceneManager::LoadScene("World");
    bench::DrawFrame();  // first uploads
    bench::DrawFrame();
    for (auto _ : state) bench::DrawFrame();
    const RenderStats& stats = Graphics::Backend()->stats();
    state.counters["draws"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshesDrawn;
    state.counters["culled"] = stats.meshesCulled;
    // Triangles in the whole world, drawn or not: what the chunks hold.
    long triangles = 0;
    for (MeshFilter* f : FindObjectsOfType<MeshFilter>()) triangles += static_cast<long>(f->sharedMesh->triangles.size() / 3);
    state.counters["ktris"] = static_cast<double>(triangles) / 1000;
    bench::CloseWindow();
}
BENCHMARK(BM_WorldFrame)
    ->ArgNames({"view", "quality"})
    ->Args({0, 2})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 2})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace crumple
