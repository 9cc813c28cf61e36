/*
 * Turns a block's fields into components: a mesh and a material for every block, a collider if it
 * is solid, and a body if it also has a mass above zero. Look supplies the material from a table
 * of weak references, so the blocks own the materials and the table does not keep them alive.
 */
#include "game/modes/block.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

// Blocks of one colour share one material while any shows it, so batched scenery draws them
// together.
std::shared_ptr<Material> Look(Color color) {
    using Key = std::tuple<float, float, float, float>;
    static std::map<Key, std::weak_ptr<Material>> looks;
    // A new colour gets an empty slot here, and lock() gives null for an empty slot as for an
    // expired one, so both cases go on to make a material and refill the slot.
    std::weak_ptr<Material>& slot = looks[Key{color.r, color.g, color.b, color.a}];
    if (auto kept = slot.lock()) return kept;
    auto look = std::make_shared<Material>("Block");
    look->color = color;
    slot = look;
    return look;
}

}  // namespace

void Block::Prepare() {
    GameObject& go = gameObject();
    go.AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    go.AddComponent<MeshRenderer>()->sharedMaterial = Look(color);
    // A block that is not solid stops here, so its mass has no effect.
    if (!solid) return;
    go.AddComponent<BoxCollider>()->size = size;
    if (mass > 0) go.AddComponent<Rigidbody>()->mass = mass;
}

void Block::Describe(ComponentClass<Block>& c) {
    c.Field("size", &Block::size).Field("color", &Block::color).Field("mass", &Block::mass).Field("solid", &Block::solid);
}

}  // namespace crumple
