#pragma once
// The rim buttons' pictures, "rim_01" ... "rim_44": each rim model seen face-on in a tyre,
// drawn from the same design as its mesh (family, spoke count, finish), so a button shows the
// rim it puts on the car. Also the buttons' backs, "rim_back" and "rim_back_chosen".
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace crumple {

struct RimSprites {
    static std::string Name(int rimId);
    // The picture of a name of this set; nothing for any other name.
    static std::shared_ptr<Texture> Make(std::string_view name);
};

}  // namespace crumple
