/*
 * Scans the text once, gathering characters into a run that is flushed at each newline, recognised
 * bold tag and the end.
 */
#include "runtime/ui/text_runs.h"

namespace crumple {

std::vector<TextLine> SplitTextRuns(std::string_view text, bool richText, bool bold) {
    // Starting with one line means empty text still yields one empty line.
    std::vector<TextLine> lines(1);
    TextRun run{"", bold};
    auto flush = [&] {
        if (!run.text.empty()) lines.back().push_back(run);
        run.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (richText && text.substr(i, 3) == "<b>") {
            // Flushed before the switch, so text already gathered keeps its old weight.
            flush();
            run.bold = true;
            i += 3;
            continue;
        }
        if (richText && text.substr(i, 4) == "</b>") {
            flush();
            // Returns to the caller's base weight; nested tags are not counted.
            run.bold = bold;
            i += 4;
            continue;
        }
        run.text += text[i++];
    }
    flush();
    return lines;
}

}  // namespace crumple
