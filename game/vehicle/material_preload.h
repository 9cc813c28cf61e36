#pragma once
// The "Material_Preload" set: the ordered scratch masks of the car body (mask 0 clean up to
// the heaviest) and the two window materials. Made in code once and shared by every car.
#include <memory>
#include <vector>
#include "platform/render.h"

namespace crumple {

class MaterialPreload {
public:
    static constexpr int kMaskCount = 10;
    // All textures of the folder, in catalogue order.
    static const std::vector<std::shared_ptr<Texture>>& DetailMasks();
    static const std::shared_ptr<Material>& WindowsNormal();
    static const std::shared_ptr<Material>& WindowsDead();
};

}  // namespace crumple
