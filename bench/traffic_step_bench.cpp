// One frame of a free-ride map with its traffic running: the player's car at the origin of the
// traffic fixture (tests/fixtures/traffic: a ring road with 20 cars and a traffic light, two
// police cars on their patrols), headless, one fixed step per frame. step_ms is the mean
// wall-clock time of a frame, physics step included, once every car is on the road.
// BM_MapTrafficStep does the same on the City and the industrial zone themselves, the whole
// game booted onto the map with its traffic raised to 20 cars and its two police cars: there
// step_ms is a whole headless frame of the game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "bench/car_bench_scene.h"
#include "bench/game_bench.h"
#include "game/modes/traffic_system.h"
#include "game/scenes/game_scenes.h"
#include "platform/engine/scene_files.h"

namespace crumple {
namespace {

constexpr double kStep = 1.0 / 60;
const char* const kPieces[] = {"ground", "police", "traffic"};

bool BuildMap() {
    bool clean = true;
    for (const char* piece : kPieces) {
        clean &= SceneFiles::BuildNow(std::string("../tests/fixtures/traffic/") + piece).empty();
    }
    GameObject* player = Assets::Instantiate("GameReadyCars/L04", {0, 0.6f, 0}, Quaternion::identity());
    return clean && player;
}

// Until the traffic is full and the newest cars have settled on their wheels.
bool FillTraffic() {
    for (int i = 0; i < 60 * 30; ++i) {
        Engine::Tick(kStep);
        auto* traffic = FindObjectOfType<TrafficSystem>();
        if (traffic && static_cast<int>(traffic->Cars().size()) >= traffic->carCount) {
            for (int j = 0; j < 60 * 3; ++j) Engine::Tick(kStep);
            return true;
        }
    }
    return false;
}

void BM_TrafficStep(benchmark::State& state) {
    std::random_device random;
    auto folder = OpenCarBenchScene("crumple-traffic-bench-" + std::to_string(random()));
    VehicleRegistry::setAutoRegisterPlayerVehicles(true);
    GameScenes::RegisterComponentClasses();
    SceneManager::RegisterScene("Traffic", 1, [](ScenePlan& plan) { plan.Step([] { BuildMap(); }); });
    SceneManager::LoadScene("Traffic");
    if (!FillTraffic()) {
        state.SkipWithError("the traffic never filled up");
    } else {
        double seconds = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            Engine::Tick(kStep);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["step_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
        state.counters["cars"] = static_cast<double>(FindObjectOfType<TrafficSystem>()->Cars().size());
    }
    Engine::Reset();
    Assets::Clear();
    PrefsStore::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_MapTrafficStep(benchmark::State& state, const std::string& map) {
    bench::BenchGame run(state, "crumple-map-traffic-bench", true, "error");
    if (!run.ready() || !run.OpenMap(state, map)) return;
    auto* traffic = FindObjectOfType<TrafficSystem>();
    if (!traffic) return state.SkipWithError("the map has no traffic");
    traffic->carCount = 20;
    bool full = false;
    for (int i = 0; i < 60 * 60 && !full; ++i) {
        run.game().Step(kStep);
        full = static_cast<int>(traffic->Cars().size()) >= traffic->carCount;
    }
    if (!full) return state.SkipWithError("the traffic never filled up");
    bench::StepFor(run.game(), 3);  // the newest cars settle on their wheels
    double total = 0;
    for (auto _ : state) {
        auto start = bench::Clock::now();
        run.game().Step(kStep);
        total += bench::Milliseconds(bench::Clock::now() - start);
    }
    state.counters["step_ms"] = total / static_cast<double>(state.iterations());
    state.counters["cars"] = static_cast<double>(traffic->Cars().size());
}
BENCHMARK_CAPTURE(BM_MapTrafficStep, City, std::string("City"))->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_MapTrafficStep, FREEMODE_INDUSTRIAL, std::string("FREEMODE_INDUSTRIAL"))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace
}  // namespace crumple
