/*
 * Drives trials in a headless game and turns each pair of finish times, plain car and upgraded
 * car, into star limits that are printed, checked or saved. CalibrateTrials boots one game through
 * TrialDriver, leaves the loading scene, then walks the chosen maps and trials, calling Drive
 * twice for each trial. Drive sets the session fields, requests the map, waits for the mission
 * controller and hands it to the race loop, which steps the game until the trial ends. All drives
 * share that one game and its store, so Drive resets the random source and the upgrades each time.
 * Results gather in a JSON object that is merged into the limits file last.
 */
#include "app/calibrate/trial_calibration.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/automation/autopilot.h"
#include "app/boot/game_boot.h"
#include "game/modes/checkpoints_container.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

using K = GameConstants;
using Map = SessionData::LastMapChoosePosition;

// A map as the calibration needs it. The scene name is also the key in the limits file and the
// value matched by the maps option; trial ids run from 1 to count, both included.
struct MapTrials {
    const char* scene;
    Map list;
    int count;
};

// Maps are driven in this order. The scene text has to equal the active scene's name exactly,
// because Drive waits for that match before it looks for the trial.
constexpr MapTrials kMaps[] = {
    {"NEWFREEMODE", Map::Trials_CrashArena, K::NEWFREEMODETrialsCount},
    {"FREEMODE_INDUSTRIAL", Map::Trials_FREEMODE_INDUSTRIAL, K::FREEMODE_INDUSTRIALTrialsCount},
    {"City", Map::Trials_City, K::CityTrialsCount},
    {"CRASHARENA1", Map::Trials_CRASHARENA1, K::CRASHARENA1TrialsCount},
};

// Five fixed steps a frame (the most one frame takes): the physics and the race clock run as
// in play, the frame's other work a fifth as often.
constexpr double kFrame = 5.0 / 60.0;
constexpr double kLoadLimit = 60;    // game seconds for a map to load and prepare its trial
constexpr float kFinishSlack = 30;   // game seconds past three times the two-star limit
// Used both to boot the game and to reset the random source before each drive.
constexpr std::uint32_t kSeed = 7;

// Two decimals and a unit: 41.256 gives "41.26 s".
std::string SecondsText(float s) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << s << " s";
    return text.str();
}

// A data folder of its own, removed at the end: the calibration never touches a player's.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X characters in place, so the buffer must be writable and holds
        // the real folder name only after the call succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "crumple-calibrate-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // The error_code overload reports a failed removal through its argument instead of throwing,
    // which matters in a destructor: an exception leaving it would end the program.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Owns the game for the whole calibration and plays one trial at a time in it. IntoGame must
// succeed before the first Drive, since Drive depends on a scene loader that takes requests.
class TrialDriver {
public:
    explicit TrialDriver(const std::string& contentDir) {
        // Nobody is there to answer popups and the folder is thrown away afterwards, hence
        // unattended and scratchData. The log is off, leaving the printed report as the output.
        BootOptions boot;
        boot.dataDir = folder_.path();
        boot.contentDir = contentDir;
        boot.headless = true;
        boot.unattended = true;
        boot.seed = kSeed;
        boot.logLevel = "off";
        boot.scratchData = true;
        boot_ = std::make_unique<GameBoot>(boot);
        boot_->Start();
    }

    // Past the loading scene (into the garage, or the first run's trial): the scene loader
    // takes requests from then on.
    bool IntoGame() {
        // A scene loader that does not exist yet counts as not ready, so the wait goes on instead
        // of reading through a null pointer.
        return StepUntil([] {
            return SceneManager::GetActiveScene().name() != "Loading" && SceneLoader::Instance &&
                   !SceneLoader::Instance->Busy;
        }, kLoadLimit);
    }

