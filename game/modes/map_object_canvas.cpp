/*
 * Keeps an icon over the map panel at the place of the object it belongs to. Start settles the
 * target, the icon, its colour and its drawing order; LateUpdate then takes the target's world
 * position through the map camera to a viewport point, on to a screen pixel inside the panel, and
 * last to a canvas position. The icon is hidden while the map is closed, a needed piece is absent
 * or the target is outside the picture.
 */
#include "game/modes/map_object_canvas.h"

#include <cmath>

#include "game/modes/map_camera.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"

namespace crumple {

Color MapObjectCanvas::OutlineColor(MapObjectType type) {
    switch (type) {
        case MapObjectType::Player: return {0, 1, 0, 1};
        case MapObjectType::OtherPlayer: return {0, 0, 1, 1};
        case MapObjectType::Bonus: break;
    }
    // Bonus ends up here, as would a value outside the enum.
    return {1, 0.92156863f, 0.015686275f, 1};
}

int MapObjectCanvas::SortingOrder(MapObjectType type) {
    // The player's own icon stays on top of the others, the coin under everything.
    switch (type) {
        case MapObjectType::Player: return 2;
        case MapObjectType::OtherPlayer: return 1;
        case MapObjectType::Bonus: break;
    }
    return 0;
}

bool MapObjectCanvas::IconPosition(Vector3 viewport, const Rect& panel, Vector2& pixels) {
    // A z of 0 or less is not in front of the camera, though x and y may still fall within 0 to 1.
    // pixels is left untouched on failure.
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    // With a panel at x = 100 and 200 wide, a viewport x of 0.25 gives pixel 150.
    pixels = {panel.x + viewport.x * panel.width, panel.y + viewport.y * panel.height};
    return true;
}

float MapObjectCanvas::PulseScale(float seconds) {
    // Only the fraction of the second counts, so the pulse repeats each second: scale 1 at the
    // start, 1.2 at half a second and back to 1 without a jump.
    float phase = seconds - std::floor(seconds);
    return 1 + 0.2f * std::sin(phase * 180 * kDeg2Rad);
}

void MapObjectCanvas::Start() {
    // The object followed is the parent; without one the target is null and LateUpdate keeps the
    // icon hidden.
    target = transform().parent() ? &transform().parent()->gameObject() : nullptr;
    // References set in the scene win. The icon is settled first because the outline is looked up
    // on it.
    if (!icon && transform().childCount() > 0) icon = transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    if (!outline && icon) outline = icon->GetComponent<Image>();
    if (outline) outline->color = OutlineColor(mapObjectType);
    if (auto* canvas = GetComponent<Canvas>()) canvas->sortingOrder = sortingBase + SortingOrder(mapObjectType);
    SetIconImage(iconSprite);
    ShowIcon(false);
}

void MapObjectCanvas::SetIconImage(const std::string& sprite) {
    iconSprite = sprite;
    if (iconImage) iconImage->sprite = sprite;
}

void MapObjectCanvas::ShowIcon(bool shown) {
    if (icon && icon->gameObject().activeSelf() != shown) icon->gameObject().SetActive(shown);
}

void MapObjectCanvas::LateUpdate() {
    MapCamera* map = MapCamera::Instance;
    Camera* camera = map ? map->camera() : nullptr;
    Canvas* canvas = icon ? icon->canvas() : nullptr;
    if (!target || !camera || !map->view || !canvas || !map->gameObject().activeInHierarchy()) {
        ShowIcon(false);
        return;
    }
    Vector2 pixels;
    bool inView = IconPosition(camera->WorldToViewportPoint(target->transform().position()), map->view->screenRect(), pixels);
    ShowIcon(inView);
    if (!inView) return;
    // Anchoring to the parent's corner with a centred pivot makes anchoredPosition the icon's
    // middle, whatever layout the scene gave it.
    icon->SetAnchors({0, 0}, {0, 0});
    icon->pivot = {0.5f, 0.5f};
    icon->anchoredPosition = canvas->ScreenToCanvas(pixels);
    if (mapObjectType == MapObjectType::Player) {
        // Unscaled time keeps the pulse going while game time is slowed or stopped. It advances
        // only on frames where the icon is in view.
        pulseTime_ += Time::unscaledDeltaTime();
        float s = PulseScale(pulseTime_);
        icon->transform().localScale = {s, s, s};
    }
}

void MapObjectCanvas::Describe(ComponentClass<MapObjectCanvas>& c) {
    c.Field("icon", &MapObjectCanvas::icon)
        .Field("outline", &MapObjectCanvas::outline)
        .Field("iconImage", &MapObjectCanvas::iconImage)
        .Field("iconSprite", &MapObjectCanvas::iconSprite)
        .Enum("mapObjectType", &MapObjectCanvas::mapObjectType,
              {{"Player", MapObjectType::Player}, {"OtherPlayer", MapObjectType::OtherPlayer}, {"Bonus", MapObjectType::Bonus}})
        .Field("sortingBase", &MapObjectCanvas::sortingBase)
        .Operation("SetIconImage", &MapObjectCanvas::SetIconImage);
}

}  // namespace crumple
