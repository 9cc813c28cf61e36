/*
 * Shows nitro flames at a car's exhaust. Awake adds a particle effect to this object and looks up
 * its parents for the controller; Update then starts or stops the effect to follow the car's nitro
 * or the preview switch, which works without a car.
 */
#include "platform/vehicle/vehicle_exhaust.h"

#include "platform/engine/game_object.h"
#include "platform/render/particles.h"
#include "platform/vehicle/vehicle_controller.h"

namespace crumple {
namespace {

// Short, hot tongues of flame: blue-white at the pipe, orange as they fade.
ParticleSettings FlameSettings() {
    ParticleSettings s = ParticleSettings::Preset(ParticleKind::Fire);
    s.rate = 90, s.lifetimeMin = 0.14f, s.lifetimeMax = 0.3f;
    s.speedMin = 4, s.speedMax = 6, s.spreadAngle = 7, s.emitRadius = 0.03f;
    s.sizeStart = 0.26f, s.sizeEnd = 0.12f, s.spinSpeed = 180;
    s.colorStart = {0.7f, 0.8f, 1.0f, 1}, s.colorEnd = {1.0f, 0.55f, 0.15f, 0};
    s.glowStart = 1, s.glowEnd = 1, s.gravity = {}, s.drag = 1;
    s.maxParticles = 64;
    return s;
}

}  // namespace

void VehicleExhaust::Awake() {
    flames_ = gameObject().AddComponent<ParticleEffect>(FlameSettings());
    car_ = gameObject().GetComponentInParent<VehicleController>();
}

bool VehicleExhaust::flaming() const { return flames_ && flames_->isEmitting(); }

void VehicleExhaust::Update() {
    ParticleEffect* flames = flames_.get();
    if (!flames) return;
    bool want = previewFlames || (car_ && car_->nitroActive());
    // Play and Stop are called only on a change, so an effect already in the wanted state is left
    // alone.
    if (want && !flames->isEmitting()) flames->Play();
    if (!want && flames->isEmitting()) flames->Stop();
}

}  // namespace crumple