    // Loads the map, starts the trial and races it with the autopilot. A result without a time
    // carries the reason in failure. time2 and time3 receive the map's own limits once the trial
    // is prepared; when loading fails before that, they keep the caller's values.
    TrialDrive Drive(const MapTrials& map, int id, bool upgraded, int& time2, int& time3) {
        // Each drive from the same seed, so it goes the same whichever drives came before.
        Random::InitState(kSeed);
        // The upgrade levels are written before the map is requested, and in both directions,
        // because the previous drive left its own levels in the shared store.
        SetUpgrades(upgraded);
        if (!StepUntil([] { return SceneLoader::Instance && !SceneLoader::Instance->Busy; }, kLoadLimit)) {
            return {std::nullopt, "the scene loader stayed busy"};
        }
        // These fields say which trial is wanted and are filled in before the load request that
        // follows.
        SessionData::Instance->StartMission = true;
        SessionData::Instance->LastMap = map.list;
        SessionData::Mission2Start = id;
        SceneLoader::Instance->LoadLevelByName(std::string(map.scene));
        Ref<MissionController> trial;
        bool prepared = StepUntil([&] {
            // Busy is tested first: the second drive of a pair asks for the same map and id as the
            // first, so the scene and id tests alone could accept the trial left from the drive
            // before.
            if (SceneLoader::Instance->Busy || SceneManager::GetActiveScene().name() != map.scene) return false;
            if (!MissionsContainer::Instance) return false;
            trial = MissionsContainer::Instance->CurrentMissionController;
            return trial && trial->MissionId == id;
        }, kLoadLimit);
        if (!prepared) return {std::nullopt, "the map did not prepare the trial"};
        time2 = trial->Mission_Time2;
        time3 = trial->Mission_Time3;
        // The mission is started before the autopilot is told to follow its waypoints.
        trial->StartMission();
        std::string error;
        if (!autopilot_.FollowWaypoints(error)) return {std::nullopt, "autopilot: " + error};
        auto raceStart = std::chrono::steady_clock::now();
        double gameAtStart = gameSeconds_;
        // The cap ends a drive that gets nowhere. With a two-star limit of 52 s it is 3 * 52 + 30
        // = 186 s on the race clock.
        TrialDrive drive = Race(trial, 3 * static_cast<float>(time2) + kFinishSlack);
        raceWall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - raceStart).count();
        raceGame_ += gameSeconds_ - gameAtStart;
        autopilot_.Off();
        return drive;
    }

    double gameSeconds() const { return gameSeconds_; }
    // The drives themselves, from the countdown to the finish, without the maps' loads.
    double raceGameSeconds() const { return raceGame_; }
    double raceWallSeconds() const { return raceWall_; }

private:
    // Advances the game by one frame. Game time is counted after scaling, so at a time scale of
    // 0.5 a frame adds half of kFrame.
    void Step() {
        boot_->Step(kFrame);
        gameSeconds_ += kFrame * Time::timeScale();
    }

    // Steps until the condition holds or the limit is used up. The limit counts unscaled frame
    // time, so a paused or slowed game still reaches it: 60 s is about 720 frames. The condition
    // is tested before each step and once more at the end, so the result of the last step counts
    // too.
    template <typename Pred>
    bool StepUntil(Pred done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Steps the trial to its end and judges how it ended. The trial is tested again after each
    // step, since a step can take it away. A wreck ends the drive at once, even on the frame in
    // which the mission stops.
    TrialDrive Race(const Ref<MissionController>& trial, float cap) {
        bool started = false;
        while (trial && trial->time < cap) {
            Step();
            autopilot_.Refresh();
            if (!trial) break;
            // The mission may not be in progress during the first frames. Without this flag the
            // loop would take that for the end and leave before the race began.
            if (trial->MissionInProgress()) started = true;
            CarHealth* health = CarContainer::Instance && CarContainer::Instance->currCar
                                    ? CarContainer::Instance->currCar->GetComponent<CarHealth>()
                                    : nullptr;
            if (health && health->IsCarWrecked()) return {std::nullopt, "wrecked" + Where(*trial)};
            if (started && !trial->MissionInProgress()) break;
        }
        if (!trial) return {std::nullopt, "the trial was gone"};
        // The index of the last checkpoint: with 12 in the container it is 11. A trial that
        // stopped or hit the cap with currCheckpoint below it is reported as unfinished.
        int last = trial->_checkPointsContainer ? trial->_checkPointsContainer->Count() - 1 : 0;
        if (trial->currCheckpoint < last) {
            return {std::nullopt, "not finished after " + SecondsText(trial->time) + Where(*trial)};
        }
        return {trial->time, ""};
    }

    // Adds to a failure how far the car came, as in "7 of 11 checkpoints passed", using the same
    // last index as the finish test.
    static std::string Where(const MissionController& trial) {
        int total = trial._checkPointsContainer ? trial._checkPointsContainer->Count() - 1 : 0;
        return " (" + std::to_string(trial.currCheckpoint) + " of " + std::to_string(total) +
               " checkpoints passed; the car stood at " + PositionText() + ")";
    }

    // Where the car stood, and what it stood against (the map's objects within a few metres).
    static std::string PositionText() {
        if (!CarContainer::Instance || !CarContainer::Instance->currCar) return "no car";
        GameObject& car = *CarContainer::Instance->currCar;
        Vector3 p = car.transform().position();
        std::ostringstream text;
        // An up vector with y below 0.3 means a tilt of more than about 73 degrees from upright.
        text << std::fixed << std::setprecision(0) << "[" << p.x << ", " << p.y << ", " << p.z << "]"
             << (car.transform().up().y < 0.3f ? ", on its side or roof" : "");
        if (VehicleController* v = car.GetComponent<VehicleController>()) {
            text << ", at " << v->speed() << " km/h" << (v->canControl ? "" : ", out of the driver's control")
                 << (v->engineRunning() ? "" : ", engine off");
        }
        std::vector<std::string> near;
        for (Collider* c : Physics::OverlapSphere(p, 4)) {
            GameObject& other = c->gameObject();
            // Triggers do not block a car, and the car's own colliders lie inside the sphere as
            // well, so both are left out. Each remaining name is listed once, however many
            // colliders share it.
            if (c->isTrigger || other.transform().IsChildOf(car.transform())) continue;
            if (std::find(near.begin(), near.end(), other.name) == near.end()) near.push_back(other.name);
        }
        for (std::size_t i = 0; i < near.size(); ++i) text << (i == 0 ? " by " : ", ") << near[i];
        return text.str();
    }

    // Sets the four upgrades of the player's current car to the top step or to 0. The car's name
    // is part of each key, so other cars' upgrades stay as they are.
    static void SetUpgrades(bool full) {
        std::string car = GameData::PlayerCar();
        for (std::string_view upgrade : {K::EngineUpgradeName, K::NitroUpgradeName, K::SteeringUpgradeName,
                                         K::DurabilityUpgradeName}) {
            PrefsStore::SetInt(Format(K::UpgradeInstalled, car, upgrade), full ? K::UpgradeTotalSteps : 0);
        }
    }

    // Declared before the game on purpose: members are destroyed in reverse order, so the game
    // closes before its data folder is removed.
    ScratchFolder folder_;
    std::unique_ptr<GameBoot> boot_;
    Autopilot autopilot_;
    double gameSeconds_ = 0;
    double raceGame_ = 0, raceWall_ = 0;
};

