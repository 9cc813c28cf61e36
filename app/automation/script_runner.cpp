/*
 * Plays a script's commands against the running game from the engine's input hook. Step refreshes
 * the autopilot, then runs commands in order until one has to wait, so several quick ones can
 * share a frame. Run hands a command to its handler; a wait that isn't over returns false and is
 * asked again on the next frame, with its start times kept in waiting_. Handlers report through
 * Say or Fail, and Fail ends the script with exit code 1. ReportUnfinished covers a run that
 * stopped before the script did.
 */
#include "app/automation/script_runner.h"

#include <ostream>

#include "app/automation/contained_file.h"
#include "app/automation/script_checks.h"
#include "app/automation/script_world.h"
#include "game/modes/derby_start.h"
#include "game/progression/session_data.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/render/screen_capture.h"
#include "platform/render/texture.h"
#include "platform/ui.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

using Kind = ScriptCommand::Kind;

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

std::optional<std::string> ShownText(const std::string& path) {
    GameObject* go = GameObject::FindByPath(path);
    Text* text = go ? TextOf(*go) : nullptr;
    if (!text) return std::nullopt;
    return text->text;
}

// What a wait-* command is waiting for, and what is there instead.
bool Reached(const ScriptCommand& c, std::string& found) {
    // The text in found is filled in whether or not the wait is over, since RunWait puts it into
    // the timeout message.
    switch (c.kind) {
        case Kind::WaitScene:
            found = "scene " + Quote(ActiveScene());
            return ActiveScene() == c.path;
        case Kind::WaitActive: {
            GameObject* go = GameObject::FindByPath(c.path);
            found = !go ? "no such object" : go->activeInHierarchy() ? "active" : "inactive";
            return go && go->activeInHierarchy();
        }
        case Kind::WaitText: {
            auto text = ShownText(c.path);
            found = text ? "text " + Quote(*text) : "no text at that path";
            return text && *text == c.text;
        }
        default: return true;
    }
}

// Screenshots stay inside their folder: a relative name with no way up.
std::optional<std::filesystem::path> SafeScreenshotPath(const std::filesystem::path& dir, const std::string& name) {
    std::filesystem::path p(name);
    if (p.empty() || p.is_absolute() || p.has_root_name()) return std::nullopt;
    for (const auto& part : p) {
        // Any ".." is refused, even in "a/../b", which would end up inside the folder.
        if (part == "..") return std::nullopt;
    }
    // The ending is added, not swapped: "menu" becomes "menu.png" and "menu.jpg" becomes
    // "menu.jpg.png".
    if (p.extension() != ".png") p += ".png";
    return dir / p;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, std::filesystem::path screenshotDir,
                           std::ostream& out, std::ostream& err)
    : commands_(std::move(commands)), scriptName_(std::move(scriptName)), screenshotDir_(std::move(screenshotDir)),
      out_(out), err_(err) {}

// The hook from Install is not taken out of the engine's list here. It holds its own copy of
// alive_ and looks at it before it touches the runner, so a later frame does nothing.
ScriptRunner::~ScriptRunner() { *alive_ = false; }

void ScriptRunner::Install() {
    Engine::hooks().input.push_back([this, alive = alive_] {
        if (*alive) Step();
    });
}

void ScriptRunner::Step() {
    // Comes before the commands and on each step, so the car is still steered while a command
    // waits.
    autopilot_.Refresh();
    while (!finished_) {
        // An empty script is done on its first step, with exit code 0.
        if (next_ >= commands_.size()) {
            out_ << scriptName_ << ": done, " << commands_.size() << " commands" << std::endl;
            Finish(0);
            return;
        }
        const ScriptCommand& c = commands_[next_];
        // A failed command returns true as well; it is finished_ that ends the loop then. For a
        // command that is over, waiting_ is cleared so the next wait starts its own clock.
        if (!Run(c)) return;
        waiting_.reset();
        ++next_;
    }
}

