/*
 * Fills in the settings for each particle kind on top of the ParticleSettings defaults, so a field
 * that a case doesn't set keeps its default. ParticleEffect copies the result and reads it as it
 * spawns and simulates. Looping kinds here live by their rate, while one-shot kinds set the rate
 * to 0 and rely on the burst that Play emits.
 */
#include "platform/render/particles.h"

namespace crumple {

ParticleSettings ParticleSettings::Preset(ParticleKind kind) {
    ParticleSettings s;
    switch (kind) {
        case ParticleKind::Smoke:  // a weakened car's engine smoke: grey puffs that rise and grow
            // Rate times longest lifetime bounds the live count: 14 x 2.6 is about 36 puffs.
            s.rate = 14, s.lifetimeMin = 1.6f, s.lifetimeMax = 2.6f;
            s.speedMin = 0.8f, s.speedMax = 1.6f, s.spreadAngle = 18, s.emitRadius = 0.25f;
            s.sizeStart = 0.45f, s.sizeEnd = 2.2f, s.spinSpeed = 40;
            s.colorStart = {0.42f, 0.42f, 0.44f, 0.55f}, s.colorEnd = {0.62f, 0.62f, 0.64f, 0};
            // Upward gravity against drag settles at roughly gravity / drag, here a rise of about
            // 1 unit per second.
            s.gravity = {0, 0.6f, 0}, s.drag = 0.6f;
            break;
        case ParticleKind::Fire:  // burning wreck: bright flames that darken into soot
            s.rate = 36, s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
            s.speedMin = 1.2f, s.speedMax = 2.4f, s.spreadAngle = 14, s.emitRadius = 0.35f;
            s.sizeStart = 0.7f, s.sizeEnd = 0.25f, s.spinSpeed = 90;
            s.colorStart = {1.0f, 0.78f, 0.30f, 0.95f}, s.colorEnd = {0.55f, 0.12f, 0.04f, 0};
            // The lift settles near 2.5 / 0.8, about 3.1, which is above the launch speeds, so
            // flames speed up as they rise.
            s.glowStart = 1, s.glowEnd = 0.4f, s.gravity = {0, 2.5f, 0}, s.drag = 0.8f;
            break;
        case ParticleKind::Explosion:  // one fireball burst that turns into a dark cloud
            // All 48 particles come from the burst; with no rate, the duration only decides when
            // emission ends.
            s.looping = false, s.duration = 0.2f, s.rate = 0, s.burst = 48;
            s.lifetimeMin = 0.8f, s.lifetimeMax = 1.6f, s.speedMin = 3, s.speedMax = 9;
            s.spreadAngle = 180, s.emitRadius = 0.6f, s.sizeStart = 1.4f, s.sizeEnd = 3.4f;
            s.colorStart = {1.0f, 0.85f, 0.45f, 1}, s.colorEnd = {0.18f, 0.16f, 0.15f, 0};
            // Drag this strong takes most of the launch speed within a second, leaving a slow
            // drift up of about 0.6.
            s.glowStart = 1, s.glowEnd = 0, s.gravity = {0, 1.5f, 0}, s.drag = 2.6f, s.spinSpeed = 60;
            // Room for two bursts: a third played while both are still alive would be dropped.
            s.maxParticles = 96;
            break;
        case ParticleKind::Sparks:  // metal on metal: short bright streaks that fall
            s.looping = false, s.duration = 0.1f, s.rate = 0, s.burst = 24;
            s.lifetimeMin = 0.25f, s.lifetimeMax = 0.6f, s.speedMin = 4, s.speedMax = 10;
            s.spreadAngle = 70, s.emitRadius = 0.05f, s.sizeStart = 0.06f, s.sizeEnd = 0.03f;
            s.colorStart = {1.0f, 0.9f, 0.55f, 1}, s.colorEnd = {1.0f, 0.45f, 0.1f, 0};
            s.glowStart = 1, s.glowEnd = 1, s.gravity = {0, -9.81f, 0}, s.drag = 0.5f;
            // A spark hitting the ground at 4 units per second rebounds at 1.4.
            s.stretchWithVelocity = true, s.collideWithGround = true, s.bounciness = 0.35f;
            break;
        case ParticleKind::GlassShards:  // a shattered window: small tumbling pieces
            s.looping = false, s.duration = 0.1f, s.rate = 0, s.burst = 36;
            s.lifetimeMin = 1.5f, s.lifetimeMax = 2.5f, s.speedMin = 1.5f, s.speedMax = 4;
            s.spreadAngle = 75, s.emitRadius = 0.3f, s.sizeStart = 0.09f, s.sizeEnd = 0.09f;
            // Spawn turns this jitter into a size scale between 0.5 and 1.5.
            s.sizeJitter = 0.5f, s.colorStart = {0.80f, 0.92f, 0.98f, 0.85f};
            s.colorEnd = {0.80f, 0.92f, 0.98f, 0}, s.gravity = {0, -9.81f, 0}, s.drag = 0.2f;
            // Spawn picks 270 to 540 in either direction, and each ground contact halves it.
            s.spinSpeed = 540, s.shards = true, s.collideWithGround = true, s.bounciness = 0.25f;
            break;
        case ParticleKind::Dust:  // tyres on dirt: low brown clouds
            s.rate = 20, s.lifetimeMin = 0.8f, s.lifetimeMax = 1.4f, s.speedMin = 0.3f, s.speedMax = 1;
            s.spreadAngle = 60, s.emitRadius = 0.2f, s.sizeStart = 0.4f, s.sizeEnd = 1.6f;
            s.colorStart = {0.62f, 0.54f, 0.42f, 0.45f}, s.colorEnd = {0.70f, 0.64f, 0.54f, 0};
            // Gravity is not set here, so dust moves under the default.
            s.drag = 1.2f, s.spinSpeed = 30;
            break;
    }
    return s;
}

}  // namespace crumple
