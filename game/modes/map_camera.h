#pragma once
// The camera of the map view: high above the player's car, looking straight down, drawing
// into the picture that the map view's panel shows. It starts switched off; the map view
// switches its object on and off, and the panel shows and hides with it.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class Camera;

class MapCamera : public Component {
public:
    static void Describe(ComponentClass<MapCamera>& c);
    static inline MapCamera* Instance = nullptr;

    // Scene-configured: the panel whose image shows the picture.
    Ref<RectTransform> view;
    float height = 300;   // metres above the car
    int pictureSize = 256;  // pixels along each side of the square picture

    // The camera on this object, drawing into the panel's picture.
    Camera* camera() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void ShowView(bool shown);
};

}  // namespace crumple
