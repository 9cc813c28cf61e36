/*
 * Brings the game up, drives its frame loop and takes it down again. The constructor settles the
 * folders and parses any script, so a bad path or script fails before the data folder is touched.
 * Start then locks that folder, opens the log, store and window, publishes the services and loads
 * the first scene; it has to come before Run. Run steps the engine until a quit is requested or
 * the frame limit is reached, and returns the exit code. The destructor withdraws the global
 * registrations that Start made.
 */
#include "app/boot/game_boot.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/automation/script_file.h"
#include "app/automation/script_runner.h"
#include "app/boot/content_folder.h"
#include "app/boot/data_folder_lock.h"
#include "build_info.h"
#include "game/scenes/game_scenes.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/game_services.h"
#include "platform/local_files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/services.h"
#include "runtime/audio/audio_system.h"
#include "runtime/core/device_settings.h"
#include "runtime/core/engine_loop.h"
#include "runtime/core/scene_runtime.h"
#include "runtime/input/help_overlay.h"
#include "runtime/input/input_system.h"
#include "runtime/render/graphics.h"
#include "runtime/render/ui_layer.h"
#include "runtime/services/file_remote_config.h"
#include "runtime/services/json_localization.h"
#include "runtime/services/jsonl_analytics.h"
#include "runtime/services/simulated_ads.h"
#include "runtime/services/local_attribution.h"
#include "runtime/ui/ui_draw.h"
#include "runtime/ui/ui_system.h"
#include "runtime/services/local_game_services.h"

namespace crumple {

namespace fs = std::filesystem;

// A map's generators prepare a slice a frame while it loads in a window: with the loading
// screen's own drawing a frame stays well under the 50 ms that reads as a stall.
constexpr double kWindowPrepareMs = 20;

// Owns the service objects, while Services and GameServices are handed raw pointers to them. Those
// pointers must be cleared before this struct is destroyed.
struct GameBoot::Backends {
    std::unique_ptr<FileRemoteConfig> remoteConfig;
    std::unique_ptr<JsonlAnalytics> analytics;
    std::unique_ptr<SimulatedAds> ads;
    std::unique_ptr<LocalAttribution> attribution;
    std::unique_ptr<JsonLocalization> localization;
    std::unique_ptr<LocalGameServices> gameServices;
};

std::string GameBoot::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME at /data the folder is
    // /data/crumple; with neither variable it falls under the current directory.
    if (xdg && *xdg) return (fs::path(xdg) / "crumple").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "crumple").string();
}

GameBoot::GameBoot(BootOptions options) : options_(std::move(options)), backends_(std::make_unique<Backends>()) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    options_.contentDir = ContentFolder::Resolve(options_.contentDir);
    if (!options_.script.empty()) script_ = LoadScriptFile(options_.script);
}

GameBoot::~GameBoot() {
    // The engine goes first, while the services, store and window its objects may use still exist.
    // Members are destroyed only after this body, so the backends outlive the pointers cleared
    // here and the folder lock is held until the store and log are closed.
    Engine::Reset();
    AudioSystem::Shutdown();  // before the window: SDL goes down in the order it came up
    Graphics::Close();
    Services::SetRemoteConfig(nullptr);
    Services::SetAnalytics(nullptr);
    Services::SetAds(nullptr);
    Services::SetAttribution(nullptr);
    Services::SetLocalization(nullptr);
    GameServices::Set(nullptr);
    PrefsStore::Close();
    LocalFiles::SetFolder("");
    Log::SetFile("");
}

