#pragma once
// The colour-blind-safe look of the damage diagram and the hit-point bars, chosen in the
// settings and kept under "ColorBlindMode" (int 1 or 0). The safe colours tell their steps
// apart by lightness and by a blue-to-orange turn rather than by red against green, so they read
// for the common kinds of colour blindness.
#include <array>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace crumple {

struct HealthColors {
    std::array<Color, 5> damageStages;  // undamaged, then stages 1..4
    Color hitPoints;                    // the bar's fill
    Color hitPointsLost;                // the trail of what was just lost
};

class ColorBlind {
public:
    static constexpr const char* kKey = "ColorBlindMode";
    static bool Enabled();
    static void SetEnabled(bool on);
    // The colour-blind-safe set; the usual one is each scene's own.
    static const HealthColors& Safe();
};

// The settings' switch for it: a press flips it; its text says On or Off.
class ColorBlindOption : public Component {
public:
    static void Describe(ComponentClass<ColorBlindOption>& c);
    Ref<Text> stateText;
    Ref<Image> stateImage;  // lit while on
    Color onColor{0.98f, 0.6f, 0.0015f, 1};
    Color offColor{0.55f, 0.55f, 0.55f, 1};

    void OnEnable() override { Show(); }
    void Flip();

private:
    void Show();
};

}  // namespace crumple
