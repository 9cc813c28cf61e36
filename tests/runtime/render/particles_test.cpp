// Particle effects: emission, lifetime, stopping, bursts, the ground, the quality switch,
// and the quads they become.
#include <gtest/gtest.h>

#include "platform/render/particles.h"
#include "platform/render/quality.h"
#include "runtime/render/effect_geometry.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

class ParticlesTest : public test::EngineTest {
protected:
    // The quality level is shared by the whole process, and one test below switches effects off.
    ~ParticlesTest() override { Quality::Apply(2); }
    ParticleEffect* Effect(ParticleSettings settings, Vector3 at = {}) {
        GameObject* go = GameObject::Create("Effect");
        go->transform().localPosition = at;
        return go->AddComponent<ParticleEffect>(settings);
    }
    // Equal minimum and maximum lifetimes take chance out of when a particle dies, so counts can
    // be predicted.
    static ParticleSettings Steady(float rate, float lifetime) {
        ParticleSettings s;
        s.rate = rate;
        s.lifetimeMin = s.lifetimeMax = lifetime;
        return s;
    }
};

TEST_F(ParticlesTest, ALoopingEffectKeepsAboutRateTimesLifetimeInTheAirAndDrainsAfterStop) {
    ParticleEffect* fx = Effect(Steady(20, 1));
    fx->Play();
    // Sixty frames make one second. Two seconds is twice the lifetime, so births and deaths
    // balance at 20 per second times 1 second.
    Frames(120);
    EXPECT_NEAR(fx->particleCount(), 20, 2);
    EXPECT_TRUE(fx->isEmitting());
    fx->Stop();
    EXPECT_TRUE(fx->isPlaying()) << "what is in the air lives on";
    // One lifetime plus a frame, enough for a particle born just before Stop to expire.
    Frames(61);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticlesTest, ABurstEffectEmitsOnceThenEndsByItself) {
    ParticleEffect* fx = Effect(ParticleSettings::Preset(ParticleKind::Explosion));
    fx->Play();
    // The whole burst is there as soon as Play returns, before any frame has run.
    EXPECT_EQ(fx->particleCount(), 48);
    Frames(20);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_LE(fx->particleCount(), 48) << "no second burst";
    Frames(120);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticlesTest, GlassShardsFallAndStayOnTheGround) {
    ParticleSettings s = ParticleSettings::Preset(ParticleKind::GlassShards);
    s.groundHeight = 0.2f;
    ParticleEffect* fx = Effect(s, {0, 1.2f, 0});
    fx->Play();
    // Starts above the launch height of 1.2, so the first shard seen replaces it. The two checks
    // after the loop then show that shards get down to the ground and not below it.
    float lowest = 10;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        for (const Particle& p : fx->particles()) lowest = std::min(lowest, p.position.y);
    }
    EXPECT_GE(lowest, 0.2f);
    EXPECT_NEAR(lowest, 0.2f, 1e-4) << "they reached the ground";
}

TEST_F(ParticlesTest, SlowMotionSlowsParticlesAndPauseHoldsThem) {
    // A rate of 0 means the only particle is the one from Emit, which works without Play.
    ParticleEffect* fx = Effect(Steady(0, 1));
    fx->Emit(1);
    Time::setTimeScale(0);
    // Two seconds of frames would outlast the one-second lifetime if age followed real time.
    Frames(120);
    ASSERT_EQ(fx->particleCount(), 1);
    EXPECT_FLOAT_EQ(fx->particles()[0].age, 0);
    Time::setTimeScale(0.2f);
    Frames(60);
    // One second of frames at a time scale of 0.2 ages the particle by 0.2.
    EXPECT_NEAR(fx->particles()[0].age, 0.2f, 1e-3);
}

TEST_F(ParticlesTest, WithEffectsOffNothingIsEmittedAndRunningEffectsStopEmitting) {
    ParticleEffect* running = Effect(Steady(30, 0.5f));
    running->Play();
    Frames(10);
    Quality::Apply(0);
    ParticleEffect* late = Effect(Steady(30, 0.5f));
    late->Play();
    late->Emit(5);
    EXPECT_FALSE(late->isPlaying());
    // Forty frames are about 0.67 seconds, longer than the 0.5 second lifetime, so particles
    // already in the air when effects went off have run out.
    Frames(40);
    EXPECT_EQ(running->particleCount(), 0);
    EXPECT_FALSE(running->isEmitting());
}

TEST_F(ParticlesTest, ParticlesBecomeTwoTrianglesEachFarthestFirst) {
    ParticleEffect* fx = Effect(Steady(0, 5));
    fx->Emit(3);
    Frames(1);
    BillboardBasis basis{{0, 0, -20}, Vector3::right(), Vector3::up()};
    std::vector<EffectVertex> out;
    AppendParticles(*fx, basis, out);
    // Three particles, two triangles each, three vertices per triangle: 18.
    ASSERT_EQ(out.size(), 18u);
    // Vertices 0 and 2 of a quad's six are opposite corners, so their midpoint is the particle's
    // centre.
    auto centre = [&](int quad) { return (out[quad * 6].position + out[quad * 6 + 2].position) * 0.5f; };
    for (int q = 1; q < 3; ++q) {
        EXPECT_GE(Vector3::Distance(centre(q - 1), basis.eye), Vector3::Distance(centre(q), basis.eye) - 1e-4f);
    }
}

}  // namespace
}  // namespace crumple
