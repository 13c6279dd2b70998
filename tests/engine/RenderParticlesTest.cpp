// ParticleSystem, headless: emission over time, over distance and in bursts, lifetimes,
// one-shot and looping cycles, the particle cap, gravity, shapes and start colours, all
// through the world's frame loop as the game runs it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/support/AllocationCount.h"
#include "TestWorld.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::ParticleSystem;

// A system that emits nothing until the test says how.
ParticleSystem& Quiet(TestWorld& t, const char* name = "Particles") {
    ParticleSystem& ps = t.Make(name).AddComponent<ParticleSystem>();
    // With no steady emission and a long life, the count changes just by what a test sets up
    // itself. Tests that need particles to die shorten the lifetime.
    ps.rateOverTime = 0.0f;
    ps.startLifetime = 10.0f;
    return ps;
}

TEST(RenderParticles, RateOverTimeKeepsRateTimesLifetimeAlive) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.rateOverTime = 20.0f;
    ps.startLifetime = 0.5f;
    t.Seconds(0.25f);
    // 20 per second for 0.25 s makes 5. The margin of one allows for where the frame boundaries
    // fall.
    EXPECT_NEAR(ps.particleCount(), 5, 1);
    t.Seconds(1.75f);
    // After 2 s the count has settled at rate times lifetime, 20 x 0.5 = 10.
    EXPECT_NEAR(ps.particleCount(), 10, 1);  // as many are born as die
    for (const eng::Particle& p : ps.particles()) EXPECT_LT(p.age, p.lifetime);
    EXPECT_TRUE(ps.isPlaying());
}

TEST(RenderParticles, BurstsFireOncePerCycle) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.duration = 1.0f;
    ps.startLifetime = 0.3f;
    // The burst is due 0.5 s into each 1 s cycle. The checks fall at 0.4 s (not yet), 0.6 s
    // (fired), 0.9 s (dead since about 0.8 s) and 1.6 s (fired again at about 1.5 s).
    ps.bursts = {{0.5f, 7}};
    t.Seconds(0.4f);
    EXPECT_EQ(ps.particleCount(), 0);
    t.Seconds(0.2f);
    EXPECT_EQ(ps.particleCount(), 7);
    t.Seconds(0.3f);
    EXPECT_EQ(ps.particleCount(), 0);  // they lived their 0.3 s
    t.Seconds(0.7f);
    EXPECT_EQ(ps.particleCount(), 7);  // the second cycle's burst
}

