#pragma once
// The simulated ad network's creatives: the game's own house ads, each a picture drawn here in
// code (sky, ground and a scene of the game), a title and a line of text.
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace crumple {

struct HouseAdCreative {
    std::string title;
    std::string tagline;
    Color accent;
    std::shared_ptr<Texture> picture;
};

// The full-screen ads' creatives, in the order the network serves them (drawn once).
const std::vector<HouseAdCreative>& HouseAdCreatives();
// Draws them anew.
std::vector<HouseAdCreative> DrawHouseAdCreatives();

}  // namespace crumple
