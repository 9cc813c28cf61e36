#pragma once
// An optional scene object: it stays only at quality `graphicSetting` or above. It is
// decided when the object is created and again whenever the player picks another level.
#include "platform/engine.h"

namespace crumple {

class DisableIfGraphicLowerThan : public Component {
public:
    static void Describe(ComponentClass<DisableIfGraphicLowerThan>& c);
    int graphicSetting = 1;

    void Awake() override;
    // Every such object of the loaded scenes, shown or hidden by the stored level.
    static void ApplyAll();

private:
    void Apply();
};

}  // namespace crumple
