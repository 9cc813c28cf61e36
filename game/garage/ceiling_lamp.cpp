/*
 * Builds the whole lamp once, in Awake, as child objects placed relative to the lamp, so they move
 * with it. Sizes, colours and light settings are read from the fields at that moment; changing a
 * field afterwards does not alter a lamp already built.
 */
#include "game/garage/ceiling_lamp.h"

#include <memory>

#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {
namespace {

GameObject* Piece(const char* name, Transform& parent, Vector3 at, Vector3 size, std::shared_ptr<Material> look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = at;
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::move(look);
    renderer->castShadows = false;  // the lamp is the light; it would shade what it lights
    return go;
}

}  // namespace

void CeilingLamp::Awake() {
    Transform& lamp = transform();
    auto housing = std::make_shared<Material>("LampHousing");
    housing->color = {0.12f, 0.12f, 0.13f, 1};
    housing->smoothness = 0.5f;
    // With the default height of 0.12 the housing's centre is at 0.08 and its underside at 0.02,
    // just clear of the tube, whose top is at 0.015.
    Piece("Housing", lamp, {0, 0.5f * size.y + 0.02f, 0}, size, housing);
    auto cable = std::make_shared<Material>("LampCable");
    cable->color = {0.05f, 0.05f, 0.05f, 1};
    for (float side : {-0.4f, 0.4f}) {
        // A box is placed by its centre, hence half of hang. By default the cable runs from 0.12
        // to 0.92; its lower end sits 0.02 inside the housing, so no gap shows.
        Piece("Cable", lamp, {side * size.x, size.y + 0.5f * hang, 0}, {0.02f, hang, 0.02f}, cable);
    }
    auto tube = std::make_shared<Material>("LampTube");
    tube->shading = Material::Shading::Unlit;
    tube->color = color;
    tube->emission = {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1};
    Piece("Tube", lamp, {0, -0.01f, 0}, {size.x * 0.92f, 0.05f, size.z * 0.6f}, tube);

    GameObject* glow = GameObject::Create("Light", &lamp);
    // Below the tube's underside at -0.035, so the light starts outside the tube.
    glow->transform().localPosition = {0, -0.1f, 0};
    glow->transform().localRotation = Quaternion::Euler(90, 0, 0);  // shining down
    auto* light = glow->AddComponent<Light>();
    light->type = spot ? Light::Type::Spot : Light::Type::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    light->spotAngle = spotAngle;
}

void CeilingLamp::Describe(ComponentClass<CeilingLamp>& c) {
    c.Field("size", &CeilingLamp::size)
        .Field("hang", &CeilingLamp::hang)
        .Field("color", &CeilingLamp::color)
        .Field("intensity", &CeilingLamp::intensity)
        .Field("range", &CeilingLamp::range)
        .Field("spot", &CeilingLamp::spot)
        .Field("spotAngle", &CeilingLamp::spotAngle);
}

}  // namespace crumple
