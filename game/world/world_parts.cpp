/*
 * Supplies the materials and child objects that scenery is built from. A caller gets a material
 * from Surface and passes it to AddPart, whose renderer shows it.
 */
#include "game/world/world_parts.h"

#include <map>
#include <tuple>

#include "game/world/surface_materials.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple::world {

std::shared_ptr<Material> Surface(const std::string& name, Color tint) {
    std::shared_ptr<Material> base = SurfaceMaterial(name);
    if (tint == Color::white()) return base;
    // Tinted copies live while some mesh shows them; the same tint asked again is the same one.
    using Key = std::tuple<std::string, float, float, float, float>;
    static std::map<Key, std::weak_ptr<Material>> tinted;
    Key key{name, tint.r, tint.g, tint.b, tint.a};
    // The cache holds weak pointers, so a new or expired entry locks to null and the copy is built
    // again.
    if (auto kept = tinted[key].lock()) return kept;
    auto own = std::make_shared<Material>(*base);
    // Channels multiply on the copy, leaving the base untouched: red 0.8 under tint 0.5 gives 0.4.
    own->color = {base->color.r * tint.r, base->color.g * tint.g, base->color.b * tint.b, base->color.a * tint.a};
    tinted[key] = own;
    return own;
}

GameObject& AddPart(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, bool solid) {
    GameObject* part = GameObject::Create(name, &parent.transform());
    part->layer = parent.layer;
    // This must come before the move below, which empties `mesh`.
    if (solid) part->AddComponent<MeshCollider>()->setSharedMesh(mesh);
    part->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    part->AddComponent<MeshRenderer>()->sharedMaterial = std::move(material);
    return *part;
}

}  // namespace crumple::world
