/*
 * Turns the text of a script into a list of commands without touching files or the game. Parse
 * cuts the source into lines, Words splits each line, and Command finds the verb in the table and
 * fills the fields its kind uses, with small helpers checking the numbers. Bad input throws a
 * ScriptError with its line number, so the first malformed line ends the parse and no partial list
 * comes back. Whether an object, scene or file exists is not checked here.
 */
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "app/automation/script.h"

namespace crumple {
namespace {

using Kind = ScriptCommand::Kind;

// The lookup in Command and the list in its error message both read this table. A verb added here
// needs its own case in Command's switch as well, or its arguments are neither counted nor stored.
const std::map<std::string, Kind, std::less<>>& Verbs() {
    static const std::map<std::string, Kind, std::less<>> verbs = {
        {"press", Kind::Press},           {"hold", Kind::Hold},
        {"wait", Kind::Wait},             {"wait-scene", Kind::WaitScene},
        {"wait-active", Kind::WaitActive}, {"wait-text", Kind::WaitText},
        {"expect-scene", Kind::ExpectScene}, {"expect-active", Kind::ExpectActive},
        {"expect-text", Kind::ExpectText}, {"expect-pref", Kind::ExpectPref},
        {"set-pref", Kind::SetPref},      {"log", Kind::Log},
        {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
        {"load-scene", Kind::LoadScene},  {"autopilot", Kind::Autopilot},
        {"teleport", Kind::Teleport},     {"view", Kind::View},
        {"expect-upright", Kind::ExpectUpright}, {"expect-near", Kind::ExpectNear},
        {"derby", Kind::Derby},           {"include", Kind::Include},
    };
    return verbs;
}

std::string VerbList() {
    std::string out;
    // The map is sorted by name, so the list comes out in alphabetical order.
    for (const auto& [name, kind] : Verbs()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

double Seconds(const std::string& word, int line, const char* what) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use, so the end is compared too: "5s" is
    // refused. "inf" does parse, and isfinite turns it away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0) {
        throw ScriptError(line, std::string(what) + " must be a number of seconds (0 or more), not \"" + word + "\"");
    }
    return value;
}

// A distance or a speed: a finite number, 0 or more.
float Amount(const std::string& word, int line, const char* what) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0 || value > 1e6) {
        throw ScriptError(line, std::string(what) + " must be a number from 0 to 1000000, not \"" + word + "\"");
    }
    return static_cast<float>(value);
}

// Takes one name up to each plus: "throttle+left" finds the plus at 8, reads "throttle", goes on
// from 9 and reads "left", after which no plus is left and the loop ends.
DriveControls Controls(const std::string& word, int line) {
    DriveControls c;
    std::size_t start = 0;
    // With <= and not <, an empty name is still looked at: "brake+" comes round once more at its
    // very end and is refused as an unknown control, as is an empty word.
    while (start <= word.size()) {
        std::size_t plus = word.find('+', start);
        std::string name = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (name == "throttle") c.throttle = 1;
        else if (name == "brake") c.brake = 1;
        else if (name == "left") c.steer -= 1;
        else if (name == "right") c.steer += 1;
        else if (name == "nitro") c.nitro = true;
        else if (name == "handbrake") c.handbrake = true;
        else throw ScriptError(line, "unknown control \"" + name + "\" (throttle, brake, left, right, nitro, handbrake, joined by +)");
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return c;
}

// The value as it will be stored; the runner stores exactly what was checked here.
void ReadValue(ScriptCommand& c) {
    const std::string& value = c.text;
    const char* end = value.data() + value.size();
    // A string takes any text as it is, the empty one included.
    if (c.prefType == "string") return;
    if (c.prefType == "int") {
        // Read wider than it is stored, so that 2147483648 parses and is then refused by the range
        // check instead of wrapping.
        long long v = 0;
        auto [p, ec] = std::from_chars(value.data(), end, v);
        if (ec != std::errc() || p != end || v < INT32_MIN || v > INT32_MAX) {
            throw ScriptError(c.line, "set-pref int \"" + value + "\" is not a whole number from -2147483648 to 2147483647");
        }
        c.intValue = static_cast<std::int32_t>(v);
        return;
    }
    if (c.prefType == "float") {
        double v = 0;
        auto [p, ec] = std::from_chars(value.data(), end, v);
        if (ec != std::errc() || p != end) throw ScriptError(c.line, "set-pref float \"" + value + "\" is not a number");
        // A float keeps a value exactly enough only inside its normal range: 1e-40 would be
        // stored as 9.99995e-41, and 1e39 as infinity.
        double size = std::fabs(v);
        // Zero is let through first, as it lies below the smallest normal float. The range test is
        // negated on purpose: NaN fails both comparisons, so it ends up refused, as infinity does.
        if (size != 0 && !(size >= std::numeric_limits<float>::min() && size <= std::numeric_limits<float>::max())) {
            throw ScriptError(c.line, "set-pref float \"" + value +
                                          "\" is outside a 32-bit float's range (0, or 1.2e-38 to 3.4e38 either side of 0)");
        }
        c.floatValue = static_cast<float>(v);
        return;
    }
    throw ScriptError(c.line, "set-pref type must be int, float or string, not \"" + c.prefType + "\"");
}

// The arguments a command takes: `required` words, then up to `optional` more.
void Count(const std::vector<std::string>& w, std::size_t required, std::size_t optional, int line, const char* usage) {
    // The first word is the verb, so the list must not be empty. The cases call this before they
    // index into the words: with one required and one optional, "wait-scene Menu" and "wait-scene
    // Menu 10" pass and a third argument throws.
    std::size_t args = w.size() - 1;
    if (args < required || args > required + optional) throw ScriptError(line, std::string("usage: ") + usage);
}

// Blanks off both ends.
std::string Trimmed(std::string_view text) {
    // The carriage return counts as a blank, so files with Windows line ends leave no stray
    // character.
    auto first = text.find_first_not_of(" \t\r"), last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

// `written` is the line as written up to the end of its last word (its comment left out).
ScriptCommand Command(const std::vector<std::string>& w, std::string_view written, int line) {
    auto verb = Verbs().find(w[0]);
    if (verb == Verbs().end()) throw ScriptError(line, "unknown command \"" + w[0] + "\" (commands: " + VerbList() + ")");
    ScriptCommand c;
    c.kind = verb->second;
    c.line = line;
    c.source = Trimmed(written);
    // Set for each kind; a command that is given a time of its own overwrites it below.
    c.seconds = Script::kDefaultTimeout;
    switch (c.kind) {
        case Kind::Press:
            Count(w, 1, 0, line, "press PATH");
            c.path = w[1];
            break;
        case Kind::Hold: {
            const char* usage = "hold CONTROLS SECONDS [until PATH | until-near PATH METRES]";
            Count(w, 2, 3, line, usage);
            // Counting the verb, a plain hold has three words, the until form five and until-near
            // six. Four words pass Count but fit neither form, so the next line refuses them.
            bool until = w.size() == 5 && w[3] == "until", near = w.size() == 6 && w[3] == "until-near";
            if (w.size() > 3 && !until && !near) throw ScriptError(line, std::string("usage: ") + usage);
            c.controls = Controls(w[1], line);
            c.seconds = Seconds(w[2], line, "hold time");
            if (w.size() > 3) c.path = w[4];
            if (near) {
                c.untilNear = true;
                c.number = Amount(w[5], line, "distance");
            }
            break;
        }
        case Kind::Wait:
            Count(w, 1, 0, line, "wait SECONDS");
            c.seconds = Seconds(w[1], line, "wait time");
            break;
        case Kind::WaitScene:
        case Kind::WaitActive:
            Count(w, 1, 1, line, c.kind == Kind::WaitScene ? "wait-scene NAME [TIMEOUT]" : "wait-active PATH [TIMEOUT]");
            c.path = w[1];
            if (w.size() > 2) c.seconds = Seconds(w[2], line, "timeout");
            break;
        case Kind::WaitText:
            Count(w, 2, 1, line, "wait-text PATH TEXT [TIMEOUT]");
            c.path = w[1];
            c.text = w[2];
            if (w.size() > 3) c.seconds = Seconds(w[3], line, "timeout");
            break;
        case Kind::ExpectScene:
            Count(w, 1, 0, line, "expect-scene NAME");
            c.path = w[1];
            break;
        case Kind::ExpectActive:
            Count(w, 2, 0, line, "expect-active PATH true|false");
            // Just the two exact words will do, so that a slip like "True" is not taken for false.
            if (w[2] != "true" && w[2] != "false") throw ScriptError(line, "expect-active takes true or false, not \"" + w[2] + "\"");
            c.path = w[1];
            c.active = w[2] == "true";
            break;
        case Kind::ExpectText:
            Count(w, 2, 0, line, "expect-text PATH TEXT");
            c.path = w[1];
            c.text = w[2];
            break;
        case Kind::ExpectPref:
            Count(w, 2, 0, line, "expect-pref KEY VALUE");
            c.path = w[1];
            c.text = w[2];
            break;
        case Kind::SetPref:
            Count(w, 3, 0, line, "set-pref KEY int|float|string VALUE");
            c.path = w[1];
            c.prefType = w[2];
            c.text = w[3];
            // Checked here so that a bad value stops the script before the game runs.
            ReadValue(c);
            break;
        // Takes no Count, so a bare "log" is allowed and has empty text. The three letters of the
        // verb are cut from the source: a line with log "a  b" keeps the quotes and both blanks.
        case Kind::Log:
            // The rest of the line as written (quotes and all), less the comment.
            c.text = Trimmed(std::string_view(c.source).substr(3));
            break;
        case Kind::Screenshot:
            Count(w, 1, 0, line, "screenshot FILE");
            c.path = w[1];
            break;
        case Kind::Quit:
            Count(w, 0, 0, line, "quit");
            break;
        case Kind::LoadScene:
            Count(w, 1, 0, line, "load-scene NAME");
            c.path = w[1];
            break;
        case Kind::Teleport:
            Count(w, 1, 1, line, "teleport PATH [KMH]");
            c.path = w[1];
            if (w.size() > 2) c.number = Amount(w[2], line, "teleport speed");
            break;
        case Kind::View:
            Count(w, 1, 0, line, "view PATH|off");
            c.path = w[1];
            break;
        case Kind::ExpectUpright:
            Count(w, 0, 0, line, "expect-upright");
            break;
        case Kind::ExpectNear:
            Count(w, 2, 0, line, "expect-near PATH METRES");
            c.path = w[1];
            c.number = Amount(w[2], line, "distance");
            break;
        case Kind::Include:
            Count(w, 1, 0, line, "include FILE");
            c.path = w[1];
            break;
        case Kind::Autopilot:
            Count(w, 1, 0, line, "autopilot on|off|PATH");
            c.path = w[1];
            break;
        case Kind::Derby:
            Count(w, 2, 0, line, "derby free ARENA | derby trial N");
            c.path = w[1];
            c.text = w[2];
            if (c.path == "trial") {
                // The number goes to intValue for the start of the trial, while the text stays as
                // written for the messages.
                auto [end, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), c.intValue);
                if (ec != std::errc() || end != c.text.data() + c.text.size() || c.intValue < 0) {
                    throw ScriptError(line, "a derby trial is a number from 0, not \"" + c.text + "\"");
                }
            } else if (c.path != "free") {
                throw ScriptError(line, "derby takes free ARENA or trial N, not \"" + c.path + "\"");
            }
            break;
    }
    return c;
}

}  // namespace

// A quote opens a group only at the start of a word, and a # begins a comment only there: x#1 is
// one plain word. A closing quote ends the word at once, so "a"b gives two words, a and b, and an
// empty pair of quotes gives an empty word.
std::vector<std::string> Script::Words(std::string_view line, int lineNumber, std::size_t* end) {
    std::vector<std::string> words;
    std::size_t i = 0;
    if (end) *end = 0;
    while (i < line.size()) {
        char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        if (ch == '#') break;
        std::string word;
        if (ch == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Just these two escapes are undone; any other backslash stays in the word. A
                // backslash before the last quote takes that quote as text, which leaves the group
                // unterminated.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) throw ScriptError(lineNumber, "unterminated quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
        // Moves on after a whole word only, so trailing blanks and the comment stay out.
        if (end) *end = i;
    }
    return words;
}

std::vector<ScriptCommand> Script::Parse(std::string_view source) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        std::string_view line = source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? source.size() : end + 1;
        // Blank and comment lines are counted too, so the numbers match what an editor shows. The
        // first line is 1.
        ++number;
        std::size_t written = 0;
        std::vector<std::string> words = Words(line, number, &written);
        if (words.empty()) continue;
        commands.push_back(Command(words, line.substr(0, written), number));
    }
    return commands;
}

}  // namespace crumple
