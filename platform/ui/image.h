#pragma once
#include <string>

#include "platform/ui/graphic.h"

namespace crumple {

// A coloured, optionally textured rectangle, shown in part by its fill amount.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    float fillAmount = 1;  // 0..1 of the image shown, along fillMethod
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: grows from the left (false: from the right). Vertical: from the bottom
    // (false: from the top). Radial: from twelve o'clock, clockwise (false: anticlockwise).
    bool fillFromStart = true;
    // A sprite name; "" draws a plain rectangle, "circle" an ellipse, "rounded" a rectangle
    // with round corners; other names are looked up by the renderer (a plain rectangle if none).
    std::string sprite;
};

}  // namespace crumple
