#pragma once
// The root of a tree of widgets. Its area is the whole screen (Screen::width x height) in
// canvas units: the screen in pixels divided by a scale factor that keeps the reference resolution's layout readable on
// any aspect (between fitting the width and fitting the height, by matchWidthOrHeight).
// Canvases draw in sortingOrder (then creation order); later ones are on top.
//
// By convention the game tags the roots of scene UIs "canvas" so a scene change can hide them.
#include "platform/engine.h"
#include "platform/ui/rect.h"

namespace crumple {

class Canvas : public Component {
public:
    static void Describe(ComponentClass<Canvas>& c);  // the fields scene files set
    int sortingOrder = 0;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 fits the width, 1 the height

    float scaleFactor() const;
    Vector2 size() const;  // canvas units
    Vector2 ScreenToCanvas(Vector2 screenPixels) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
};

}  // namespace crumple
