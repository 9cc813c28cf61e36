#include "game/modes/barrel_blast.h"

#include "platform/render.h"

namespace crumple {

void BarrelBlast::Awake() {
    GameObject& go = gameObject();
    ParticleSettings fireball = ParticleSettings::Preset(ParticleKind::Explosion);
    // A barrel's blast is bigger than a car's: it throws cars five metres round it.
    fireball.sizeStart *= 1.6f;
    fireball.sizeEnd *= 1.6f;
    fireball.speedMax *= 1.4f;
    // Orange flame that glows: four dozen big glowing puffs of the preset's pale yellow add up
    // to a white flash, which reads as a flashbulb, not burning fuel; without the glow it reads
    // as dust. Red and green add up to a yellow heart with orange edges.
    fireball.colorStart = {1.0f, 0.5f, 0.1f, 0.9f};
    fireball.colorEnd = {0.25f, 0.12f, 0.06f, 0};
    fireball.glowStart = 0.9f;
    go.AddComponent<ParticleEffect>(fireball);
    ParticleSettings sparks = ParticleSettings::Preset(ParticleKind::Sparks);
    sparks.looping = false;
    go.AddComponent<ParticleEffect>(sparks);
    ParticleSettings smoke = ParticleSettings::Preset(ParticleKind::Smoke);
    smoke.looping = false;
    smoke.duration = 2;
    smoke.sizeEnd *= 2;
    // Burning fuel smokes black, not the grey of a tired engine.
    smoke.colorStart = {0.16f, 0.14f, 0.13f, 0.6f};
    smoke.colorEnd = {0.3f, 0.28f, 0.27f, 0};
    go.AddComponent<ParticleEffect>(smoke);
}

}  // namespace crumple
