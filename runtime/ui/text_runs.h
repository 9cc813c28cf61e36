#pragma once
// A label's text split for drawing: lines of runs, each run plain or bold.
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

struct TextRun {
    std::string text;
    bool bold = false;
};

using TextLine = std::vector<TextRun>;

// Splits at '\n'; with richText, <b> and </b> switch bold (other tags stay as written).
std::vector<TextLine> SplitTextRuns(std::string_view text, bool richText, bool bold);

}  // namespace crumple
