#pragma once
// Graphics quality: the level (0 low, 1 medium, 2 high) and what it switches.
//
//   level  render scale  skid marks  particle effects  frame-rate target  shadow map
//   0      0.6           off         off               30                 none
//   1      0.8           on          on                30                 1024
//   2      1.0           on          on                60                 2048
//
// Quality::Apply(level) sets the level and everything in its row; any other level is only
// kept as the level (the game stores it; nothing else changes). Each switch can also be
// set on its own afterwards.
#include <optional>

namespace crumple {

struct QualityPreset {
    float renderScale = 1;
    bool skidMarks = true;
    bool particleEffects = true;
    int targetFrameRate = 60;
    int shadowMapSize = 2048;  // 0: no shadows
};

class Quality {
public:
    static constexpr int kLevelCount = 3;
    // The row of a defined level; nothing for any other.
    static std::optional<QualityPreset> Preset(int level);
    static void Apply(int level);

    static int level();
    // The share of the screen's width and height the 3D view renders at (0.25..1); the
    // picture is scaled up to the screen, the interface always draws at full size.
    static float renderScale();
    static void setRenderScale(float scale);
    static bool skidMarks();
    static void setSkidMarks(bool on);
    static bool particleEffects();
    static void setParticleEffects(bool on);
    static int shadowMapSize();
    static void setShadowMapSize(int size);
};

}  // namespace crumple
