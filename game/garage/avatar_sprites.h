#pragma once
// The avatars' pictures, "avatar_00" ... "avatar_29": a badge of one of six emblems (helmet,
// flame, star, bolt, crown, crossed wrenches) on one of five colour schemes.
#include <memory>
#include <string_view>

#include "platform/render/texture.h"

namespace crumple {

struct AvatarSprites {
    static constexpr int Count = 30;
    // The picture of a name of this set; nothing for any other name.
    static std::shared_ptr<Texture> Make(std::string_view name);
};

}  // namespace crumple
