/*
 * Builds the ground once, in Awake, from the component's fields, so they must be set before it
 * wakes. The drawn plane sits on this object and the solid part on a child.
 */
#include "game/modes/ground_plane.h"

#include <memory>

#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {

void GroundPlane::Awake() {
    GameObject& ground = gameObject();
    ground.AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Plane(size, 8);
    auto look = std::make_shared<Material>("Ground");
    look->SetTexture("_MainTex", ProceduralTextures::Checker(256, 8, light, dark));
    look->textureScale = {tiles, tiles};
    ground.AddComponent<MeshRenderer>()->sharedMaterial = look;
    GameObject* slab = GameObject::Create("GroundCollider", &ground.transform());
    // The box is 1 high and centred 0.5 down, which puts its top level with this object's origin.
    slab->transform().localPosition = {0, -0.5f, 0};
    slab->AddComponent<BoxCollider>()->size = {size, 1, size};
}

void GroundPlane::Describe(ComponentClass<GroundPlane>& c) {
    c.Field("size", &GroundPlane::size).Field("light", &GroundPlane::light).Field("dark", &GroundPlane::dark).Field(
        "tiles", &GroundPlane::tiles);
}

}  // namespace crumple
