#pragma once
// The matrices of a camera as the renderer uses them: the camera looks along its object's
// forward (+z); view space looks down -z as OpenGL expects.
#include "platform/camera.h"
#include "platform/render/matrix.h"

namespace crumple {

struct CameraMatrices {
    static Matrix4x4 View(const Camera& camera);
    static Matrix4x4 Projection(const Camera& camera, float aspect);
};

}  // namespace crumple
