// A headless derby of eight cars, as `crumple --headless` plays it: the whole game booted in a
// temporary data folder, through the loader and the garage onto a derby arena, the fight
// started with seven bots and the player's car on the autopilot chasing them, then timed frame
// by frame with every piece of it running: the bots' AI, the damage and dents of every hit,
// parts swinging and tearing off, barrels going off, the derby's count and clock. So that the
// fight lasts however long the benchmark runs, no car is ever wrecked (hit points still fall
// to nothing). realtime_ratio is seconds of play per second of the clock on the wall.
#include <benchmark/benchmark.h>

#include <string>

#include "app/automation/autopilot.h"
#include "bench/game_bench.h"
#include "game/modes/derby_bots_container.h"
#include "game/modes/start_derby_panel.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/engine.h"

namespace crumple {
namespace {

using bench::StepFor;
using bench::StepUntilScene;

constexpr const char* kArena = "DerbyIndustrial";
constexpr int kBots = 7;

void KeepEveryCar() {
    for (CarHealth* car : FindObjectsOfType<CarHealth>()) car->EnableWreck = false;
}

// The autopilot goes after the bot with the most hit points left.
void ChaseABot(Autopilot& autopilot) {
    const CarHealth* best = nullptr;
    for (const Ref<CarHealth>& bot : DerbyBotsContainer::Instance->bots()) {
        if (bot && (!best || bot->CarHp() > best->CarHp())) best = bot.get();
    }
    std::string error;
    if (best) autopilot.Chase("DerbyBots/" + best->gameObject().name, error);
}

void Fight(benchmark::State& state, GameBoot& game) {
    StepFor(game, 1);
    SessionData::Instance->IsDerbyMode = true;
    if (!SceneManager::LoadSceneAsync(kArena) || !StepUntilScene(game, kArena, 60)) {
        return state.SkipWithError("the derby arena never opened");
    }
    StepFor(game, 1);
    if (!DerbyBotsContainer::Instance || !StartDerbyPanel::Instance) return state.SkipWithError("no derby on the arena");
    DerbyBotsContainer::Instance->BotsCount = kBots;
    StartDerbyPanel::Instance->StartDerby();
    StepFor(game, 0.2);
    if (static_cast<int>(DerbyBotsContainer::Instance->bots().size()) != kBots) {
        return state.SkipWithError("the arena did not take seven bots");
    }
    KeepEveryCar();
    Autopilot autopilot;
    ChaseABot(autopilot);
    StepFor(game, 2);  // the cars set off
    const double frame = GameBoot::FrameLength();
    long frames = 0;
    for (auto _ : state) {
        game.Step(frame);
        if (++frames % 90 == 0) ChaseABot(autopilot);
    }
    state.counters["realtime_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frame, benchmark::Counter::kIsRate);
    state.counters["cars"] = static_cast<double>(FindObjectsOfType<CarHealth>().size());
}

void BM_HeadlessDerby(benchmark::State& state) {
    bench::BenchGame run(state, "crumple-derby-bench", true, "warning");
    if (run.ready()) Fight(state, run.game());
}
BENCHMARK(BM_HeadlessDerby)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(5);

}  // namespace
}  // namespace crumple