// The trial numbers to drive, in ascending order. An explicit list overrides the sample, and its
// duplicates or numbers beyond the map's count add nothing. With no list, a count of 12 and a
// sample of 5, the result is 1, 6 and 11.
std::vector<int> TrialsOf(const MapTrials& map, const CalibrationOptions& options) {
    std::vector<int> ids;
    for (int id = 1; id <= map.count; ++id) {
        bool listed = options.trials.empty() ||
                      std::find(options.trials.begin(), options.trials.end(), id) != options.trials.end();
        bool sampled = !options.trials.empty() || id == 1 || (id - 1) % options.sample == 0;
        if (listed && sampled) ids.push_back(id);
    }
    return ids;
}

bool Chosen(const MapTrials& map, const CalibrationOptions& options) {
    return options.maps.empty() ||
           std::find(options.maps.begin(), options.maps.end(), map.scene) != options.maps.end();
}

// Widened to double before rounding, so the JSON shows 41.26 and not the longer digits of the
// nearest float.
double Hundredths(float s) { return std::round(static_cast<double>(s) * 100) / 100; }

// Merges the new results into the file: trials not driven this time keep their entries. A missing
// file starts from an empty object. Existing keys keep their place and new ones go to the end, so
// adding trial 3 to 1 and 6 gives 1, 6, 3.
void WriteLimits(const std::string& file, const nlohmann::ordered_json& found, std::ostream& out) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    if (std::ifstream in(file); in) {
        try {
            all = nlohmann::ordered_json::parse(in);
        } catch (const nlohmann::json::exception& e) {
            out << file << ": not read (" << e.what() << "); written anew\n";
            all = nlohmann::ordered_json::object();
        }
    }
    for (const auto& [map, trials] : found.items()) {
        for (const auto& [id, limits] : trials.items()) all[map][id] = limits;
    }
    // One line a trial, so a new calibration diffs trial by trial.
    std::ofstream text(file);
    text << "{";
    // The separator is printed before each entry and turns into a comma after the first, so no
    // trailing comma appears, which JSON does not allow.
    const char* mapComma = "\n";
    for (const auto& [map, trials] : all.items()) {
        text << mapComma << " " << nlohmann::ordered_json(map).dump() << ": {";
        const char* trialComma = "\n";
        for (const auto& [id, limits] : trials.items()) {
            text << trialComma << "  " << nlohmann::ordered_json(id).dump() << ": " << limits.dump();
            trialComma = ",\n";
        }
        text << "\n }";
        mapComma = ",\n";
    }
    text << "\n}\n";
    out << "limits written to " << file << '\n';
}

}  // namespace