void GameBoot::Start() {
    std::error_code ec;
    // Tested separately so that a plain file in the folder's place gets a message of its own.
    if (fs::exists(dataDir_, ec) && !fs::is_directory(dataDir_, ec)) {
        throw DataFolderError("the data folder " + dataDir_ + " is a file, not a folder");
    }
    fs::create_directories(dataDir_, ec);
    if (ec) throw DataFolderError("cannot create the data folder " + dataDir_ + ": " + ec.message());
    // Before anything in the folder is touched: the log, the store and the saves are one game's.
    lock_ = std::make_unique<DataFolderLock>(dataDir_);
    LogLevel level = LogLevel::Info;
    Log::ParseLevel(options_.logLevel, level);
    Log::SetLevel(level);
    Log::SetFile((fs::path(dataDir_) / "crumple.log").string());
    Log::Info(std::string("crumple ") + CRUMPLE_VERSION + " starting; data folder " + dataDir_ + ", content folder " +
              options_.contentDir);

    DeviceSettings& device = TheDevice();
    device.headless = options_.headless;
    device.unattended = options_.unattended;
    device.language = options_.language;
    // Every service runs embedded on this machine, so none of them is ever out of reach,
    // unless the game is played offline on purpose.
    device.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    device.offline = options_.offline;
    if (options_.offline) Log::Info("playing offline: the device reports no network");
    // Zero means no seed was chosen, so one is taken from the clock. The seed is logged either
    // way, which lets a run be repeated with the same one.
    std::uint32_t seed = options_.seed ? options_.seed
                                       : static_cast<std::uint32_t>(
                                             std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Log::Info("random seed " + std::to_string(seed));

    PrefsStore::Open((fs::path(dataDir_) / "prefs.db").string(),
                     options_.scratchData ? PrefsStore::Durability::Scratch : PrefsStore::Durability::Synced);
    LocalFiles::SetFolder(dataDir_);
    // The window reads its remembered size and settings from the store.
    Graphics::Open({.headless = options_.headless});
    Graphics::SetDrawEvery(options_.drawEvery);
    Assets::SetDataRoot(options_.contentDir);

    Backends& b = *backends_;
    b.remoteConfig = std::make_unique<FileRemoteConfig>(FileRemoteConfig::Options{
        (fs::path(options_.contentDir) / "remote_config.json").string(),
        (fs::path(dataDir_) / "remote_config.json").string(), FileRemoteConfig::Mode::Normal, 0});
    b.analytics = std::make_unique<JsonlAnalytics>((fs::path(dataDir_) / "analytics.jsonl").string());
    b.ads = std::make_unique<SimulatedAds>();
    b.attribution = std::make_unique<LocalAttribution>();
    b.localization = std::make_unique<JsonLocalization>((fs::path(options_.contentDir) / "localization").string());
    // Published before the first scene is loaded, so that its components can find them.
    Services::SetRemoteConfig(b.remoteConfig.get());
    Services::SetAnalytics(b.analytics.get());
    Services::SetAds(b.ads.get());
    Services::SetAttribution(b.attribution.get());
    Services::SetLocalization(b.localization.get());
    b.gameServices = std::make_unique<LocalGameServices>(LocalGameServices::AccountFolder(dataDir_));
    GameServices::Set(b.gameServices.get());

    InstallPlaySystems();
    // A budget in milliseconds makes the number of loading frames depend on the machine's speed,
    // so headless and scripted runs do not get this one.
    if (!options_.headless && options_.script.empty()) SceneRuntime::Get().SetPrepareBudget(kWindowPrepareMs);
    GameScenes::RegisterAll();
    SceneManager::LoadScene("Loading");
}

void GameBoot::InstallPlaySystems() {
    InputSystem::Install();
    UiSystem::Install();
    // Headless runs have no sound device; the mixer still keeps time so music moves on.
    AudioSystem::Install({(fs::path(options_.contentDir) / "sounds").string(), !options_.headless});
    static bool drawHooked = false;  // interface hooks outlive the engine and this boot
    // A second boot in the same process would otherwise add the hooks again and draw the interface
    // twice.
    if (!drawHooked) {
        drawHooked = true;
        UiLayer::AddHook(UiDraw::DrawCanvases);
        HelpOverlay::Install();
    }
    if (!options_.headless) InputSystem::OpenGamepads();
}

void GameBoot::Step(double seconds) {
    Graphics::BeginFrame();
    Engine::Tick(seconds);
}

double GameBoot::FrameLength() {
    // A target of zero or less means none was set and falls back to 60, about 16.7 ms a frame; a
    // target of 30 gives 33.3 ms.
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    return 1.0 / fps;
}

int GameBoot::Run() {
    std::unique_ptr<ScriptRunner> script;
    if (!options_.script.empty()) {
        // The parsed commands are moved out of script_, so a second call to Run would have none
        // left to carry out.
        script = std::make_unique<ScriptRunner>(std::move(script_), fs::path(options_.script).filename().string(),
                                                fs::path(dataDir_) / "screenshots", std::cout, std::cerr);
        // From here on the commands are carried out by the frame hook inside Step; the loop below
        // never calls the runner itself.
        script->Install();
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Without a limit the loop ends only on a quit request; a limit of 0 runs no frame at all.
    for (long frame = 0; !options_.frames || frame < *options_.frames; ++frame) {
        if (Application::quitRequested()) break;
        // Read anew each frame, because the game can change its target rate while running.
        double frameLength = FrameLength();
        // Headless and scripted frames advance the clock by a fixed step, so runs repeat
        // exactly however fast the machine draws; a window still paces them to real time.
        bool fixedClock = options_.headless || script;
        // Taken at the start of the frame, so dt spans the whole previous frame, its sleep
        // included. The first dt is close to zero.
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Step(fixedClock ? frameLength : dt);
        // Headless runs, and runs that draw only some of their frames, go as fast as the machine
        // allows.
        if (options_.headless || options_.drawEvery > 1) continue;
        // Counted from the frame's start, so the work done is part of the frame: 5 ms of work at
        // 60 frames a second leaves about 11.7 ms of sleep. If the frame ran over, sleep_until
        // returns at once.
        auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameLength));
        std::this_thread::sleep_until(next);
    }
    Log::Info("stopping in scene \"" + SceneManager::GetActiveScene().name() + "\"");
    if (!script) return 0;
    // A frame limit or a closed window can end the loop with commands still left, so the runner is
    // told before its exit code is read.
    script->ReportUnfinished();
    return script->exitCode();
}

}  // namespace crumple
