#pragma once
// Start-up shared by the game and the tests that play it: data folder, log, store,
// services, scenes, and the first scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/script.h"

namespace crumple {

class DataFolderLock;

struct BootOptions {
    std::string dataDir;           // empty: $XDG_DATA_HOME/crumple or ~/.local/share/crumple
    std::string contentDir;        // the game's data/ folder; empty: found (see content_folder.h)
    bool headless = false;
    bool unattended = false;       // nobody can answer popups: consent counts for this run only
    std::optional<long> frames;    // stop after this many frames
    std::uint32_t seed = 0;        // 0: from the clock
    std::string logLevel = "info";
    std::string language;          // empty: from the environment
    bool offline = false;          // the device reports no network
    std::string script;            // an automation script to run (see docs/automation.md)
    int drawEvery = 1;             // a scripted window draws one frame in this many, unpaced when > 1
    bool scratchData = false;      // the data folder is thrown away after the run: the store
                                   // does not wait for the disk on each write
};

class GameBoot {
public:
    // Finds the content folder (ContentFolderError when there is none) and reads and checks
    // the script, if any, before anything opens: throws ScriptError for one that cannot be
    // read or parsed.
    explicit GameBoot(BootOptions options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // Takes the data folder (DataFolderError when another game has it), opens everything and
    // loads the "Loading" scene.
    void Start();
    // Runs frames until the frame limit or a quit request; returns the process exit code
    // (with a script: 0 when it ran through, 1 when a line failed or it never finished).
    int Run();
    // One frame with the given length (tests, headless runs).
    void Step(double seconds);

    // One frame at the game's frame rate: what each frame of a headless or scripted run
    // advances the clock by, and what a window paces its frames to.
    static double FrameLength();

    const std::string& dataDir() const { return dataDir_; }
    static std::string DefaultDataDir();

private:
    struct Backends;
    // Input, widgets, tweens and sound, put in the frame loop.
    void InstallPlaySystems();
    BootOptions options_;
    std::vector<ScriptCommand> script_;
    std::string dataDir_;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<DataFolderLock> lock_;
};

}  // namespace crumple
