// Building one car from its template: body, parts, wheels, figures, levels of detail and
// components, with rims put on when it starts. Run on a small and a large model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/car_bench_scene.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

const char* const kCars[] = {"L04", "HUNTER"};

void BM_BuildCarTemplate(benchmark::State& state) {
    // Cars read their upgrades and look from the store: a fresh one in a temp folder.
    auto folder = OpenCarBenchScene("crumple-car-bench");
    const std::string path = std::string("GameReadyCars/") + kCars[state.range(0)];
    Destroy(Assets::Instantiate(path));  // the catalogue is read once, outside the loop
    Engine::Tick(1.0 / 60);
    for (auto _ : state) {
        GameObject* car = Assets::Instantiate(path);
        benchmark::DoNotOptimize(car);
        state.PauseTiming();
        Destroy(car);
        Engine::Tick(1.0 / 60);
        state.ResumeTiming();
    }
    state.SetLabel(kCars[state.range(0)]);
    Engine::Reset();
    Assets::Clear();
    PrefsStore::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildCarTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumple
