#pragma once
// A view into the scene: where it looks from is its object's transform; the renderer draws
// through the enabled cameras.
#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/ray.h"

namespace crumple {

class Camera : public Component {
public:
    static void Describe(ComponentClass<Camera>& c);  // the fields scene files set
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float aspect = 16.0f / 9.0f;  // width / height; the renderer keeps it up to date
    int cullingMask = ~0;         // layers drawn

    // The first enabled camera on an active object tagged "MainCamera"; null if none.
    static Camera* main();

    // (0,0) lower left to (1,1) upper right of the view; z is the distance in front.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace crumple
