#pragma once
// A view into the scene: where it looks from is its object's transform; the renderer draws
// through the enabled cameras.
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/ray.h"
#include "platform/render/texture.h"

namespace crumple {

class Camera : public Component {
public:
    static void Describe(ComponentClass<Camera>& c);  // the fields scene files set
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float aspect = 16.0f / 9.0f;  // width / height; the renderer keeps it up to date
    int cullingMask = ~0;         // layers drawn
    // When set, the camera draws into this picture once a frame (the map view) instead of
    // onto the screen; the view has the picture's size and aspect.
    std::shared_ptr<Texture> targetTexture;

    // The first enabled camera on an active object tagged "MainCamera"; null if none.
    static Camera* main();
    // The enabled cameras on active objects that draw into a picture, in the order enabled.
    static std::vector<Camera*> TextureCameras();

    void OnEnable() override;
    void OnDisable() override;

    // (0,0) lower left to (1,1) upper right of the view; z is the distance in front.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace crumple