// Rounds up to whole seconds after adding the slack. A plain 41.3 s gives 51.56, so 52; an
// upgraded 35.2 s gives 39.72, so 40. With 40.1 s plain and 47 s upgraded the results are 51 and
// 53, and both limits become 53.
TrialLimits TrialLimits::From(float plainTime, float upgradedTime) {
    TrialLimits limits;
    limits.time2 = static_cast<int>(std::ceil(plainTime * 1.2f + 2));
    limits.time3 = static_cast<int>(std::ceil(upgradedTime * 1.1f + 1));
    // An upgraded run slower than the plain one (it took a corner too fast): three stars
    // then take what two do.
    limits.time2 = std::max(limits.time2, limits.time3);
    return limits;
}

int CalibrateTrials(const CalibrationOptions& options, std::ostream& out) {
    auto wallStart = std::chrono::steady_clock::now();
    TrialDriver driver(options.contentDir);
    if (!driver.IntoGame()) {
        out << "calibrate-trials: the game never left the loading scene\n";
        return 1;
    }
    // Past the first run's tutorial, whose trial is driven in a car of its own: the limits are
    // the player's starting car's.
    GameData::setIsPreTutorialStarted(true);
    GameData::setPreTutorialStep(1);
    int failed = 0, driven = 0;
    nlohmann::ordered_json found = nlohmann::ordered_json::object();
    for (const MapTrials& map : kMaps) {
        if (!Chosen(map, options)) continue;
        for (int id : TrialsOf(map, options)) {
            // Both drives fill the same two variables, as they run the same trial.
            int time2 = 0, time3 = 0;
            TrialDrive plain = driver.Drive(map, id, false, time2, time3);
            TrialDrive upgraded = driver.Drive(map, id, true, time2, time3);
            driven += 2;
            out << std::flush << map.scene << " trial " << id << ": ";
            // One missing time fails the whole trial, because the limits need both. If both drives
            // failed, only the plain car's reason is printed.
            if (!plain.time || !upgraded.time) {
                ++failed;
                out << (plain.time ? "the upgraded car: " + upgraded.failure : "the plain car: " + plain.failure)
                    << '\n';
                continue;
            }
            TrialLimits limits = TrialLimits::From(*plain.time, *upgraded.time);
            out << "plain " << SecondsText(*plain.time) << ", upgraded " << SecondsText(*upgraded.time) << "; limits "
                << time2 << " s and " << time3 << " s";
            std::string fault;
            if (*plain.time > static_cast<float>(time2)) fault = "the plain car is over Mission_Time2";
            else if (*upgraded.time > static_cast<float>(time3)) fault = "the upgraded car is over Mission_Time3";
            // Without the check option a time over the map's limit is no failure: the calibrated
            // limits are printed and recorded. With it, the trial counts as failed and stays out
            // of the results to be written.
            if (options.check && !fault.empty()) {
                ++failed;
                out << ": " << fault << " (calibrated: " << limits.time2 << " s and " << limits.time3 << " s)\n";
                continue;
            }
            out << (fault.empty() ? ": ok\n" : "; calibrated: " + std::to_string(limits.time2) + " s and " +
                                                   std::to_string(limits.time3) + " s\n");
            // A list of pairs that each begin with a string becomes a JSON object, and the ordered
            // type keeps the fields in this order.
            found[map.scene][std::to_string(id)] = {{"plain", Hundredths(*plain.time)},
                                                    {"upgraded", Hundredths(*upgraded.time)},
                                                    {"Mission_Time2", limits.time2},
                                                    {"Mission_Time3", limits.time3}};
        }
    }
    // Runs even when some trials failed; those are absent from the results, so their old entries
    // in the file survive.
    if (!options.write.empty()) WriteLimits(options.write, found, out);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The factor is game time over real time: 1200 s in 60 s prints as 20x. The tiny lower bound
    // avoids dividing by zero when no race was run.
    out << driven / 2 << " trials, " << driven << " drives, " << failed << " failed; "
        << std::fixed << std::setprecision(0) << driver.gameSeconds() << " s of game time in "
        << std::setprecision(1) << wall << " s (" << std::setprecision(0) << driver.gameSeconds() / wall
        << "x); racing " << driver.raceGameSeconds() << " s in " << std::setprecision(1) << driver.raceWallSeconds()
        << " s (" << std::setprecision(0) << driver.raceGameSeconds() / std::max(driver.raceWallSeconds(), 1e-9)
        << "x)\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace crumple
