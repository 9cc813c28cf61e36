#pragma once
#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace crumple {

// A coloured, optionally textured rectangle, shown in part by its fill amount.
class Image : public Graphic {
public:
    static void Describe(ComponentClass<Image>& c);  // the fields scene files set
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    float fillAmount = 1;  // 0..1 of the image shown, along fillMethod
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: grows from the left (false: from the right). Vertical: from the bottom
    // (false: from the top). Radial: from twelve o'clock, clockwise (false: anticlockwise).
    bool fillFromStart = true;
    // A picture stretched over the rectangle, tinted by the colour (alpha included); the
    // pixels are sRGB colour. Without one the image is a shape of its colour.
    std::shared_ptr<Texture> texture;
    // The shape of an image without a texture: "circle" an ellipse, "rounded" a rectangle
    // with round corners, anything else a plain rectangle.
    std::string sprite;
};

}  // namespace crumple
