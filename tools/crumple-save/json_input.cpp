#include "json_input.h"

#include <optional>

#include "tool_error.h"

namespace crumple::save_tool {
namespace {

struct Position {
    std::size_t byte = 0, line = 1, column = 1;
};

// Where the first bracket past the depth limit opens, if one does. Brackets inside strings
// do not count; the parser checks everything else afterwards.
std::optional<Position> TooDeep(std::string_view text) {
    Position at;
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (; at.byte < text.size(); ++at.byte, ++at.column) {
        char c = text[at.byte];
        if (c == '\n') {
            ++at.line;
            at.column = 0;
        }
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return at;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Excerpt(std::string_view text) {
    if (text.size() <= kExcerptLength) return std::string(text);
    return std::string(text.substr(0, kExcerptLength - 3)) + "...";
}

nlohmann::ordered_json ParseRecordJson(std::string_view text, const std::string& source) {
    if (auto at = TooDeep(text)) {
        throw ToolError(source + " nests deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
                        std::to_string(at->byte) + " (line " + std::to_string(at->line) + ", column " +
                        std::to_string(at->column) + ")");
    }
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number past a double
        // The parser's message quotes the token it stopped at, which may be the whole input.
        std::string what = error.what();
        std::size_t open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open) {
            what = what.substr(0, open + 1) + Excerpt(std::string_view(what).substr(open + 1, close - open - 1)) + "'";
        }
        throw ToolError(source + " is not JSON: " + what);
    }
}

}  // namespace crumple::save_tool
