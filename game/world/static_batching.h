#pragma once
// Merges the still scenery under its object into few meshes once what is under it has made
// its meshes (as the scene is prepared in the background, else at the start): one mesh per
// material in each square cell of `cellSize` metres of the ground plan, so the view still
// leaves out the cells it does not see, and a frame draws a few big meshes instead of
// thousands of small ones, and one mesh of all that casts shadows in each cell for the sun's
// shadow map. Colliders stay as they are.
//
// Left as they are: what is on or under a body, what is under a component that does
// something every frame (it may move what is under it), dented (dynamic) meshes and inactive
// objects. Movers that work by routines or tweens are not told apart: keep them out from
// under the batching object.
//
// Detail levels (LODGroup) are merged level by level: each cell shows its full-detail meshes
// while the camera is near enough for any of its pieces to be at full detail on its own, and
// the pieces' stand-ins beyond. What has no levels shows at every distance.
#include <vector>

#include "platform/bounds.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {

class StaticBatching : public Component {
public:
    static void Describe(ComponentClass<StaticBatching>& c);

    float cellSize = 120;

    int mergedRenderers() const { return merged_; }
    int batches() const { return static_cast<int>(batches_.size()); }
    // The cells that show their full detail now, of those that have detail levels.
    int detailedCells() const;

    void Prepare() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Cell {
        Bounds bounds{};
        bool started = false;
        // The farthest any of its pieces keeps its full detail, per unit of the view's
        // height at that distance (a piece's size over its level's screen height).
        float detailReach = 0;
        std::vector<Ref<MeshRenderer>> near, far;
        int shown = -1;  // 0 near, 1 far, -1 not yet
    };
    void Merge();
    void ShowCell(Cell& cell, int level);

    std::vector<Cell> cells_;
    std::vector<Ref<MeshRenderer>> batches_;
    int merged_ = 0;
    bool mergeDone_ = false;
};

}  // namespace crumple
