#pragma once
#include <string>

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

    Text() { raycastTarget = false; }
};

}  // namespace crumple
