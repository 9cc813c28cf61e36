#pragma once
#include <string>

#include "platform/engine.h"

namespace crumple {

class Text : public Component {
public:
    enum class Alignment { Left, Center, Right };
    std::string text;
    float fontSize = 24;
    Color color = Color::white();
    Alignment alignment = Alignment::Center;
};

}  // namespace crumple
