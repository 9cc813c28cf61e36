#pragma once
// The automation language: one command a line, read whole before the game starts, so a
// malformed script fails before anything runs. See docs/automation.md.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/drive_input.h"

namespace crumple {

struct ScriptCommand {
    enum class Kind {
        Press, Hold, Wait, WaitScene, WaitActive, WaitText,
        ExpectScene, ExpectActive, ExpectText, ExpectPref, SetPref,
        Log, Screenshot, Quit, LoadScene, Autopilot,
        Teleport, View, ExpectUpright, ExpectNear, Derby, Include,
    };
    Kind kind = Kind::Log;
    int line = 0;
    std::string source;     // the line as written, for messages
    std::string file;       // the included script the line is in; empty in the script itself
    std::string path;       // object path (hold: the one it waits for; autopilot: on, off or the one to chase),
                            // scene name, pref key, screenshot or included file
    std::string text;       // expected text or value, log text
    std::string prefType;   // set-pref: int, float or string
    std::int32_t intValue = 0;  // set-pref int: the value as checked; derby trial: its index
    float floatValue = 0;       // set-pref float: the value as checked
    bool active = true;     // expect-active
    DriveControls controls; // hold
    double seconds = 0;     // hold, wait; timeout of the wait-* commands
    float number = 0;       // teleport: speed in km/h; expect-near, hold until-near: metres
    bool untilNear = false; // hold: lets go once the player's car is within `number` of `path`
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

class Script {
public:
    static constexpr double kDefaultTimeout = 30;
    // A script is a hand-written list of steps; anything bigger is not one.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // Throws ScriptError naming the first malformed line. An include line stays a command of
    // its own here: reading the script file (LoadScriptFile) puts the included commands there.
    static std::vector<ScriptCommand> Parse(std::string_view source);
    // Words of a line: blanks separate, double quotes group ("a b", with \" and \\), and a
    // word starting with # begins a comment. `end`, if given, receives where the last word
    // ends in the line. Throws on an unterminated quote.
    static std::vector<std::string> Words(std::string_view line, int lineNumber, std::size_t* end = nullptr);
};

}  // namespace crumple
