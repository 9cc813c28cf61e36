#pragma once
// The "Material_Preload" set: the ordered scratch masks of the car body (mask 0 clean up to
// the heaviest) and the two window materials. Made in code once and shared by every car.
//
// Making all ten masks takes a long frame, so the loading scene's MaterialPreloader makes
// them one a frame while the loading panel is up; whatever is still missing when a car needs
// it is made then.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/render.h"

namespace crumple {

class MaterialPreload {
public:
    static constexpr int kMaskCount = 10;
    // All textures of the folder, in catalogue order.
    static const std::vector<std::shared_ptr<Texture>>& DetailMasks();
    static const std::shared_ptr<Material>& WindowsNormal();
    static const std::shared_ptr<Material>& WindowsDead();
    // Makes one more mask; false once every mask exists.
    static bool MakeNextMask();
};

// Makes the masks one a frame, through the scene changes of start-up, then goes.
class MaterialPreloader : public Component {
public:
    void Awake() override { DontDestroyOnLoad(&gameObject()); }
    void Update() override;
};

}  // namespace crumple
