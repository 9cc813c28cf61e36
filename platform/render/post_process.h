#pragma once
// Post-processing of the picture, as a component on the camera's object: colour grading
// (saturation, contrast, exposure) and a vignette. A camera without one draws with the
// defaults below.
#include "platform/engine.h"

namespace crumple {

struct ColorGrading {
    float saturation = 0;    // -100 grey .. 0 as it is .. 100 twice as vivid
    float contrast = 0;      // -100 .. 100
    float postExposure = 0;  // in stops
};

struct Vignette {
    bool enabled = true;
    float intensity = 0.22f;   // how dark the corners get, 0..1
    float smoothness = 0.45f;  // how gradual, 0..1
};

class PostProcessVolume : public Component {
public:
    ColorGrading colorGrading;
    Vignette vignette;
};

}  // namespace crumple
