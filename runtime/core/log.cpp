/*
 * Filters messages by level and writes them to stderr and, if one is open, to a log file. Every
 * setting sits in one function-local state reached through State(), so logging works even during
 * static initialisation. Capture is a separate sink that collects text in memory.
 */
#include "platform/log.h"
#include "platform/time_format.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace crumple {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    std::ofstream file;
    bool capture = false;
    std::string captured;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.capture) {
        // Capture comes ahead of the level test, so a debug message is recorded as "debug: text"
        // even when the level is Info and nothing is printed.
        state.captured.append(LevelName(level)).append(": ").append(text).append("\n");
    }
    // Needs the enumerators to rise in severity. A message sent at Off is dropped whatever the
    // level.
    if (level < state.level || level == LogLevel::Off) return;
    std::string line = "[" + std::string(LevelName(level)) + "] " + std::string(text);
    std::cerr << line << '\n';
    if (state.file.is_open()) {
        state.file << FormatUtc(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S") << ' ' << line << '\n';
        state.file.flush();
    }
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    if (state.file.is_open()) state.file.close();
    if (!path.empty()) {
        // Append mode keeps earlier runs' lines; an empty path only closes the file.
        state.file.open(path, std::ios::app);
        if (!state.file) std::cerr << "[warning] cannot open log file " << path << '\n';
    }
}

// Matches exactly, so "Info" fails; out changes only on success.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error,
                           LogLevel::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

void Log::SetCapture(bool on) { State().capture = on; }
std::string Log::Captured() { return State().captured; }
void Log::ClearCapture() { State().captured.clear(); }

}  // namespace crumple
