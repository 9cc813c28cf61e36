#pragma once
// A car's middle detail level: between close up and its far stand-in, a car is drawn as a few
// meshes, its still pieces (body, panels, glass, lamps, trim, the seated driver) merged by
// material in the car's own frame, and its wheels as they are (they spin and steer). The merge
// is redone when a piece is dented, shown or hidden (a part that comes off, a window that
// breaks, a repair) or takes another look; a piece that moves against the car (a door swinging
// on its hinge) is left out of the merge and drawn by itself. At `belowHeight` of the screen's
// height and above, and in the LODGroup's far level, the car draws its pieces one by one as
// before. Works with the LODGroup on the same object; a headless run draws nothing, so it
// merges nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/render/matrix.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {

class LODGroup;

class MergedDetailLevel : public Component {
public:
    float belowHeight = 0.3f;  // share of the screen's height
    std::vector<Ref<GameObject>> apart;  // objects whose renderers are never merged (the wheels)

    bool showing() const { return showing_; }
    int mergedMeshes() const { return static_cast<int>(merged_.size()); }
    int merges() const { return merges_; }
    // Pieces drawn by themselves since they moved against the car.
    int piecesApart() const;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        const Material* material = nullptr;
        Matrix4x4 local;
        bool moved = false;
    };
    std::vector<MeshRenderer*> Candidates(const LODGroup& lod) const;
    // Whether the merge no longer shows the pieces as they are; marks those that moved.
    bool Stale(const std::vector<MeshRenderer*>& candidates);
    void Merge(const std::vector<MeshRenderer*>& candidates);
    void Show(bool merged);

    std::vector<Piece> pieces_;
    std::vector<Ref<MeshRenderer>> merged_;
    bool showing_ = false;
    int merges_ = 0;
};

}  // namespace crumple
