#include "game/world/static_batching.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "game/vehicle/lod_group.h"
#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/render/matrix.h"

namespace crumple {
namespace {

// Which level of detail a renderer belongs to: -1 none (always shown), 0 full, 1 stand-in.
struct Level {
    int level = -1;
    // The height of the view, in world units, up to which the full level is shown.
    float reach = 0;
};

Matrix4x4 WorldMatrix(const Transform& t) { return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()); }

// The renderers of still scenery under `root`, with their levels.
class Gatherer {
public:
    std::vector<std::pair<MeshRenderer*, Level>> found;

    // A return here leaves out the whole subtree, since children move or hide with their parent.
    // Something that runs each frame might move its object, so it is left alone too; a LODGroup is
    // the exception because its switching is taken over by the cells.
    void Visit(GameObject& go) {
        if (!go.activeSelf() || go.GetComponent<Rigidbody>()) return;
        for (Component* c : go.GetComponents<Component>()) {
            if (c->runsEachFrame() && !dynamic_cast<LODGroup*>(c) && !dynamic_cast<StaticBatching*>(c)) return;
        }
        // The levels have to be noted before any renderer is looked up. Parents are visited before
        // their children, so a group's entries are also there when the renderers further down are
        // reached.
        if (auto* lod = go.GetComponent<LODGroup>(); lod && lod->enabled()) TakeLevels(*lod);
        for (MeshRenderer* r : go.GetComponents<MeshRenderer>()) {
            // Renderers switched off by hand stay off; those of a detail level go by their level.
            Level level = LevelOf(r);
            if (Batchable(*r) && (r->enabled() || level.level >= 0)) found.push_back({r, level});
        }
        for (Transform* child : go.transform().children()) Visit(child->gameObject());
    }

private:
    // A dynamic mesh may change later, and a merged copy would not follow it.
    static bool Batchable(const MeshRenderer& r) {
        auto* filter = r.GetComponent<MeshFilter>();
        return r.sharedMaterial && filter && filter->sharedMesh && !filter->sharedMesh->isDynamic() &&
               !filter->sharedMesh->triangles.empty();
    }
    void TakeLevels(LODGroup& lod) {
        const std::vector<LOD>& levels = lod.GetLODs();
        if (levels.empty()) return;
        lod.RecalculateBounds();
        Vector3 size = Vector3::Scale(lod.localBounds().size(), lod.transform().lossyScale());
        float height = std::max(levels[0].screenRelativeTransitionHeight, 1e-3f);
        // An object 4 m across with a transition height of 0.1 gets a reach of 40: it fills a
        // tenth of the view when the view is 40 m high. The floor of 1e-3 keeps a zero transition
        // from dividing by zero.
        float reach = std::max({size.x, size.y, size.z}) / height;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            for (const Ref<MeshRenderer>& r : levels[i].renderers) {
                if (r && !levels_.contains(r.get())) levels_[r.get()] = {i == 0 ? 0 : 1, reach};
            }
        }
        lod.setEnabled(false);  // the cells switch its levels from now on
    }
    Level LevelOf(MeshRenderer* r) const {
        auto it = levels_.find(r);
        return it == levels_.end() ? Level{} : it->second;
    }

    std::unordered_map<const MeshRenderer*, Level> levels_;
};

}  // namespace

// A scene loading in the background prepares each object's children before the object, so
// the merge can run then; a scene woken at once merges at the start, after every Awake.
void StaticBatching::Prepare() {
    if (!gameObject().scene().isLoaded()) Merge();
}

void StaticBatching::Start() {
    // Merge sets mergeDone_ itself, so one already done in Prepare is not repeated.
    if (!mergeDone_) Merge();
}

