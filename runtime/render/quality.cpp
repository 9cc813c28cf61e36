/*
 * Keeps one process-wide set of quality values behind the static getters and setters. Apply
 * overwrites the whole set with a preset, discarding earlier single changes, and passes the
 * preset's frame rate to the application.
 */
#include "platform/render/quality.h"

#include <algorithm>

#include "platform/device.h"

namespace crumple {
namespace {

// Until Apply runs, current holds QualityPreset's own defaults, not the row for level 2.
struct QualityState {
    int level = 2;
    QualityPreset current;
};

// Built on first use, so it does not depend on static initialisation order.
QualityState& State() {
    static QualityState state;
    return state;
}

// Rows are indexed by level and filled by position, so they must follow QualityPreset's field
// order.
constexpr QualityPreset kPresets[Quality::kLevelCount] = {
    {0.6f, false, false, 30, 0},
    {0.8f, true, true, 30, 1024},
    {1.0f, true, true, 60, 2048},
};

}  // namespace

std::optional<QualityPreset> Quality::Preset(int level) {
    if (level < 0 || level >= kLevelCount) return std::nullopt;
    return kPresets[level];
}

void Quality::Apply(int level) {
    State().level = level;
    auto preset = Preset(level);
    if (!preset) return;
    State().current = *preset;
    Application::setTargetFrameRate(preset->targetFrameRate);
}

int Quality::level() { return State().level; }
float Quality::renderScale() { return State().current.renderScale; }
void Quality::setRenderScale(float scale) { State().current.renderScale = std::clamp(scale, 0.25f, 1.0f); }
bool Quality::skidMarks() { return State().current.skidMarks; }
void Quality::setSkidMarks(bool on) { State().current.skidMarks = on; }
bool Quality::particleEffects() { return State().current.particleEffects; }
void Quality::setParticleEffects(bool on) { State().current.particleEffects = on; }
int Quality::shadowMapSize() { return State().current.shadowMapSize; }
void Quality::setShadowMapSize(int size) { State().current.shadowMapSize = std::clamp(size, 0, 8192); }

}  // namespace crumple
