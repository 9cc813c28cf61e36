#pragma once
// The game's logo stamped into a photo's lower-left corner.
#include "platform/render/texture.h"

namespace crumple {

struct PhotoStamp {
    // For each logo pixel and the photo's pixel at the same place from the lower-left corner:
    // where the logo's alpha is above 0.5 the photo takes the logo's colour, elsewhere
    // photo + (logo - photo) x alpha. The photo keeps its own alpha, so a shared picture never
    // turns see-through where the logo's edge is soft. A logo larger than the photo is cut at
    // its edges.
    static void StampLogo(Texture& photo, const Texture& logo);
};

}  // namespace crumple
