#pragma once
// A window pane of a car: its normal and crashed ("cracked") looks, and a burst of glass
// when it cracks. Panes on a swinging or lost part are switched off.
#include <memory>
#include "platform/engine.h"
#include "platform/render.h"

namespace crumple {

class CrashWindow : public Component {
public:
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Material> crashedMaterial;  // "Material_Preload/Windows_Dead"
    std::shared_ptr<Material> normalMaterial;   // "Material_Preload/Windows_Normal"
    // The flying glass; none: the pane only changes its look.
    bool ShatteredGlassEffectPrefab = true;
    Vector3 GlassShatterParticlePosition{};
    Vector3 GlassShatterParticleRotation{};  // Euler degrees, relative to the pane

    static constexpr float kShardLifetime = 3;

    void SetNormalMaterial();
    void SetCrashedMaterial();
    void TurnOff();
    void TurnOn();
    bool isCrashed() const { return crashed_; }

    void Awake() override;

private:
    bool crashed_ = false;
};

}  // namespace crumple
