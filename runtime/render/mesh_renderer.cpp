/*
 * Finds a renderer's world-space box by carrying its mesh's local box through the transform, or
 * falls back to the object's position when there is no mesh.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/matrix.h"

namespace crumple {

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return {t.position(), {}};
    return WorldBounds(filter->sharedMesh->bounds(), Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()));
}

Bounds MeshRenderer::WorldBounds(const Bounds& local, const Matrix4x4& model) {
    // Starts inside out, so the first corner replaces both limits.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick max or min per axis: 5 gives max x, min y, max z.
        Vector3 corner{i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                       i & 4 ? local.max().z : local.min().z};
        Vector3 w = model.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace crumple
