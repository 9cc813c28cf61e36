#pragma once
// The garage's small pictures, drawn in code on first use and shared: the upgrade categories'
// icons, the level bars, the category buttons' backs, the money and video icons, the arrow,
// the checkmark, the star and the padlock. Icons are white on clear, for an Image to tint; bars
// and backs carry their own colours. Names outside the set answer nothing.
#include <memory>
#include <string_view>

#include "platform/render/texture.h"

namespace crumple {

struct GarageSprites {
    static std::shared_ptr<Texture> Get(std::string_view name);
};

}  // namespace crumple
