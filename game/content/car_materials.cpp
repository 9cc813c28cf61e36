/*
 * Makes the set of materials for one car: a fresh body material in its paint, plus materials that
 * all cars hold in common. Repainting one car therefore leaves the others alone, while a change to
 * the glass or trim shows on every car.
 */
#include "game/content/car_materials.h"

namespace crumple {
namespace {

std::shared_ptr<Material> Make(const char* name, Color color, Material::Shading shading = Material::Shading::Lit,
                               float smoothness = 0.2f, Color emission = Color::black()) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->shading = shading;
    m->smoothness = smoothness;
    m->emission = emission;
    return m;
}

}  // namespace

CarMaterials CarMaterials::ForCar(Color paint) {
    // Built once, on the first call, with body left null.
    static const CarMaterials shared = [] {
        CarMaterials m;
        m.glass = Make("CarGlass", {0.12f, 0.16f, 0.2f, 0.55f}, Material::Shading::Transparent, 0.9f);
        m.tyre = Make("Tyre", {0.08f, 0.08f, 0.08f}, Material::Shading::Lit, 0.05f);
        m.trim = Make("Trim", {0.1f, 0.1f, 0.11f}, Material::Shading::Lit, 0.3f);
        m.headLamp = Make("HeadLamp", {1, 0.97f, 0.85f}, Material::Shading::Unlit);
        m.tailLamp = Make("TailLamp", {0.85f, 0.05f, 0.05f}, Material::Shading::Unlit);
        m.skin = Make("Skin", {0.85f, 0.66f, 0.52f});
        m.cloth = Make("Cloth", {0.15f, 0.25f, 0.55f});
        return m;
    }();
    // Copies the pointers, not the materials, so a renderer's glass or lamps can be recognised by
    // comparing addresses.
    CarMaterials m = shared;
    m.body = Make("CarBody", paint, Material::Shading::Lit, 0.7f);
    return m;
}

}  // namespace crumple
