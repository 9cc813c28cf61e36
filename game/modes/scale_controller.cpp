#include "game/modes/scale_controller.h"

#include "platform/engine/component_class.h"
#include "platform/render/screen.h"

namespace crumple {

void ScaleController::Start() { Fit(); }

void ScaleController::Update() {
    if (Screen::width() != lastWidth) Fit();
}

void ScaleController::Fit() {
    // A desktop window has no notch or rounded corners: its safe area is the whole screen.
    lastWidth = Screen::width();
    lastHeight = Screen::height();
    if (lastHeight <= 0) return;
    float aspect = static_cast<float>(lastWidth) / static_cast<float>(lastHeight);
    float scale = aspect >= screenSizeLimit ? expandedScale : normalScale;
    transform().localScale = {scale, scale, scale};
}

void ScaleController::Describe(ComponentClass<ScaleController>& c) {
    c.Field("normalScale", &ScaleController::normalScale)
        .Field("expandedScale", &ScaleController::expandedScale)
        .Field("screenSizeLimit", &ScaleController::screenSizeLimit);
}

}  // namespace crumple
