#pragma once
// Levels of detail of a car: each level is a set of renderers shown while the car's height
// on screen (a share of the screen's height) is at least the level's transition height.
// Below the last level's height the car is not drawn at all. Without a main camera the
// first level is shown.
#include <vector>

#include "platform/bounds.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {

struct LOD {
    float screenRelativeTransitionHeight = 0;
    std::vector<Ref<MeshRenderer>> renderers;
};

class LODGroup : public Component {
public:
    const std::vector<LOD>& GetLODs() const { return lods_; }
    void SetLODs(std::vector<LOD> lods);
    int lodCount() const { return static_cast<int>(lods_.size()); }
    // Box round every renderer of every level, in this object's local frame.
    void RecalculateBounds();
    const Bounds& localBounds() const { return bounds_; }
    // The level shown now; -1 when culled.
    int currentLod() const { return current_; }
    // The level a given screen-relative height selects.
    int LodForHeight(float relativeHeight) const;
    // The group's height on the main camera's screen, a share of the screen's height
    // (infinite without a camera).
    float RelativeHeight() const;

    void Start() override;
    void LateUpdate() override;

private:
    void Show(int level);

    std::vector<LOD> lods_;
    Bounds bounds_{};
    int current_ = -2;  // nothing applied yet
};

}  // namespace crumple