TEST(RenderParticles, OneShotStopsEmittingAndFinishesWhenTheLastDies) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    // Emission ends at 0.5 s and the last particles live until about 0.75 s. The checks at 0.45,
    // 0.6 and 0.9 s therefore see it emitting, flying out and finished.
    ps.looping = false;
    ps.duration = 0.5f;
    ps.rateOverTime = 20.0f;
    ps.startLifetime = 0.25f;
    t.Seconds(0.45f);
    EXPECT_GT(ps.particleCount(), 0);
    t.Seconds(0.15f);
    EXPECT_TRUE(ps.isPlaying()) << "still playing while its last particles fly";
    EXPECT_TRUE(ps.IsAlive());
    t.Seconds(0.3f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());

    // The clock has run past the duration, so Play must rewind it or nothing new would be born.
    ps.Play();  // plays again from the start
    t.Seconds(0.2f);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST(RenderParticles, StopLetsParticlesFlyOnUnlessCleared) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.rateOverTime = 30.0f;
    ps.startLifetime = 0.5f;
    t.Seconds(0.5f);
    ps.Stop();
    const int flying = ps.particleCount();
    EXPECT_GT(flying, 0);
    // An explicit Stop ends isPlaying at once, unlike a one-shot running out, which keeps it true
    // until the last particle dies. IsAlive covers the particles still in flight in both cases.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    t.Seconds(0.2f);
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LT(ps.particleCount(), flying);  // none new, some gone
    // By now 0.6 s have passed since Stop, longer than the 0.5 s lifetime, so even the youngest
    // particle is gone.
    t.Seconds(0.4f);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    t.Seconds(0.2f);
    // Passing true removes the particles inside the call; no frame runs before the check.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(RenderParticles, RateOverDistanceLaysATrailAlongThePath) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.rateOverDistance = 4.0f;  // per metre
    // Without speed each particle stays where it was born, so the x positions read below are a
    // record of the path.
    ps.startSpeed = 0.0f;
    t.Frame();
    EXPECT_EQ(ps.particleCount(), 0) << "standing still lays nothing";
    for (int i = 1; i <= 30; ++i) {
        ps.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        t.Frame();
    }
    // 30 steps of 0.1 m are 3 m, and at 4 per metre that lays 12.
    EXPECT_NEAR(ps.particleCount(), 12, 1);
    float lo = 1e9f, hi = -1e9f;
    for (const eng::Particle& p : ps.particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    // At a spacing of 0.25 m the trail has to reach from near the start to near the end at x = 3,
    // not pile up in one place.
    EXPECT_LT(lo, 0.5f);
    EXPECT_GT(hi, 2.5f);

    // Moved while stopped: the jump is not travel.
    ps.Stop(true);
    // Counted as travel, the 47 m from x = 3 would lay 188 particles.
    ps.transform().SetPosition({50, 0, 0});
    t.Frame();
    ps.Play();
    t.Frame(5);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(RenderParticles, CapHoldsWithoutGrowingTheBuffer) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.maxParticles = 50;
    ps.rateOverTime = 1000.0f;
    t.Frame();
    // The address is taken after the first frame and must still hold once the count has reached
    // 50, so the buffer cannot be reallocated as it fills.
    const eng::Particle* storage = ps.particles().data();
    t.Frame(10);
    EXPECT_EQ(ps.particleCount(), 50);
    EXPECT_EQ(ps.particles().data(), storage);
    // Particles asked for directly fall under the same cap as those from the rate.
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 50);

    // Counting starts when this object is built. Simulate is called directly so that the world's
    // own frame work stays out of the count.
    const test::AllocationCount allocations;
    for (int i = 0; i < 30; ++i) ps.Simulate(1.0f / 60.0f);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(RenderParticles, GravitySpeedAndShapes) {
    TestWorld t;
    ParticleSystem& falling = Quiet(t, "Falling");
    falling.startSpeed = 0.0f;
    falling.gravityModifier = 1.0f;
    // The burst comes at time 0, and the 5 s duration keeps a second cycle from adding three more
    // within the second being simulated.
    falling.bursts = {{0.0f, 3}};
    falling.duration = 5.0f;
    t.Seconds(1.0f);
    ASSERT_EQ(falling.particleCount(), 3);
    // Falling from rest for 1 s gives a speed of 9.81 and a drop of 9.81 / 2, about 4.9. The
    // tolerance leaves room for stepping in whole frames.
    EXPECT_NEAR(falling.particles()[0].velocity.y, -9.81f, 0.2f);
    EXPECT_NEAR(falling.particles()[0].position.y, -4.9f, 0.2f);

    // A cone turned to face +x, and a ball.
    ParticleSystem& cone = Quiet(t, "Cone");
    cone.transform().SetPosition({0, 5, 0});
    // The cone opens along local +z, and a quarter turn about y points that at +x.
    cone.transform().SetEulerAngles({0, 90, 0});
    cone.angle = 30.0f;
    cone.radius = 0.5f;
    cone.startSpeed = {2.0f, 3.0f};
    ParticleSystem& ball = Quiet(t, "Ball");
    ball.shape = eng::ParticleShape::Sphere;
    ball.radius = 1.0f;
    ball.startSpeed = 1.0f;
    // No frame runs after Emit, so the loops below see positions and velocities exactly as they
    // were at birth.
    cone.Emit(200);
    ball.Emit(200);
    ASSERT_EQ(cone.particleCount(), 200);
    for (const eng::Particle& p : cone.particles()) {
        const float speed = glm::length(p.velocity);
        EXPECT_TRUE(speed >= 2.0f - 1e-4f && speed <= 3.0f + 1e-4f) << speed;
        // The x part of the velocity divided by the speed is the cosine of the angle to the cone's
        // axis, which may not fall below cos 30°, about 0.866.
        EXPECT_GE(p.velocity.x / speed, std::cos(glm::radians(30.0f)) - 1e-4f);
        EXPECT_NEAR(p.position.x, 0.0f, 1e-4f);  // on the disc across the cone's axis
        EXPECT_LE(glm::length(p.position - glm::vec3(0, 5, 0)), 0.5f + 1e-4f);
    }
    for (const eng::Particle& p : ball.particles()) {
        EXPECT_LE(glm::length(p.position), 1.0f + 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
        // Particles fly straight out from the centre. Very close to it that direction is poorly
        // defined, and normalizing a zero vector is not valid, so those are passed over.
        if (glm::length(p.position) > 0.05f) {
            EXPECT_GT(glm::dot(glm::normalize(p.position), p.velocity), 0.999f);
        }
    }
}

TEST(RenderParticles, StartColourLiesBetweenTheTwo) {
    TestWorld t;
    ParticleSystem& ps = Quiet(t);
    ps.startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    ps.Emit(100);
    float lo = 1, hi = 0;
    for (const eng::Particle& p : ps.particles()) {
        // Red and blue add up to 1 just when one blend factor serves all channels: 0.3 of the way
        // gives red 0.7 and blue 0.3. Drawing each channel separately would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
        EXPECT_EQ(p.color.g, 0.0f);
        EXPECT_EQ(p.color.a, 1.0f);
        lo = std::min(lo, p.color.r);
        hi = std::max(hi, p.color.r);
    }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(RenderParticles, TheWorldSeedDecidesEveryParticle) {
    // Each run gets a world of its own, which ends with the lambda, so the particles are copied
    // out before it goes.
    const auto run = [](uint64_t seed) {
        TestWorld t(seed);
        ParticleSystem& ps = t.Make("Particles").AddComponent<ParticleSystem>();
        ps.startSpeed = {1.0f, 4.0f};
        ps.startColor = {{1, 1, 0, 1}, {0, 1, 1, 1}};
        t.Seconds(1.0f);
        return std::vector<eng::Particle>(ps.particles().begin(), ps.particles().end());
    };
    const auto same = [](const std::vector<eng::Particle>& a, const std::vector<eng::Particle>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   // Floats are compared exactly and in order: the same seed has to repeat the
                   // same arithmetic, not merely come close.
                   return x.position == y.position && x.velocity == y.velocity && x.color == y.color;
               });
    };
    const auto first = run(7);
    // Two empty lists would count as the same, so the comparison means something only if particles
    // were born.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(7)));
    EXPECT_FALSE(same(first, run(8)));
}

}  // namespace
