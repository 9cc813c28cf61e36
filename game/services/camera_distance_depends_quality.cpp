/*
 * Sets the camera's far clip plane from the stored graphics level, once on waking and again
 * whenever SetDistance is called, as the quality buttons do after a change.
 */
#include "game/services/camera_distance_depends_quality.h"

#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"

namespace crumple {

void CameraDistanceDependsQuality::Awake() {
    // A camera assigned in the scene wins; otherwise the one on this object is used.
    if (!cam) cam = GetComponent<Camera>();
    SetDistance();
}

void CameraDistanceDependsQuality::SetDistance() {
    if (cam) cam->farClipPlane = GameData::GraphicQuality() == 0 ? lowDistance : distance;
}

void CameraDistanceDependsQuality::Describe(ComponentClass<CameraDistanceDependsQuality>& c) {
    c.Field("cam", &CameraDistanceDependsQuality::cam)
        .Field("lowDistance", &CameraDistanceDependsQuality::lowDistance)
        .Field("distance", &CameraDistanceDependsQuality::distance);
}

}  // namespace crumple
