/*
 * Measures the car's box against the main camera's view in LateUpdate and enables the renderers of
 * the matching level. RelativeHeight feeds LodForHeight, and Show runs only when the level differs
 * from current_. The box is computed in Start, so after a later SetLODs it needs a
 * RecalculateBounds call to take in the new renderers.
 */
#include "game/vehicle/lod_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera.h"

namespace crumple {

void LODGroup::SetLODs(std::vector<LOD> lods) {
    lods_ = std::move(lods);
    // LodForHeight does not return -2, so the comparison in LateUpdate is sure to differ.
    current_ = -2;  // apply the new sets at the next update
}

void LODGroup::RecalculateBounds() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    bool any = false;
    for (const LOD& lod : lods_) {
        for (const Ref<MeshRenderer>& r : lod.renderers) {
            if (!r) continue;
            Bounds b = r->bounds();
            for (int c = 0; c < 8; ++c) {
                // The bits of c pick the corner: 5 takes max x, min y and max z. All eight are
                // needed because a rotation can make any of them the extreme.
                Vector3 corner{c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
                               c & 4 ? b.max().z : b.min().z};
                Vector3 p = transform().InverseTransformPoint(corner);
                lo = Vector3::Min(lo, p);
                hi = Vector3::Max(hi, p);
                any = true;
            }
        }
    }
    bounds_ = any ? Bounds::FromMinMax(lo, hi) : Bounds{};
}

int LODGroup::LodForHeight(float relativeHeight) const {
    for (std::size_t i = 0; i < lods_.size(); ++i) {
        if (relativeHeight >= lods_[i].screenRelativeTransitionHeight) return static_cast<int>(i);
    }
    return -1;
}

void LODGroup::Start() { RecalculateBounds(); }

float LODGroup::RelativeHeight() const {
    Camera* cam = Camera::main();
    if (!cam) return std::numeric_limits<float>::infinity();
    Vector3 centre = transform().TransformPoint(bounds_.center);
    Vector3 extent = Vector3::Scale(bounds_.size(), transform().lossyScale());
    // The longest side is used, so turning the car on the spot does not change its level.
    float size = std::max({extent.x, extent.y, extent.z});
    float distance = Vector3::Distance(cam->transform().position(), centre);
    // The world height visible at that distance: 60 degrees at distance 10 gives about 11.5, so a
    // size of 2 yields about 0.17.
    float view = 2 * distance * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    return view > 1e-4f ? size / view : std::numeric_limits<float>::infinity();
}

void LODGroup::Show(int level) {
    // A renderer may sit in several levels; it is shown when the chosen level holds it.
    for (std::size_t i = 0; i < lods_.size(); ++i) {
        for (const Ref<MeshRenderer>& r : lods_[i].renderers) {
            if (r) r->setEnabled(false);
        }
    }
    if (level >= 0) {
        for (const Ref<MeshRenderer>& r : lods_[static_cast<std::size_t>(level)].renderers) {
            if (r) r->setEnabled(true);
        }
    }
    current_ = level;
}

void LODGroup::LateUpdate() {
    if (lods_.empty()) return;
    int level = LodForHeight(RelativeHeight());
    if (level != current_) Show(level);
}

}  // namespace crumple
