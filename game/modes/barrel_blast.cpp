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
    go.AddComponent<ParticleEffect>(fireball);
    ParticleSettings sparks = ParticleSettings::Preset(ParticleKind::Sparks);
    sparks.looping = false;
    go.AddComponent<ParticleEffect>(sparks);
    ParticleSettings smoke = ParticleSettings::Preset(ParticleKind::Smoke);
    smoke.looping = false;
    smoke.duration = 2;
    smoke.sizeEnd *= 2;
    go.AddComponent<ParticleEffect>(smoke);
}

}  // namespace crumple
