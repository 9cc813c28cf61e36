/*
 * Swaps a pane between two shared materials and throws a burst of shards when it first cracks.
 * Awake fills in materials that were not set and puts the pane in its normal state. After that
 * crashed_ remembers a crack until SetNormalMaterial clears it, which also allows the next burst.
 */
#include "game/vehicle/crash_window.h"

#include "game/vehicle/material_preload.h"

namespace crumple {

void CrashWindow::Awake() {
    _renderer = GetComponent<MeshRenderer>();
    if (!normalMaterial) normalMaterial = MaterialPreload::WindowsNormal();
    if (!crashedMaterial) crashedMaterial = MaterialPreload::WindowsDead();
    SetNormalMaterial();
}

void CrashWindow::SetNormalMaterial() {
    crashed_ = false;
    if (_renderer) _renderer->sharedMaterial = normalMaterial;
    for (Transform* child : transform().children()) child->gameObject().SetActive(true);
}

void CrashWindow::SetCrashedMaterial() {
    if (_renderer) _renderer->sharedMaterial = crashedMaterial;
    // A pane that cracks while inactive is still marked crashed, so it gives no late burst once it
    // is switched on.
    if (crashed_ || !ShatteredGlassEffectPrefab || !gameObject().activeInHierarchy()) {
        crashed_ = true;
        return;
    }
    crashed_ = true;
    // The shards fly free of the car (no parent) and are removed once they have settled.
    GameObject* glass = GameObject::Create(gameObject().name + "Shards");
    Quaternion rot = Quaternion::Euler(GlassShatterParticleRotation.x, GlassShatterParticleRotation.y,
                                       GlassShatterParticleRotation.z);
    glass->transform().SetPositionAndRotation(transform().TransformPoint(GlassShatterParticlePosition),
                                              transform().rotation() * rot);
    auto* fx = glass->AddComponent<ParticleEffect>(ParticleKind::GlassShards);
    fx->settings.looping = false;
    fx->Emit(40);
    auto* ownerFx = fx;
    // The object is passed as a parameter because a lambda's captures would die with the temporary
    // closure before the coroutine resumes.
    ownerFx->StartCoroutine([](GameObject* go) -> Routine {
        co_await Seconds(kShardLifetime);
        Destroy(go);
    }(glass));
}

void CrashWindow::TurnOff() { gameObject().SetActive(false); }

void CrashWindow::TurnOn() { gameObject().SetActive(true); }

}  // namespace crumple
