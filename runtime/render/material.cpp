/*
 * Stores a material's textures by slot name. Setting null empties the slot, and reading an unset
 * slot gives null, so both mean "no texture".
 */
#include "platform/render/material.h"

namespace crumple {

void Material::SetTexture(std::string_view slot, std::shared_ptr<Texture> texture) {
    if (!texture) {
        if (auto it = textures_.find(slot); it != textures_.end()) textures_.erase(it);
        return;
    }
    textures_.insert_or_assign(std::string(slot), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view slot) const {
    auto it = textures_.find(slot);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace crumple
