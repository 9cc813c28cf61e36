#pragma once
// Lights. The scene's sun is its brightest enabled directional light; it alone casts
// shadows. Spot and point lights (headlights, lamps) light what is within their range; the
// renderer takes the eight nearest to the camera.
#include "platform/engine.h"

namespace crumple {

class Light : public Component {
public:
    static void Describe(ComponentClass<Light>& c);  // the fields scene files set
    enum class Type { Directional, Spot, Point };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;       // spot and point: where the light has faded to nothing
    float spotAngle = 45;   // spot: full cone angle in degrees
    bool shadows = true;    // directional: casts shadows (when the quality level has them)

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace crumple
