/*
 * Stores the chosen graphics level, applies it to the loaded scene and lights the matching button.
 * The stored level is what everything here reads back, so the page shows the right button whenever
 * it is enabled.
 */
#include "game/services/graphics_quality.h"

#include "game/progression/game_data.h"
#include "game/services/camera_distance_depends_quality.h"
#include "game/services/disable_if_graphic_lower_than.h"
#include "platform/engine/component_class.h"

namespace crumple {

void GraphicsQuality::OnEnable() { ShowChosen(); }

void GraphicsQuality::SetGraphicsQuality(int level) {
    // Stored first, because SetDistance, ApplyAll and ShowChosen each read the level from
    // GameData.
    GameData::setGraphicQuality(level);
    if (CameraDistanceDependsQuality::Instance) CameraDistanceDependsQuality::Instance->SetDistance();
    DisableIfGraphicLowerThan::ApplyAll();
    ShowChosen();
}

void GraphicsQuality::ShowChosen() {
    // The position is the level: 0 low, 1 medium, 2 high.
    Image* buttons[] = {LowButton.get(), MediumButton.get(), HighButton.get()};
    for (Image* button : buttons) {
        if (button) button->color = notChosenColor;
    }
    int level = GameData::GraphicQuality();
    // A stored level outside 0..2 leaves all three buttons unlit.
    if (level >= 0 && level < 3 && buttons[level]) buttons[level]->color = chosenColor;
}

void GraphicsQuality::Describe(ComponentClass<GraphicsQuality>& c) {
    c.Field("LowButton", &GraphicsQuality::LowButton)
        .Field("MediumButton", &GraphicsQuality::MediumButton)
        .Field("HighButton", &GraphicsQuality::HighButton)
        .Field("chosenColor", &GraphicsQuality::chosenColor)
        .Field("notChosenColor", &GraphicsQuality::notChosenColor)
        .Operation("SetGraphicsQuality", &GraphicsQuality::SetGraphicsQuality);
}

}  // namespace crumple
