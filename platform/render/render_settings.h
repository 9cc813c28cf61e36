#pragma once
// The look of the world around the objects: sky gradient, ambient light and fog. One set
// for the whole game; a scene that wants another look sets it when it is built.
#include "platform/math.h"

namespace crumple {

struct RenderSettings {
    // Sky: straight up, at the horizon, and below it.
    Color skyTop{0.36f, 0.62f, 0.93f, 1};
    Color skyHorizon{0.80f, 0.90f, 0.98f, 1};
    Color skyGround{0.62f, 0.66f, 0.62f, 1};
    // Ambient light from above and from below (hemisphere).
    Color ambientSky{0.56f, 0.62f, 0.72f, 1};
    Color ambientGround{0.36f, 0.34f, 0.30f, 1};
    // Linear fog by distance from the camera; its colour blends into the horizon.
    bool fog = true;
    Color fogColor{0.80f, 0.88f, 0.96f, 1};
    float fogStartDistance = 60;
    float fogEndDistance = 450;

    static RenderSettings& current();
    static void ResetToDefaults() { current() = RenderSettings{}; }
};

}  // namespace crumple
