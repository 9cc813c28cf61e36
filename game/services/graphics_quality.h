#pragma once
// The settings' three quality buttons (low, medium, high): a press applies the level at once
// and keeps it; the button of the stored level is lit.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class GraphicsQuality : public Component {
public:
    static void Describe(ComponentClass<GraphicsQuality>& c);
    Ref<Image> LowButton, MediumButton, HighButton;
    Color chosenColor{0.98f, 0.6f, 0.0015f, 1};
    Color notChosenColor{0.55f, 0.55f, 0.55f, 1};

    void OnEnable() override;
    void SetGraphicsQuality(int level);

private:
    void ShowChosen();
};

}  // namespace crumple
