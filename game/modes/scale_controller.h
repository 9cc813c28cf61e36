#pragma once
// Makes an interface element larger on wide screens: when the screen is at least
// screenSizeLimit times as wide as high it takes expandedScale, otherwise normalScale. It
// looks again whenever the screen's width changes.
#include "platform/engine.h"

namespace crumple {

class ScaleController : public Component {
public:
    static void Describe(ComponentClass<ScaleController>& c);
    float normalScale = 1;
    float expandedScale = 1.2f;
    float screenSizeLimit = 1.7f;
    int lastWidth = 0;   // of the safe area when last looked at
    int lastHeight = 0;

    void Start() override;
    void Update() override;

private:
    void Fit();
};

}  // namespace crumple
