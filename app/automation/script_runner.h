#pragma once
// Runs a parsed script inside the game's frame loop: at the start of each frame it carries
// out commands until one has to wait (hold, wait, wait-*). Each command reports what it did
// on the output stream; the first failure ends the run with exit code 1 and a message on
// the error stream naming the line. When the script ends (or says quit) the game is asked
// to quit.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/autopilot.h"
#include "app/automation/script.h"
#include "platform/engine.h"

namespace crumple {

struct WorldAnswer;

class ScriptRunner {
public:
    // Screenshots go below screenshotDir (relative names only).
    ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, std::filesystem::path screenshotDir,
                 std::ostream& out, std::ostream& err);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Hooks the runner into the frame loop (after the input state is read).
    void Install();
    // One frame's worth of commands; the frame hook calls it.
    void Step();

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    // The run ended before the script did (a frame limit, a window closed).
    void ReportUnfinished();

private:
    struct Waiting {
        double startReal = 0;
        double startGame = 0;
    };
    // True when the command is done; false to be asked again next frame.
    bool Run(const ScriptCommand& c);
    bool RunWait(const ScriptCommand& c);
    void Press(const ScriptCommand& c);
    void ExpectActive(const ScriptCommand& c);
    void ExpectText(const ScriptCommand& c);
    void ExpectPref(const ScriptCommand& c);
    void SetPref(const ScriptCommand& c);
    void Screenshot(const ScriptCommand& c);
    void View(const ScriptCommand& c);
    void Answer(const ScriptCommand& c, const WorldAnswer& answer);
    void RunAutopilot(const ScriptCommand& c);
    void StartDerby(const ScriptCommand& c);
    // "FILE:LINE" of the command: the script's name, or the included file it came from.
    std::string Where(const ScriptCommand& c) const;
    void Say(const ScriptCommand& c, const std::string& what);
    void Fail(const ScriptCommand& c, const std::string& what);
    void Finish(int code);

    std::vector<ScriptCommand> commands_;
    std::string scriptName_;
    std::filesystem::path screenshotDir_;
    std::ostream& out_;
    std::ostream& err_;
    std::size_t next_ = 0;
    std::optional<Waiting> waiting_;
    Autopilot autopilot_;
    bool finished_ = false;
    int exitCode_ = 0;
    // The frame hook outlives the runner; it checks this before calling in.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Ref<GameObject>> hiddenCanvases_;  // by `view`, until `view off`
};

}  // namespace crumple