bool ScriptRunner::Run(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Press: Press(c); return true;
        case Kind::Hold: case Kind::Wait: case Kind::WaitScene: case Kind::WaitActive: case Kind::WaitText:
            return RunWait(c);
        case Kind::ExpectScene:
            if (ActiveScene() != c.path) Fail(c, "the scene is " + Quote(ActiveScene()));
            else Say(c, "scene is " + Quote(c.path));
            return true;
        case Kind::ExpectActive: ExpectActive(c); return true;
        case Kind::ExpectText: ExpectText(c); return true;
        case Kind::ExpectPref: ExpectPref(c); return true;
        case Kind::SetPref: SetPref(c); return true;
        case Kind::Log: out_ << Where(c) << ": " << c.text << std::endl; return true;
        case Kind::Screenshot: Screenshot(c); return true;
        case Kind::LoadScene:
            // Straight to the scene manager: for maps that no menu reaches yet.
            if (!SceneManager::LoadSceneAsync(c.path)) Fail(c, "no scene " + Quote(c.path) + " or a load is under way");
            else Say(c, "loading " + Quote(c.path));
            return true;
        case Kind::Teleport: Answer(c, TeleportPlayerCar(c.path, c.number)); return true;
        case Kind::View: View(c); return true;
        case Kind::ExpectUpright: Answer(c, PlayerCarUpright()); return true;
        case Kind::ExpectNear: Answer(c, PlayerCarNear(c.path, c.number)); return true;
        case Kind::Autopilot: RunAutopilot(c); return true;
        case Kind::Derby: StartDerby(c); return true;
        // LoadScriptFile replaces include lines with the commands they stand for, so one gets here
        // only if the list came straight from Script::Parse.
        case Kind::Include: Fail(c, "an include is taken in when the script file is read"); return true;
        case Kind::Quit:
            Say(c, "quit");
            Finish(0);
            return true;
    }
    return true;
}

bool ScriptRunner::RunWait(const ScriptCommand& c) {
    // A hold is measured in game time, the other waits in real time, so a paused game stops a
    // hold's count but not theirs.
    double real = Time::realtimeSinceStartup(), game = Time::time();
    if (!waiting_) {
        waiting_ = Waiting{real, game};
        // The controls are set once, on the first call, and stay set over the frames that follow.
        // Each way out of a hold therefore has to clear them.
        if (c.kind == Kind::Hold) DriveInput::SetScripted(c.controls);
    }
    double waited = real - waiting_->startReal;
    if (c.kind == Kind::Hold) {
        double held = game - waiting_->startGame;
        // For until-near the path names what the car must come close to, so whether that object is
        // active doesn't matter.
        GameObject* until = c.path.empty() || c.untilNear ? nullptr : GameObject::FindByPath(c.path);
        if (until && until->activeInHierarchy()) {
            DriveInput::ClearScripted();
            Say(c, "held for " + std::to_string(held).substr(0, 5) + " s of game time, until it was active");
            return true;
        }
        if (c.untilNear && PlayerCarNear(c.path, c.number).ok) {
            DriveInput::ClearScripted();
            Say(c, "held for " + std::to_string(held).substr(0, 5) + " s of game time, until the car was near");
            return true;
        }
        // The small margin absorbs rounding in the summed frame times. Running out of time is no
        // failure, even if the object never showed or the car never came near; the message tells
        // which it was.
        if (held + 1e-6 >= c.seconds) {
            DriveInput::ClearScripted();
            Say(c, "held for " + std::to_string(c.seconds).substr(0, 5) + " s of game time" +
                       (c.path.empty() ? "" : c.untilNear ? "; the car did not come near" : "; the object did not show"));
            return true;
        }
        // A paused game never lets a hold end; give up after the usual timeout on top.
        if (waited > c.seconds + Script::kDefaultTimeout) {
            // A hold of 2 seconds gets here after more than 32 real seconds.
            DriveInput::ClearScripted();
            Fail(c, "game time stood still (paused?) for " + std::to_string(static_cast<int>(waited)) + " s");
            return true;
        }
        return false;
    }
    if (c.kind == Kind::Wait) {
        if (waited + 1e-6 < c.seconds) return false;
        Say(c, "waited");
        return true;
    }
    std::string found;
    // Looked at before the timeout, so a timeout of 0 still gets one check: it passes if the state
    // is already there and fails in the same frame if not.
    if (Reached(c, found)) {
        Say(c, "after " + std::to_string(waited).substr(0, 5) + " s");
        return true;
    }
    if (waited < c.seconds) return false;
    Fail(c, "timed out after " + std::to_string(static_cast<int>(c.seconds)) + " s; found " + found);
    return true;
}

