/*
 * Keeps one growing list of scratch masks that is extended by a single step, called by the
 * preloader once per Update and by DetailMasks in a loop until the list is full. The list's size
 * is the only progress counter, so either caller goes on where the other stopped. The two glass
 * materials are built on first request and then kept.
 */
#include "game/vehicle/material_preload.h"

namespace crumple {

namespace {

std::vector<std::shared_ptr<Texture>>& Masks() {
    static std::vector<std::shared_ptr<Texture>> masks;
    return masks;
}

}  // namespace

bool MaterialPreload::MakeNextMask() {
    auto& masks = Masks();
    if (masks.size() >= kMaskCount) return false;
    // The size before the push is the new mask's index, so position and index agree: with 3 masks
    // made, this makes mask 3.
    masks.push_back(ProceduralTextures::ScratchMask(static_cast<int>(masks.size())));
    return true;
}

const std::vector<std::shared_ptr<Texture>>& MaterialPreload::DetailMasks() {
    while (MakeNextMask()) {
    }
    return Masks();
}

void MaterialPreloader::Update() {
    // With no other caller, ten Updates make masks 0 to 9 and the eleventh destroys the object.
    if (!MaterialPreload::MakeNextMask()) Destroy(&gameObject());
}

const std::shared_ptr<Material>& MaterialPreload::WindowsNormal() {
    static const std::shared_ptr<Material> m = [] {
        auto w = std::make_shared<Material>("Windows_Normal");
        w->shading = Material::Shading::Transparent;
        w->color = Color(0.12f, 0.16f, 0.2f, 0.55f);
        w->smoothness = 0.9f;
        return w;
    }();
    return m;
}

// Cracked glass: milky and nearly opaque, so a broken pane reads from a distance.
const std::shared_ptr<Material>& MaterialPreload::WindowsDead() {
    static const std::shared_ptr<Material> m = [] {
        auto w = std::make_shared<Material>("Windows_Dead");
        w->shading = Material::Shading::Transparent;
        w->color = Color(0.78f, 0.82f, 0.85f, 0.85f);
        w->smoothness = 0.3f;
        w->flatShading = true;
        // A texture of its own, with its own arguments; the shared list is neither read nor filled
        // here.
        w->SetTexture("_DetailMask", ProceduralTextures::ScratchMask(MaterialPreload::kMaskCount - 1, 256, 7));
        w->scratchColor = Color(0.95f, 0.97f, 1, 1);
        return w;
    }();
    return m;
}

}  // namespace crumple
