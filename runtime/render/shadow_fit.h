#pragma once
// Where the sun's shadow map lies: a square of the world around what the camera looks at,
// seen from the sun. The square moves in whole shadow-map texels, so shadow edges stay still
// while the camera moves.
#include "platform/render/matrix.h"

namespace crumple {

struct ShadowFit {
    Matrix4x4 lightViewProjection;  // world to the shadow map's clip space
    Matrix4x4 shadowMatrix;         // world to shadow-map coordinates 0..1 (x, y and depth)
    Vector3 centre;                 // the point the square is centred on
    float texelWorld = 0;           // the size of one texel in world units
};

ShadowFit FitSunShadow(Vector3 eye, Vector3 forward, Vector3 toSun, float radius, int mapSize);

}  // namespace crumple