void StaticBatching::Merge() {
    mergeDone_ = true;
    Gatherer gather;
    // Only the children are gathered; a renderer on this object itself stays as it is.
    for (Transform* child : transform().children()) gather.Visit(child->gameObject());

    // One builder per cell, level, material, layer and shadow switches.
    using Key = std::tuple<int, int, int, const Material*, int, bool, bool>;
    struct Batch {
        world::PieceBuilder mesh;
        const MeshRenderer* example = nullptr;
        Bounds bounds{};
        bool started = false;
        float reach = 0;
    };
    std::map<Key, Batch> groups;
    // The batches become children of this transform, so each mesh goes to world space by its own
    // matrix and then back into this object's space.
    const Matrix4x4 toLocal = WorldMatrix(transform()).inverse();
    for (auto [r, level] : gather.found) {
        Bounds b = r->bounds();
        // The centre of the bounds picks the cell, so a mesh is never cut and may stick out of it.
        // Rounding down keeps cells equal across zero: with cellSize 100, x = 30 falls in cell 0
        // and x = -30 in cell -1, where a bare cast would put both in 0.
        int cx = static_cast<int>(std::floor(b.center.x / cellSize)), cz = static_cast<int>(std::floor(b.center.z / cellSize));
        // The shadow map needs no materials: what casts in a cell goes into one caster mesh
        // (keyed without a material), and the meshes drawn by material cast nothing.
        bool caster = r->castShadows && r->sharedMaterial->shading != Material::Shading::Transparent;
        const Matrix4x4 model = toLocal * WorldMatrix(r->transform());
        auto add = [&](const Key& key) {
            Batch& batch = groups[key];
            // Only the material is read from the example. In a batch keyed by material all members
            // share it; in a caster batch it is that of the last one added.
            batch.example = r;
            batch.mesh.Append(*r->GetComponent<MeshFilter>()->sharedMesh, model);
            // The first member replaces the default box, which would otherwise count towards the
            // bounds.
            if (!batch.started) batch.bounds = b;
            batch.bounds.Encapsulate(b);
            batch.started = true;
            // The largest reach wins, so the cell keeps full detail for as long as its most
            // demanding member needs it.
            batch.reach = std::max(batch.reach, level.reach);
        };
        int layer = r->gameObject().layer;
        // An opaque caster passes false because its shadow comes from the caster mesh added next;
        // a transparent one keeps its own switch and gets no caster mesh.
        add({cx, cz, level.level, r->sharedMaterial.get(), layer, caster ? false : r->castShadows, r->receiveShadows});
        if (caster) add({cx, cz, level.level, nullptr, layer, true, false});
        // Switched off only once the mesh has been copied, or the original would be drawn on top
        // of its batch.
        r->setEnabled(false);
        ++merged_;
    }

    std::map<std::pair<int, int>, std::size_t> cellIndex;
    for (auto& [key, batch] : groups) {
        auto [cx, cz, level, material, layer, cast, receive] = key;
        GameObject* go = GameObject::Create("Batch" + std::to_string(batches_.size()), &transform());
        go->layer = layer;
        std::shared_ptr<Mesh> mesh = batch.mesh.Build(material ? "StaticBatch" : "StaticCasters");
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->sharedMaterial = batch.example->sharedMaterial;
        renderer->castShadows = cast;
        renderer->receiveShadows = receive;
        if (!material) {
            renderer->shadowsOnly = true;
            mesh->normals.clear();  // the shadow map reads positions only
            mesh->uv.clear();
        }
        go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        batches_.emplace_back(renderer);
        // Batches without a detail level belong to no cell and stay shown.
        if (level < 0) continue;
        // All batches of one square share a Cell whatever their material or layer; the map holds
        // its index, which stays right as cells_ grows.
        auto [it, added] = cellIndex.try_emplace({cx, cz}, cells_.size());
        if (added) cells_.emplace_back();
        Cell& cell = cells_[it->second];
        if (!cell.started) cell.bounds = batch.bounds;
        cell.bounds.Encapsulate(batch.bounds);
        cell.started = true;
        cell.detailReach = std::max(cell.detailReach, batch.reach);
        (level == 0 ? cell.near : cell.far).emplace_back(renderer);
    }
}

void StaticBatching::ShowCell(Cell& cell, int level) {
    for (auto& r : cell.near) {
        if (r) r->setEnabled(level == 0);
    }
    for (auto& r : cell.far) {
        if (r) r->setEnabled(level == 1);
    }
    cell.shown = level;
}

void StaticBatching::LateUpdate() {
    Camera* camera = Camera::main();
    for (Cell& cell : cells_) {
        // Without a main camera every cell shows full detail.
        int level = 0;
        if (camera) {
            Vector3 eye = camera->transform().position();
            float distance = Vector3::Distance(eye, cell.bounds.ClosestPoint(eye));
            float view = 2 * distance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
            level = view <= cell.detailReach ? 0 : 1;
        }
        // Renderers are touched only when the level changes, not on each frame.
        if (level != cell.shown) ShowCell(cell, level);
    }
}

int StaticBatching::detailedCells() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.shown == 0; }));
}

void StaticBatching::Describe(ComponentClass<StaticBatching>& c) {
    // The size is used only while merging, so a later change does not regroup anything.
    world::FloatField(c, "cellSize", &StaticBatching::cellSize, 10, 2000);
}

}  // namespace crumple
