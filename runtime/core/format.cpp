/*
 * Turns numbers into text and fills numbered placeholders such as {0} in a pattern.
 */
#include "platform/format.h"

#include <charconv>

namespace crumple {

std::string FormatArg(double v) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, v);
    // to_chars writes no terminating null, so the end comes from result.ptr. The text is the
    // shortest that reads back as the same double, whatever the locale.
    return std::string(text, result.ptr);
}

std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::size_t index = 0;
                auto digits = pattern.substr(i + 1, close - i - 1);
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The whole text between the braces must be a valid index. With two arguments,
                // "{0}" is replaced, while "{2}", "{}" and "{x}" are copied unchanged.
                if (ec == std::errc{} && end == digits.data() + digits.size() && !digits.empty() &&
                    index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace crumple
