#pragma once
#include <string>
#include <vector>

#include "platform/ui/graphic.h"

namespace crumple {

// A label. With richText, <b>...</b> marks bold runs; lines break at '\n' and, with wrap, at
// spaces where a line would pass the widget's width.
class Text : public Graphic {
public:
    static void Describe(ComponentClass<Text>& c);  // the fields scene files set
    enum class Alignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };
    std::string text;
    float fontSize = 24;
    Alignment alignment = Alignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool bold = false;
    bool wrap = false;
    bool richText = true;
    // The word id (with a pattern's arguments) the text was made from, and the text it gave.
    std::string wordId;
    std::vector<std::string> wordArgs;
    std::string wordText;

    Text() { raycastTarget = false; }
    // Sets the text of a word id (a pattern's `{0}`.. filled from args) in the current language.
    void SetWord(std::string id, std::vector<std::string> args = {});
    // After a change of language: every text of the loaded scenes made from a word id, and
    // still showing that word's text, is made again in the new language.
    static void RetranslateAll();
};

}  // namespace crumple
