#pragma once
// Reading the record's JSON from outside: nesting is limited before the parser sees it (the
// record needs three levels; an input of 100,000 would exhaust the stack of whatever walks it),
// and error texts quote a short excerpt of the input, never all of it.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace crumple::save_tool {

inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kExcerptLength = 60;

// At most kExcerptLength characters of the text, "..." marking a cut.
std::string Excerpt(std::string_view text);

// Parses `text` (named `source` in messages); throws ToolError for nesting deeper than
// kMaxJsonDepth ("... at byte N, line L, column C") or for text that is not JSON.
nlohmann::ordered_json ParseRecordJson(std::string_view text, const std::string& source);

}  // namespace crumple::save_tool
