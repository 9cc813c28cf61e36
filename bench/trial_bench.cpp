// What a running trial costs a frame: the whole game booted headless in a temporary data folder,
// through the garage onto the City with its trial 1 prepared, raced with a kept ghost replaying
// beside the car. The car stands at the start (the same physics in every frame measured).
//
// BM_TrialFrame steps whole frames, alternately with the trial's per-frame work (the
// controller's clock, stars and wrong-way check, the ghost's recording and replay) and with
// that work switched off, as free ride has it: trial_added_ms is the difference per frame.
// BM_TrialLogic calls only that per-frame work, once a frame's worth an iteration:
// trial_logic_ms is its cost alone, without the noise of the frames around it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/game_bench.h"
#include "game/modes/ghost_car.h"
#include "game/modes/ghost_run.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"
#include "platform/engine.h"
#include "platform/local_files.h"

namespace crumple {
namespace {

using bench::Milliseconds;

constexpr int kTrial = 1;
constexpr double kLimit = 60;  // game seconds for any one step of the way there

template <typename Pred>
bool StepUntil(GameBoot& game, Pred done, double seconds = kLimit) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) {
        if (done()) return true;
        game.Step(GameBoot::FrameLength());
    }
    return done();
}

// A kept best run of the trial: its start to its finish in 30 s, so the ghost replays.
void KeepGhost(const std::string& scene) {
    GhostRun run;
    run.car = "Ghost";
    run.time = 30;
    Vector3 from{240, 0.5f, -60}, to{240, 0.5f, -260};  // the City's trial 1
    for (int i = 0; i * GhostRun::kInterval <= run.time; ++i) {
        float f = i * GhostRun::kInterval / run.time;
        run.poses.push_back({from + (to - from) * f, Quaternion{}});
    }
    LocalFiles::Write(GhostCar::FileName(scene, kTrial), run.Serialize());
}

// The booted game on the City with its trial 1 racing; `ready()` is false (the reason given to
// the benchmark) when it never got there.
class RacingTrial {
public:
    explicit RacingTrial(benchmark::State& state) : run_(state, "crumple-trial-bench", true, "warning") {
        if (!run_.ready()) return;
        bench::StepFor(run_.game(), 1);  // the garage starts and clears the session's choices first
        KeepGhost("City");
        SessionData::Instance->StartMission = true;
        SessionData::Instance->LastMap = SessionData::LastMapChoosePosition::Trials_City;
        SessionData::Mission2Start = kTrial;
        if (!run_.OpenMap(state, "City")) return;
        std::string error = Race();
        if (!error.empty()) state.SkipWithError(error.c_str());
        ready_ = error.empty();
    }
    bool ready() const { return ready_; }
    GameBoot& game() { return run_.game(); }
    MissionController& trial() { return *trial_; }
    GhostCar& ghost() { return *GhostCar::Instance; }

private:
    std::string Race() {
        GameBoot& game = run_.game();
        bool prepared = StepUntil(game, [&] {
            if (SceneLoader::Instance->Busy || !MissionsContainer::Instance) return false;
            trial_ = MissionsContainer::Instance->CurrentMissionController;
            return trial_ && trial_->MissionId == kTrial;
        });
        if (!prepared) return "the City did not prepare its trial 1";
        trial_->StartMission();
        if (!StepUntil(game, [&] { return trial_->MissionInProgress(); })) return "the countdown never ended";
        if (!GhostCar::Instance) return "the map keeps no ghost";
        StepUntil(game, [] { return false; }, 1);  // the ghost is built on the first racing frame
        if (!GhostCar::Instance->IsReplaying()) return "the kept run is not replayed";
        return "";
    }

    bench::BenchGame run_;
    Ref<MissionController> trial_;
    bool ready_ = false;
};

void BM_TrialFrame(benchmark::State& state) {
    RacingTrial race(state);
    if (!race.ready()) return;
    MissionController& trial = race.trial();
    GhostCar& ghost = race.ghost();
    const double frame = GameBoot::FrameLength();
    double racing = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        race.game().Step(frame);
        auto t1 = std::chrono::steady_clock::now();
        trial.setEnabled(false);
        ghost.setEnabled(false);
        race.game().Step(frame);
        auto t2 = std::chrono::steady_clock::now();
        trial.setEnabled(true);
        ghost.setEnabled(true);
        racing += Milliseconds(t1 - t0);
        plain += Milliseconds(t2 - t1);
    }
    if (!trial.MissionInProgress()) return state.SkipWithError("the race ended while measured");
    auto perFrame = [&](double ms) { return benchmark::Counter(ms / static_cast<double>(state.iterations())); };
    state.counters["trial_frame_ms"] = perFrame(racing);
    state.counters["plain_frame_ms"] = perFrame(plain);
    state.counters["trial_added_ms"] = perFrame(racing - plain);
}
BENCHMARK(BM_TrialFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

void BM_TrialLogic(benchmark::State& state) {
    RacingTrial race(state);
    if (!race.ready()) return;
    MissionController& trial = race.trial();
    GhostCar& ghost = race.ghost();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        trial.FixedUpdate();  // one fixed step a frame at 60 frames a second
        trial.Update();
        ghost.Update();
    }
    double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    if (!trial.MissionInProgress()) return state.SkipWithError("the race ended while measured");
    state.counters["trial_logic_ms"] = benchmark::Counter(ms / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TrialLogic)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20000);

}  // namespace
}  // namespace crumple
