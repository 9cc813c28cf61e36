#pragma once
// Positional text templates: "{0}" is replaced by the first argument, "{1}" by the second...
// Arguments are texts or numbers (integers in decimal, floats in their shortest form).
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args);

inline std::string FormatArg(std::string_view s) { return std::string(s); }
inline std::string FormatArg(const char* s) { return s; }
inline std::string FormatArg(const std::string& s) { return s; }
template <std::integral T>
std::string FormatArg(T v) { return std::to_string(v); }
std::string FormatArg(double v);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPositional(pattern, {FormatArg(args)...});
}

}  // namespace crumple
