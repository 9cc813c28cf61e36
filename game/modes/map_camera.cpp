#include "game/modes/map_camera.h"

#include <algorithm>
#include <memory>

#include "game/vehicle/car_container.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"

namespace crumple {

void MapCamera::Awake() {
    Instance = this;
    Camera* cam = camera();
    if (!cam) cam = gameObject().AddComponent<Camera>();
    int side = std::clamp(pictureSize, 16, 2048);
    cam->targetTexture = std::make_shared<Texture>(side, side, "MapView");
    if (view) {
        if (auto* image = view->GetComponent<Image>()) image->texture = cam->targetTexture;
    }
    // Switching off from Awake calls no OnDisable (nothing was enabled yet): hide the panel here.
    ShowView(false);
    gameObject().SetActive(false);
}

void MapCamera::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Camera* MapCamera::camera() const { return GetComponent<Camera>(); }

void MapCamera::OnEnable() { ShowView(true); }

void MapCamera::OnDisable() { ShowView(false); }

void MapCamera::ShowView(bool shown) {
    if (view && view->gameObject().activeSelf() != shown) view->gameObject().SetActive(shown);
}

void MapCamera::LateUpdate() {
    GameObject* car = CarContainer::PlayerCar();
    if (!car) return;
    // North stays up: the view turns with nothing, so the map reads like a map.
    transform().SetPositionAndRotation(car->transform().position() + Vector3{0, height, 0},
                                       Quaternion::Euler(90, 0, 0));
}

void MapCamera::Describe(ComponentClass<MapCamera>& c) {
    c.Field("view", &MapCamera::view).Field("height", &MapCamera::height).Field("pictureSize", &MapCamera::pictureSize);
}

}  // namespace crumple
