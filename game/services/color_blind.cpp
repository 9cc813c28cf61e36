/*
 * Keeps the colour-blind choice as one stored flag and lets the settings' switch flip it. The
 * switch holds no copy of the state: Show reads the flag each time it runs, so text and picture
 * follow what is stored, also after the page is reopened.
 */
#include "game/services/color_blind.h"

#include "platform/engine/component_class.h"
#include "platform/prefs.h"

namespace crumple {

bool ColorBlind::Enabled() { return PrefsArray::GetBool(kKey); }
void ColorBlind::SetEnabled(bool on) { PrefsArray::SetBool(kKey, on); }

// Built on the first call and shared by later ones, so the returned reference stays valid.
const HealthColors& ColorBlind::Safe() {
    // White, yellow, orange, vermilion, purple: each darker than the one before.
    static const HealthColors safe{
        {Color{1, 1, 1, 1}, Color{0.94f, 0.89f, 0.26f, 1}, Color{0.9f, 0.62f, 0, 1}, Color{0.84f, 0.37f, 0, 1},
         Color{0.5f, 0.22f, 0.66f, 1}},
        Color{0, 0.45f, 0.7f, 1},      // blue
        Color{0.9f, 0.62f, 0, 1}};     // orange
    return safe;
}

void ColorBlindOption::Flip() {
    ColorBlind::SetEnabled(!ColorBlind::Enabled());
    Show();
}

void ColorBlindOption::Show() {
    bool on = ColorBlind::Enabled();
    if (stateText) stateText->SetWord(on ? "settings_on" : "settings_off");
    if (stateImage) stateImage->color = on ? onColor : offColor;
}

void ColorBlindOption::Describe(ComponentClass<ColorBlindOption>& c) {
    c.Field("stateText", &ColorBlindOption::stateText)
        .Field("stateImage", &ColorBlindOption::stateImage)
        .Field("onColor", &ColorBlindOption::onColor)
        .Field("offColor", &ColorBlindOption::offColor)
        .Operation("Flip", &ColorBlindOption::Flip);
}

}  // namespace crumple
