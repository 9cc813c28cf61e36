/*
 * Keeps an icon on the screen where a target object is seen and writes the target's distance from
 * the player's current car. SetTarget stores the target and turns the icon on; after that each
 * LateUpdate reads the car and the main camera, lets PlaceIcon move the icon and rewrites the
 * text. While Target is empty, LateUpdate hides the icon.
 */
#include "game/modes/marker_canvas.h"

#include <algorithm>
#include <cmath>

#include "game/vehicle/car_container.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/render/screen.h"

namespace crumple {

void MarkerCanvas::Awake() {
    Instance = this;
    ShowIcon(false);
}

void MarkerCanvas::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MarkerCanvas::SetTarget(GameObject* newTarget) {
    ShowIcon(true);
    Target = newTarget;
}

void MarkerCanvas::ShowIcon(bool shown) {
    if (icon && icon->gameObject().activeSelf() != shown) icon->gameObject().SetActive(shown);
}

Vector2 MarkerCanvas::IconPosition(Vector3 viewport, bool behind, Vector2 iconSize, Vector2 screen) {
    float halfW = iconSize.x / 2, halfH = iconSize.y / 2;
    // The icon's centre stays half its width from either side: 100 pixels wide on a 1920-pixel
    // screen, it moves between 50 and 1870. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow, when the icon is wider than the screen.
    float x = std::clamp(viewport.x * screen.x, halfW, std::max(halfW, screen.x - halfW));
    float y = viewport.y * screen.y;
    y = (behind || y < 0) ? halfH : std::min(y, screen.y - halfH);
    return {x, y};
}

std::string MarkerCanvas::DistanceText(Vector3 from, Vector3 to) {
    // Rounds half away from zero: 25 units apart gives 12.5 and reads "13M".
    long half = std::lround(Vector3::Distance(from, to) / 2);
    return std::to_string(half) + "M";
}

void MarkerCanvas::LateUpdate() {
    GameObject* car = CarContainer::Instance ? CarContainer::Instance->currCar.get() : nullptr;
    if (!Target) {
        ShowIcon(false);
        return;
    }
    Camera* camera = Camera::main();
    if (!car || !camera) return;
    Vector3 carAt = car->transform().position();
    Vector3 targetAt = Target->transform().position();
    PlaceIcon(*camera, carAt, targetAt);
    if (distanceText) distanceText->text = DistanceText(carAt, targetAt);
}

void MarkerCanvas::PlaceIcon(const Camera& camera, Vector3 car, Vector3 target) {
    if (!icon) return;
    auto* rect = icon->GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    Vector3 viewport = camera.WorldToViewportPoint(target);
    Vector3 forward = camera.transform().forward();
    // Both tests must hold. A target between a chasing camera and the car is behind the car but
    // still has positive depth, so it keeps its true place on the screen.
    bool behind = Vector3::Dot(target - car, forward) < 0 && viewport.z < 0;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vector2 pixels = IconPosition(viewport, behind, rect->screenRect().size(), screen);
    // The icon hangs from the lower-left corner of the full-screen marker canvas, placed by
    // its centre (the clamping above keeps half of it from each edge).
    rect->anchorMin = rect->anchorMax = Vector2{0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = canvas->ScreenToCanvas(pixels);
}

void MarkerCanvas::Describe(ComponentClass<MarkerCanvas>& c) {
    c.Field("icon", &MarkerCanvas::icon).Field("distanceText", &MarkerCanvas::distanceText);
}

}  // namespace crumple
