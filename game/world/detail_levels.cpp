/*
 * Collects the mesh renderers under the near and far objects and hands both lists to one LODGroup
 * on the root. The objects must have their renderers by then.
 */
#include "game/world/detail_levels.h"

#include "game/vehicle/lod_group.h"
#include "platform/render.h"

namespace crumple::world {
namespace {

void Collect(const std::vector<GameObject*>& objects, LOD& level) {
    for (GameObject* go : objects) {
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>()) level.renderers.emplace_back(r);
    }
}

}  // namespace

void DetailLevels::Attach(GameObject& root) const {
    LOD close{farBelowHeight, {}}, distant{0, {}};
    Collect(near, close);
    Collect(far, distant);
    root.AddComponent<LODGroup>()->SetLODs({close, distant});
}

}  // namespace crumple::world
