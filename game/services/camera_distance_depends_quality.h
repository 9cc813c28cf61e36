#pragma once
// The view distance by graphics quality: the camera on the same object draws up to
// `lowDistance` at the low level and `distance` at medium and high.
#include "platform/camera.h"
#include "platform/engine.h"

namespace crumple {

class CameraDistanceDependsQuality : public Component {
public:
    static void Describe(ComponentClass<CameraDistanceDependsQuality>& c);
    static inline CameraDistanceDependsQuality* Instance = nullptr;
    Ref<Camera> cam;
    float lowDistance = 2500;
    float distance = 10000;

    void Awake() override;
    void SetDistance();
};

}  // namespace crumple
