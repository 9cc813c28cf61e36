#pragma once
// Particle effects as components: smoke, fire, explosions, sparks, glass shards, dust.
// An effect emits from its object's position along the object's up direction; particles
// live in world space, so a moving car leaves its smoke behind. Particles move with scaled
// game time (slow motion slows them). With Quality::particleEffects() off nothing is
// emitted: Play() is ignored and running effects stop emitting.
//
//   auto* smoke = car->AddComponent<ParticleEffect>(ParticleKind::Smoke);
//   smoke->Play(); ... smoke->Stop();  // what is in the air fades out on its own
#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace crumple {

enum class ParticleKind { Smoke, Fire, Explosion, Sparks, GlassShards, Dust };

struct ParticleSettings {
    bool looping = true;
    float duration = 1;          // seconds of one emission cycle
    float rate = 10;             // particles a second while emitting
    int burst = 0;               // particles at the start of each cycle
    int maxParticles = 256;
    float lifetimeMin = 1, lifetimeMax = 2;
    float speedMin = 1, speedMax = 2;
    float spreadAngle = 25;      // half-angle of the emission cone, degrees (180: all round)
    float emitRadius = 0.1f;     // start positions within this sphere
    float sizeStart = 0.5f, sizeEnd = 1.5f;
    float sizeJitter = 0.25f;    // each particle's size varies by up to this share
    Color colorStart = Color::white(), colorEnd{1, 1, 1, 0};
    // How much a particle adds light (1: glowing fire) rather than covering (0: smoke).
    float glowStart = 0, glowEnd = 0;
    Vector3 gravity{};           // acceleration, units/s^2
    float drag = 0;              // share of speed lost each second
    float spinSpeed = 0;         // degrees a second, random direction
    bool stretchWithVelocity = false;  // drawn long along the motion (sparks)
    bool shards = false;               // flat pieces that tumble (glass), not soft puffs
    bool collideWithGround = false;    // bounce on the plane y = groundHeight
    float groundHeight = 0;
    float bounciness = 0.3f;

    static ParticleSettings Preset(ParticleKind kind);
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 spinAxis{0, 0, 1};
    float spin = 0;        // degrees
    float spinSpeed = 0;   // degrees a second
    float age = 0;
    float lifetime = 1;
    float sizeScale = 1;
    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleEffect : public Component {
public:
    explicit ParticleEffect(ParticleKind kind = ParticleKind::Smoke);
    explicit ParticleEffect(const ParticleSettings& settings);

    ParticleSettings settings;
    bool playOnAwake = false;

    void Play();
    // Stops emitting; the particles in the air live out their lifetime.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    // Emits n particles now (even when not playing), unless particle effects are off.
    void Emit(int n);
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds; Update calls it with the scaled frame time.
    void Simulate(float dt);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float NextRandom();
    Vector3 RandomDirectionInCone(Vector3 axis, float halfAngleDeg);
    void Spawn(Vector3 origin, Vector3 axis);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::uint32_t rng_;
};

}  // namespace crumple
