#pragma once
// A map's sky and light: the sky's gradient, the ambient light, the fog and the sun (a
// directional light it keeps on a child "Sun"), from its fields, applied when it wakes. A
// `preset` fills every field at once ("day", "evening", "overcast", "night"); fields after it
// in the file change single values. When the map goes, the look it set goes with it, unless
// another map's atmosphere has taken over already.
#include <string>

#include "platform/engine.h"
#include "platform/render/render_settings.h"

namespace crumple {

class MapAtmosphere : public Component {
public:
    static void Describe(ComponentClass<MapAtmosphere>& c);

    RenderSettings look;
    Color sunColor{1, 0.96f, 0.88f, 1};
    float sunIntensity = 1.1f;
    float sunElevation = 50;  // degrees above the horizon
    float sunAzimuth = 210;   // degrees from north (+z) towards east (+x): where the sun stands
    bool sunShadows = true;

    // The presets by name; false for an unknown one.
    bool ApplyPreset(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

    // The rotation of a directional light shining from the sun at that elevation and azimuth.
    static Quaternion SunRotation(float elevation, float azimuth);

private:
    static inline MapAtmosphere* applied_ = nullptr;  // the atmosphere whose look is on screen
};

}  // namespace crumple
