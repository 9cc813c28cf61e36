/*
 * Builds a camera's view matrix from its transform and its projection from its lens fields, with
 * the aspect chosen by the caller.
 */
#include "runtime/render/camera_matrices.h"

#include "platform/engine/transform.h"

namespace crumple {

Matrix4x4 CameraMatrices::View(const Camera& camera) {
    const Transform& t = camera.transform();
    return Matrix4x4::View(t.position(), t.rotation());
}

Matrix4x4 CameraMatrices::Projection(const Camera& camera, float aspect) {
    return Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
}

}  // namespace crumple
