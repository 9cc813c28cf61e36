#pragma once
#include "platform/engine.h"

namespace crumple {

class Image : public Component {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    Color color = Color::white();
    float fillAmount = 1;  // 0..1 of the image shown, along fillMethod
    FillMethod fillMethod = FillMethod::Horizontal;
    std::string sprite;    // sprite name in the UI atlas; empty draws a plain colour
};

}  // namespace crumple
