/*
 * Runs a particle system through simulated time and checks how many particles live, when it counts
 * as playing and where its particles lie; each test builds its own through the fixture's Add.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Add(const ParticleSettings& settings) {
        return CreateObject().AddComponent<ParticleSystem>(settings);
    }
};

TEST_F(ParticleSystemTest, ABurstWaitsForPlayAndTakesItsObjectAlongWhenItIsOver) {
    const Ref particles = &Add({.burst = 12, .duration = 0, .playsOnEnable = false, .destroysObjectWhenDone = true});
    RunFor(2s);
    // Having no particles before Play doesn't count as being done, so the object must outlast
    // these two seconds.
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->ParticleCount(), 0);

    particles->Play();
    RunFor(0.9s);
    EXPECT_EQ(particles->ParticleCount(), 12);
    RunFor(0.2s);
    EXPECT_FALSE(particles);
}

// An idle system costs no frame hook, and comes back to life when played again.
TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilItIsStoppedAndAgainOncePlayed) {
    ParticleSystem& particles = Add({.rate = 20, .loops = true, .lifetime = {0.5f}});
    for (int round = 0; round < 2; ++round) {
        RunFor(3s);
        // 20 a second, each living 0.5 s, leaves 20 * 0.5 = 10 alive at once.
        EXPECT_NEAR(particles.ParticleCount(), 10, 1) << round;

        particles.Stop();
        // Stopping ends only the emission: the system plays on until its last particle dies,
        // within the 0.6 s that follow.
        EXPECT_TRUE(particles.IsPlaying());
        RunFor(0.6s);
        EXPECT_FALSE(particles.IsPlaying());
        RunFor(1s);
        particles.Play();
    }
}

TEST_F(ParticleSystemTest, ATrailStartsWhereItsObjectWasPlacedAndStaysThere) {
    ParticleSystem& particles = Add({.burst = 1, .speed = {0}, .leavesParticlesBehind = true});
    for (const float x : {5, 9}) {
        particles.Object().SetPosition({x, 0, 0});
        RunFrames();
    }
    // The object was moved to 5 after Add but before the first frame; 9 would mean that the
    // particle followed it.
    EXPECT_FLOAT_EQ(particles.WorldBounds().min.x, 5);
}

} // namespace
} // namespace pindra::tests
