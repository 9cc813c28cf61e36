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
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's message ends with the last token it read, which may be the whole input.
        std::string what = error.what();
        std::size_t lastRead = what.find("; last read: '");
        if (lastRead != std::string::npos) {
            std::size_t start = lastRead + 14;
            std::size_t end = what.rfind('\'');
            std::string token = what.substr(start, end > start ? end - start : std::string::npos);
            what = what.substr(0, start) + Excerpt(token) + "'";
        }
        throw ToolError(source + " is not JSON: " + what);
    }
}

}  // namespace crumple::save_tool