void ScriptRunner::Press(const ScriptCommand& c) {
    GameObject* go = GameObject::FindByPath(c.path);
    if (!go) return Fail(c, "no object at that path");
    if (!go->activeInHierarchy()) return Fail(c, "the object is inactive");
    // The button goes first: an object with both a button and a toggle is pressed as a button.
    if (Button* button = go->GetComponent<Button>()) {
        if (!button->interactable) return Fail(c, "the button is not interactable");
        if (!button->Press()) return Fail(c, "the button did not take the press");
        return Say(c, "pressed");
    }
    if (Toggle* toggle = go->GetComponent<Toggle>()) {
        if (!toggle->interactable) return Fail(c, "the toggle is not interactable");
        toggle->Press();
        // Read after the press, so the message gives the state it led to.
        return Say(c, std::string("toggled ") + (toggle->isOn() ? "on" : "off"));
    }
    Fail(c, "the object has no button or toggle");
}

void ScriptRunner::StartDerby(const ScriptCommand& c) {
    bool trial = c.path == "trial";
    bool started = trial ? DerbyStart::Trial(c.intValue) : DerbyStart::FreeDerby(c.text);
    if (!started) {
        // The start gives a bare false, so the message names the possible causes together.
        Fail(c, trial ? "no derby trial " + c.text + ", no fuel, or no scene loader" : "no scene loader");
        return;
    }
    Say(c, "loading " + Quote(SessionData::LegacyMapName) + (trial ? " for derby trial " + c.text : " for a free derby"));
}

void ScriptRunner::RunAutopilot(const ScriptCommand& c) {
    // The words on and off are taken before any path, so an object by either name can't be chased.
    if (c.path == "off") return Say(c, autopilot_.Off());
    std::string error;
    auto done = c.path == "on" ? autopilot_.FollowWaypoints(error) : autopilot_.Chase(c.path, error);
    if (!done) return Fail(c, error);
    Say(c, *done);
}

void ScriptRunner::ExpectActive(const ScriptCommand& c) {
    GameObject* go = GameObject::FindByPath(c.path);
    if (!go) return Fail(c, "no object at that path");
    bool active = go->activeInHierarchy();
    if (active != c.active) return Fail(c, std::string("the object is ") + (active ? "active" : "inactive"));
    Say(c, active ? "active" : "inactive");
}

void ScriptRunner::ExpectText(const ScriptCommand& c) {
    auto text = ShownText(c.path);
    // ShownText gives nothing both for a missing object and for one without text; the second
    // lookup tells them apart.
    if (!text) return Fail(c, GameObject::FindByPath(c.path) ? "the object shows no text" : "no object at that path");
    if (*text != c.text) return Fail(c, "found " + Quote(*text));
    Say(c, "text is " + Quote(c.text));
}

void ScriptRunner::ExpectPref(const ScriptCommand& c) {
    auto stored = StoredPrefText(c.path);
    if (!stored) return Fail(c, "nothing is stored under that key");
    if (!PrefMatches(c.path, *stored, c.text)) return Fail(c, "found " + Quote(*stored));
    Say(c, "stored " + Quote(*stored));
}

void ScriptRunner::SetPref(const ScriptCommand& c) {
    // The parser has already filled intValue or floatValue and refused other types, so the last
    // branch is left for strings.
    bool stored = c.prefType == "int"     ? PrefsStore::SetInt(c.path, c.intValue)
                  : c.prefType == "float" ? PrefsStore::SetFloat(c.path, c.floatValue)
                                          : PrefsStore::SetString(c.path, c.text);
    if (!stored) return Fail(c, "the store did not take the value (see the log)");
    Say(c, "stored");
}

