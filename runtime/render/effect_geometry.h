#pragma once
// The triangles of particles and skid marks, built on the CPU each frame (two triangles a
// quad, no index buffer): puffs face the camera and spin, sparks stretch along their motion,
// glass pieces tumble in their own orientation, skid strips lie on the ground.
#include <vector>

#include "platform/math.h"

namespace crumple {

class ParticleEffect;
class SkidMarks;

struct EffectVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    float glow = 0;   // 1 adds light, 0 covers
    float shape = 0;  // 0 soft puff, 1 flat piece, 2 strip
};

struct BillboardBasis {
    Vector3 eye, right, up;
};

// Appends the effect's particles, farthest first.
void AppendParticles(const ParticleEffect& effect, const BillboardBasis& basis, std::vector<EffectVertex>& out);
void AppendSkidMarks(const SkidMarks& marks, std::vector<EffectVertex>& out);

}  // namespace crumple
