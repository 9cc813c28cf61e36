// Drawing each free-ride map, derby and ramp arena in the game's window at 1280x720 and
// quality 1: the whole game booted in a temporary data folder, onto the map, then eight cars in
// view (the player's and seven more ahead of it) from a fixed viewpoint behind and above the
// player's car where the map puts it. frame_ms is the wall-clock time of a frame (simulation,
// drawing and showing it); cpu_ms the CPU time a frame takes on all of the process's threads
// (the rasterizer's too), steadier than the wall clock on a loaded machine; draw_calls is the
// renderer's count for the last frame (shadow map, view, post pass). max_load_frame_ms is the
// longest frame while the map loads, drawn in the window (the loading panel over the build and
// the generators' preparing), first_frames_ms the longest of the map's first three frames (its
// starts and the first drawing of everything). Needs a display (xvfb-run -a -s '-screen 0
// 1280x720x24'); without one it reports why.
// For the figure on two cores: LP_NUM_THREADS=2 taskset -c 0,1 map_draw_bench.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench/game_bench.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_container.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "runtime/render/graphics.h"

namespace crumple {
namespace {

constexpr int kOtherCars = 7;

// The CPU time of every thread of the process so far, in ms.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Seven more cars in two rows ahead of the player's, and the camera held behind it.
void FrameEightCars(GameObject& player) {
    Vector3 at = player.transform().position();
    Vector3 ahead = player.transform().forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    Vector3 side = Vector3::Cross(Vector3::up(), ahead);
    for (int i = 0; i < kOtherCars; ++i) {
        const std::string& name = GameConstants::Cars[static_cast<std::size_t>(i + 1)].carName;
        GameObject* car = Assets::Instantiate("GameReadyCars/" + name);
        if (!car) continue;
        float row = static_cast<float>(i / 2), lane = i % 2 == 0 ? -3.5f : 3.5f;
        car->transform().localPosition = at + ahead * (10 + 7 * row) + side * lane + Vector3{0, 0.5f, 0};
        car->transform().localRotation = player.transform().rotation();
    }
    if (auto* follow = FindObjectOfType<FollowCamera>()) follow->setEnabled(false);
    Transform& eye = Camera::main()->transform();
    eye.localPosition = at - ahead * 9 + Vector3{0, 4.5f, 0};
    eye.LookAt(at + ahead * 18);
}

void DrawMap(benchmark::State& state, const std::string& map) {
    bench::BenchGame run(state, "crumple-map-draw-bench", false, "warning");
    double longestLoadFrame = 0, longestFirstFrame = 0;
    if (!run.ready() || !run.OpenMap(state, map, &longestLoadFrame, &longestFirstFrame)) return;
    GameBoot& game = run.game();
    Quality::Apply(1);
    bench::StepFor(game, 2);  // the car drops onto the map and settles
    if (!CarContainer::Instance || !CarContainer::Instance->currCar || !Camera::main()) {
        return state.SkipWithError("no player's car or camera on the map");
    }
    FrameEightCars(*CarContainer::Instance->currCar);
    bench::StepFor(game, 1);  // the cars settle, every mesh is uploaded
    double total = 0, cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        auto start = bench::Clock::now();
        game.Step(GameBoot::FrameLength());
        total += bench::Milliseconds(bench::Clock::now() - start);
    }
    const RenderStats& stats = Graphics::Backend()->stats();
    state.counters["frame_ms"] = total / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["max_load_frame_ms"] = longestLoadFrame;
    state.counters["first_frames_ms"] = longestFirstFrame;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes_drawn"] = stats.meshesDrawn;
    state.counters["view_width"] = stats.sceneWidth;
}

BENCHMARK_CAPTURE(DrawMap, NEWFREEMODE, std::string("NEWFREEMODE"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, FREEMODE_INDUSTRIAL, std::string("FREEMODE_INDUSTRIAL"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, City, std::string("City"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, CRASHARENA1, std::string("CRASHARENA1"))->Unit(benchmark::kMillisecond)->UseRealTime();
// The derby arenas, where the eight cars are the fight.
BENCHMARK_CAPTURE(DrawMap, DerbyAirport, std::string("DerbyAirport"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyDesert, std::string("DerbyDesert"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyDockyard2, std::string("DerbyDockyard2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyIndustrial, std::string("DerbyIndustrial"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyStadium, std::string("DerbyStadium"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyWhirlpool, std::string("DerbyWhirlpool"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, DerbyWhirlpool2, std::string("DerbyWhirlpool2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, RampJumpTower, std::string("RampJumpTower"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, RampJumpCanyon, std::string("RampJumpCanyon"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawMap, RampJumpRooftop, std::string("RampJumpRooftop"))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace crumple
