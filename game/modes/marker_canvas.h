#pragma once
// The on-screen marker of the coin to fetch: an icon that follows the target on the screen
// (pinned to the bottom edge while it is behind the camera) and its distance from the car.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class Camera;

class MarkerCanvas : public Component {
public:
    static void Describe(ComponentClass<MarkerCanvas>& c);
    static inline MarkerCanvas* Instance = nullptr;

    // Scene-configured.
    Ref<Image> icon;
    Ref<Text> distanceText;

    Ref<GameObject> Target;

    void SetTarget(GameObject* newTarget);

    // Where the icon goes for a target at this viewport point (z: depth in front of the
    // camera), in screen pixels; behind: the target lies behind the camera.
    static Vector2 IconPosition(Vector3 viewport, bool behind, Vector2 iconSize, Vector2 screen);
    // Half the straight-line distance, rounded, followed by "M".
    static std::string DistanceText(Vector3 from, Vector3 to);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowIcon(bool shown);
    void PlaceIcon(const Camera& camera, Vector3 car, Vector3 target);
};

}  // namespace crumple
