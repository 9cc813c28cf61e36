#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/render/screen.h"

namespace crumple {
namespace {

Vector2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending the two fits in log space keeps the blend even for wide and tall screens alike.
    Vector2 screen = ScreenPixels();
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(w + (h - w) * match);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    Vector2 screen = ScreenPixels();
    return {screen.x / s, screen.y / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
    float s = scaleFactor();
    return {p.x / s, p.y / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    float s = scaleFactor();
    return {p.x * s, p.y * s};
}

}  // namespace crumple
