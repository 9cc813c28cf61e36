#pragma once
// Cameras. `Camera` is what the renderer looks through: a component whose object's
// transform places the eye (looking along its forward, +z). The main camera is the enabled
// camera tagged "MainCamera", else the enabled camera with the lowest depth.
#include <optional>

#include "platform/engine.h"
#include "platform/physics/ray.h"
#include "platform/render/matrix.h"

namespace crumple {

class Camera : public Component {
public:
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;             // cameras draw in ascending depth; the lowest is the base
    // Where on the screen it draws, in 0..1 of the width and height (x, y from bottom-left).
    float rectX = 0, rectY = 0, rectWidth = 1, rectHeight = 1;

    // The camera the game sees through; nullptr when there is none.
    static Camera* main();

    // Width over height of the camera's part of the screen.
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 projectionMatrix(float aspect) const;

    // Screen points are in pixels of Screen::width() x Screen::height(), origin bottom-left;
    // z is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport points are in 0..1 of the camera's rect.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace crumple
