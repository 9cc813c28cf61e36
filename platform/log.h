#pragma once
// The engine's log: plain text lines to stderr and to crumple.log in the data folder.
#include <string>
#include <string_view>

namespace crumple {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Also append every line to this file (empty path: stderr only).
    static void SetFile(const std::string& path);
    // Parses "debug", "info", "warning", "error", "off"; false when the text is none of them.
    static bool ParseLevel(std::string_view text, LogLevel& out);

    // Tests read back what was logged.
    static void SetCapture(bool on);
    static std::string Captured();
    static void ClearCapture();
};

}  // namespace crumple
