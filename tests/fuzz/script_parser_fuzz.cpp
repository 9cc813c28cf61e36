// libFuzzer target for the automation script parser (built by scripts/fuzz). Any input must
// give commands or a ScriptError naming a line of the input, and every command keeps what the
// runner relies on: its line inside the input, times of 0 or more, a finite value to store.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/automation/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace crumple;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    try {
        int previous = 0;
        for (const ScriptCommand& c : Script::Parse(text)) {
            if (c.line <= previous || c.line > lines) __builtin_trap();
            if (!(c.seconds >= 0)) __builtin_trap();
            if (c.kind == ScriptCommand::Kind::SetPref && !std::isfinite(c.floatValue)) __builtin_trap();
            previous = c.line;
        }
    } catch (const ScriptError& error) {
        if (error.line() < 1 || error.line() > lines) __builtin_trap();
    }
    return 0;
}