void ScriptRunner::Screenshot(const ScriptCommand& c) {
    auto path = SafeScreenshotPath(screenshotDir_, c.path);
    if (!path) return Fail(c, "screenshot names must be relative and stay in " + screenshotDir_.string());
    std::string error;
    // A run without a picture (headless) still goes on: the script is the same in both.
    std::shared_ptr<Texture> picture = ScreenCapture::CaptureScreenshotAsTexture(&error);
    if (!picture) return Say(c, "no screenshot: " + error);
    // The path was built as folder plus name, and the writer wants the two apart: "shots/a/b.png"
    // against "shots" gives "a/b.png" again.
    if (auto refused = WriteContainedFile(screenshotDir_, path->lexically_relative(screenshotDir_), picture->PngBytes())) {
        return Fail(c, *refused);
    }
    Say(c, "saved " + path->string());
}

void ScriptRunner::View(const ScriptCommand& c) {
    Camera* camera = Camera::main();
    if (!camera) return Fail(c, "the scene has no main camera");
    FollowCamera* chase = camera->GetComponent<FollowCamera>();
    if (c.path == "off") {
        if (chase) chase->setEnabled(true);
        for (Ref<GameObject>& canvas : hiddenCanvases_) {
            // A canvas may have gone since it was hidden, with its scene for example.
            if (canvas) canvas->SetActive(true);
        }
        hiddenCanvases_.clear();
        return Say(c, "the chase camera and the play screen are back");
    }
    // Looked up before anything is hidden, so a wrong path leaves the view as it was.
    GameObject* at = GameObject::FindByPath(c.path);
    if (!at) return Fail(c, "no object at that path");
    // A still picture of the place: the chase camera would pull the view back to the car,
    // and the play screen would cover half of it.
    if (chase) chase->setEnabled(false);
    for (GameObject* canvas : GameObject::FindGameObjectsWithTag("canvas")) {
        // Canvases that were already inactive are not remembered, so "view off" won't show what
        // the game itself had hidden. A second view in a row also finds the first one's canvases
        // inactive and doesn't list them twice.
        if (!canvas->activeSelf()) continue;
        canvas->SetActive(false);
        hiddenCanvases_.emplace_back(canvas);
    }
    camera->transform().SetPositionAndRotation(at->transform().position(), at->transform().rotation());
    Say(c, "the camera is at " + c.path);
}

void ScriptRunner::Answer(const ScriptCommand& c, const WorldAnswer& answer) {
    if (answer.ok) Say(c, answer.what);
    else Fail(c, answer.what);
}

std::string ScriptRunner::Where(const ScriptCommand& c) const {
    // A line from an included file is named by that file, since its number counts there.
    return (c.file.empty() ? scriptName_ : c.file) + ":" + std::to_string(c.line);
}

void ScriptRunner::Say(const ScriptCommand& c, const std::string& what) {
    out_ << Where(c) << ": " << c.source << " -> " << what
         << std::endl;
}

// Doesn't throw or leave the caller: a handler must return after it, or it would go on and report
// a second result.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
    err_ << Where(c) << ": failed: " << c.source << ": "
         << what << std::endl;
    Finish(1);
}

void ScriptRunner::Finish(int code) {
    // The first result stands, so a later call can't turn a failure into a success. The scripted
    // controls are cleared below because the script may end in the middle of a hold.
    if (finished_) return;
    finished_ = true;
    exitCode_ = code;
    DriveInput::ClearScripted();
    Application::Quit();
}

void ScriptRunner::ReportUnfinished() {
    if (finished_) return;
    std::string where = next_ < commands_.size() ? Where(commands_[next_]) : scriptName_ + ":0";
    err_ << where << ": failed: the run ended before the script did" << std::endl;
    finished_ = true;
    exitCode_ = 1;
}

}  // namespace crumple
