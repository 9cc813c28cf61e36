/*
 * Spawns, moves and retires the particles of one effect. Play opens a cycle with a burst; Update
 * then passes each frame's time to Simulate, which advances the live particles, drops the expired
 * ones and, while emitting, adds more through Emit and Spawn. Stop ends emission but lets live
 * particles finish, while Clear removes them too.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/particles.h"
#include "platform/render/quality.h"

namespace crumple {
namespace {

// Effects draw from their own generator, so eye candy never shifts the game's random stream.
std::uint32_t gNextSeed = 0x9E3779B9u;

// Near-vertical axes use right instead, since their cross product with up shrinks towards zero and
// would not normalize well.
Vector3 AnyPerpendicular(Vector3 axis) {
    Vector3 other = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(axis, other).normalized();
}

}  // namespace

ParticleEffect::ParticleEffect(ParticleKind kind) : ParticleEffect(ParticleSettings::Preset(kind)) {}

// Takes the shared seed and advances it, so effects created in a row get different sequences.
ParticleEffect::ParticleEffect(const ParticleSettings& s) : settings(s), rng_(gNextSeed) {
    gNextSeed = gNextSeed * 747796405u + 2891336453u;
}

float ParticleEffect::NextRandom() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleEffect::RandomDirectionInCone(Vector3 axis, float halfAngleDeg) {
    float cosMax = std::cos(std::clamp(halfAngleDeg, 0.0f, 180.0f) * kDeg2Rad);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's solid
    // angle. A half angle of 180 gives cosMax = -1, the whole sphere. The axis must have unit
    // length.
    float cosTheta = 1 - NextRandom() * (1 - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = NextRandom() * 6.2831853f;
    Vector3 u = AnyPerpendicular(axis), v = Vector3::Cross(axis, u);
    return (u * (std::cos(phi) * sinTheta) + v * (std::sin(phi) * sinTheta) + axis * cosTheta).normalized();
}

void ParticleEffect::Spawn(Vector3 origin, Vector3 axis) {
    // At the cap, new particles are dropped; old ones are not replaced.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    Particle p;
    // The cube root fills the sphere's volume evenly: a draw of 0.125 lands at half the radius,
    // inside which lies an eighth of the volume.
    Vector3 offset = RandomDirectionInCone(Vector3::up(), 180) * (s.emitRadius * std::cbrt(NextRandom()));
    p.position = origin + offset;
    p.velocity = RandomDirectionInCone(axis, s.spreadAngle) * Mathf::Lerp(s.speedMin, s.speedMax, NextRandom());
    p.lifetime = Mathf::Lerp(s.lifetimeMin, s.lifetimeMax, NextRandom());
    p.sizeScale = 1 + s.sizeJitter * (NextRandom() * 2 - 1);
    p.spinAxis = RandomDirectionInCone(Vector3::up(), 180);
    p.spin = NextRandom() * 360;
    p.spinSpeed = s.spinSpeed * (0.5f + 0.5f * NextRandom()) * (NextRandom() < 0.5f ? -1.0f : 1.0f);
    particles_.push_back(p);
}

void ParticleEffect::Emit(int n) {
    if (!Quality::particleEffects()) return;
    Vector3 origin = transform().position(), axis = transform().up();
    for (int i = 0; i < n; ++i) Spawn(origin, axis);
}

void ParticleEffect::Play() {
    if (!Quality::particleEffects()) return;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(settings.burst);
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    const ParticleSettings& s = settings;
    // Clamped so a long step halts a particle instead of reversing it: drag 2.6 with dt 0.5 would
    // give -0.3.
    float keep = std::max(0.0f, 1 - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.spin += p.spinSpeed * dt;
        if (s.collideWithGround && p.position.y < s.groundHeight) {
            p.position.y = s.groundHeight;
            p.velocity = {p.velocity.x * 0.6f, -p.velocity.y * s.bounciness, p.velocity.z * 0.6f};
            p.spinSpeed *= 0.5f;
        }
    }
    // Removal comes before emission, which frees room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    if (!Quality::particleEffects()) {
        emitting_ = false;
        return;
    }
    // Carries the fraction between steps: rate 14 at dt 0.05 owes 0.7, emitting nothing, then 1.4,
    // emitting one and keeping 0.4.
    emitDebt_ += s.rate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    cycleTime_ += dt;
    if (cycleTime_ >= s.duration) {
        if (s.looping && s.duration > 0) {
            // Keeps the overshoot so cycles stay in time; a step spanning several cycles still
            // gives one burst.
            cycleTime_ = std::fmod(cycleTime_, s.duration);
            Emit(s.burst);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleEffect::Start() {
    if (playOnAwake) Play();
}

void ParticleEffect::Update() { Simulate(Time::deltaTime()); }

}  // namespace crumple
