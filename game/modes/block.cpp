#include "game/modes/block.h"

#include <memory>

#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {

void Block::Awake() {
    GameObject& go = gameObject();
    go.AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    auto look = std::make_shared<Material>(go.name);
    look->color = color;
    go.AddComponent<MeshRenderer>()->sharedMaterial = look;
    if (!solid) return;
    go.AddComponent<BoxCollider>()->size = size;
    if (mass > 0) go.AddComponent<Rigidbody>()->mass = mass;
}

void Block::Describe(ComponentClass<Block>& c) {
    c.Field("size", &Block::size).Field("color", &Block::color).Field("mass", &Block::mass).Field("solid", &Block::solid);
}

}  // namespace crumple
