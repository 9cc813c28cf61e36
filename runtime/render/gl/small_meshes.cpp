/*
 * Cuts draw calls by gathering small, uncopied meshes of one look into shared world-space meshes.
 * Merge counts copies, groups what is left by look, then walks the list again and puts each merged
 * mesh where its group's first member stood. The merged meshes come from a pool that every call
 * fills from slot 0, so a later Merge on the same object may overwrite what earlier results point
 * to.
 */
#include "runtime/render/gl/small_meshes.h"

#include <map>
#include <tuple>

#include "platform/render/mesh_merge.h"
#include "platform/render/mesh_renderer.h"

namespace crumple::gl {

std::shared_ptr<Mesh> SmallMeshes::Pooled(std::size_t index) {
    if (index >= pool_.size()) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "SmallMeshes";
        // Dynamic meshes can be rewritten in place by MeshCache while their counts stay the same.
        mesh->MarkDynamic();
        pool_.push_back(std::move(mesh));
    }
    return pool_[index];
}

std::vector<DrawItem> SmallMeshes::Merge(const std::vector<DrawItem>& items, bool anyLook) {
    // Copies of a mesh in one look are drawn together as they are.
    using Look = std::tuple<const Material*, bool, bool>;
    auto lookOf = [&](const DrawItem& item) {
        return anyLook ? Look{} : Look{item.material, item.castShadows, item.receiveShadows};
    };
    // A box listed twice in one look counts 2 and is left for instancing; in two different looks
    // each counts 1 and may be merged.
    std::map<std::pair<const Mesh*, Look>, int> copies;
    for (const DrawItem& item : items) ++copies[{item.mesh, lookOf(item)}];
    auto small = [&](const DrawItem& item) {
        return item.mesh->vertices.size() <= kMaxVertices && !item.mesh->isDynamic() &&
               copies[{item.mesh, lookOf(item)}] == 1;
    };
    // The members of each look's group, in the list's order (nearest first).
    std::map<Look, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!small(items[i])) continue;
        const DrawItem& item = items[i];
        groups[lookOf(item)].push_back(i);
    }
    std::vector<int> groupOf(items.size(), -1);
    // These pointers into the map hold because groups is not changed after this.
    std::vector<const std::vector<std::size_t>*> merged;
    for (const auto& [look, members] : groups) {
        if (members.size() < 2) continue;
        for (std::size_t i : members) groupOf[i] = static_cast<int>(merged.size());
        merged.push_back(&members);
    }
    std::vector<DrawItem> out;
    out.reserve(items.size());
    std::size_t pooled = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (groupOf[i] < 0) {
            out.push_back(items[i]);
            continue;
        }
        const std::vector<std::size_t>& members = *merged[static_cast<std::size_t>(groupOf[i])];
        if (members.front() != i) continue;  // drawn with its group's nearest member
        std::shared_ptr<Mesh> mesh = Pooled(pooled++);
        Mesh gathered;
        for (std::size_t m : members) AppendMesh(gathered, *items[m].mesh, items[m].model);
        // MeshCache uploads again only when the version moves, so a group that stood still costs
        // no upload.
        if (gathered.vertices != mesh->vertices || gathered.normals != mesh->normals || gathered.uv != mesh->uv ||
            gathered.triangles != mesh->triangles) {
            mesh->vertices = std::move(gathered.vertices);
            mesh->normals = std::move(gathered.normals);
            mesh->uv = std::move(gathered.uv);
            mesh->triangles = std::move(gathered.triangles);
            mesh->MarkChanged();
        }
        DrawItem item = items[i];
        item.mesh = mesh.get();
        item.meshOwner = mesh;
        // AppendMesh was given each member's model matrix, so applying one again would move the
        // vertices twice.
        item.model = Matrix4x4::identity();
        for (std::size_t m : members) item.bounds.Encapsulate(items[m].bounds);
        out.push_back(std::move(item));
    }
    return out;
}

}  // namespace crumple::gl
