#pragma once
// The settings' and photo mode's pictures, drawn in code on first use and shared: the
// language flags ("flag_en", "flag_ru", "flag_es", "flag_br", "flag_tr", "flag_ge") and the
// game's logo ("logo"), which photo mode stamps into its pictures. Other names answer nothing.
#include <memory>
#include <string_view>

#include "platform/render/texture.h"

namespace crumple {

struct SettingsSprites {
    static std::shared_ptr<Texture> Get(std::string_view name);
};

}  // namespace crumple
