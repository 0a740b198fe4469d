/*
 * Steps particle systems through frames of a fixed length and checks how many particles live, when
 * a system counts as playing or alive, and how often it says it stopped. The expected counts
 * follow from frame count times frame length, so changing either in a test means working its
 * numbers out again. Every system comes from the fixture's Make, whose settings the tests then
 * adjust before the first frame.
 */
#include "engine/render/ParticleSystem.h"
#include "Support.h"
#include "engine/scene/Transform.h"

namespace {

class ParticleTest : public test::EngineTest {
protected:
    // Makes a one-shot effect with nothing random in its counts: five particles at time zero, no
    // steady rate, a life of exactly 0.5 s and an emitting time of 0.25 s. Every system made in a
    // test adds to the same stopped counter.
    engine::ParticleSystem& Make(engine::Object* parent = nullptr) {
        engine::Object& object = engine::Object::Create("Effect", parent);
        auto& system = object.Add<engine::ParticleSystem>();
        system.rate = 0;
        system.lifetime = {0.5f, 0.5f};
        system.bursts = {{0, 5}};
        system.looping = false;
        system.duration = 0.25f;
        system.OnStopped.Add(engine::Unowned([this](engine::ParticleSystem&) { ++stopped; }));
        return system;
    }
    int stopped = 0;
};

TEST_F(ParticleTest, ABurstLivesItsLifetimeThenSaysItStoppedOnce) {
    engine::ParticleSystem& system = Make();
    test::Frames(2, 0.05f);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_TRUE(system.IsAlive());
    // Six frames make 0.3 s: past the 0.25 s duration, so it no longer plays, but within the
    // particles' 0.5 s life, so the stop is not announced yet.
    test::Frames(4, 0.05f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(stopped, 0);
    test::Frames(10, 0.05f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(stopped, 1);
    test::Frames(5, 0.05f);
    EXPECT_EQ(stopped, 1);

    system.Play();
    test::Frames(2, 0.05f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // The second argument removes the living particles too, so the stop is announced on the next
    // frame and not after their lifetime.
    system.Stop(true, true);
    test::Frames(1, 0.05f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleTest, PlayStopAndClearReachChildrenOnlyWhenAsked) {
    engine::ParticleSystem& parent = Make();
    engine::ParticleSystem& child = Make(&parent.GetObject());
    parent.looping = child.looping = true;
    test::Frames(2, 0.05f);
    ASSERT_TRUE(parent.IsPlaying() && child.IsPlaying());

    parent.Stop(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    // The parent itself has stopped; asked with its children, it is alive through the child.
    EXPECT_TRUE(parent.IsAlive(true));
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_GT(child.ParticleCount(), 0);

    parent.Stop(true, true);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive(true));
    parent.Play(true);
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleTest, SteadyRateCapAndPause) {
    engine::ParticleSystem& system = Make();
    system.bursts.clear();
    system.looping = true;
    system.rate = 40;
    system.lifetime = {10, 10};
    system.maxParticles = 30;
    test::Frames(30, 0.02f);
    // 30 frames of 0.02 s at 40 a second give 24 particles; the next 30 would bring 48, but the
    // cap holds them at 30. The 10 s lifetime keeps any from dying meanwhile.
    EXPECT_EQ(system.ParticleCount(), 24);
    test::Frames(30, 0.02f);
    EXPECT_EQ(system.ParticleCount(), 30);

    // Effects follow scaled time: a paused game holds them where they are.
    const engine::Vec3 before = system.Particles()[0].position;
    engine::Time::SetScale(0);
    test::Frames(10, 0.02f);
    EXPECT_EQ(system.Particles()[0].position, before);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetScale(1);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitter) {
    engine::ParticleSystem& world = Make();
    engine::ParticleSystem& local = Make();
    local.space = engine::ParticleSpace::Local;
    // Without speed or radius a particle is born at the emitter and stays there, so any offset
    // seen below comes from the emitter's move alone.
    world.speed = local.speed = {0, 0};
    world.radius = local.radius = 0;
    test::Frames(1, 0.05f);
    world.GetTransform().SetPosition({10, 0, 0});
    local.GetTransform().SetPosition({10, 0, 0});
    test::Frames(1, 0.05f);
    // Each system stores positions in its own simulation space; its matrix brings both into world
    // space, where they can be compared.
    const engine::Vec3 worldAt =
        engine::Vec3(world.SimulationToWorld() * engine::Vec4(world.Particles()[0].position, 1));
    const engine::Vec3 localAt =
        engine::Vec3(local.SimulationToWorld() * engine::Vec4(local.Particles()[0].position, 1));
    EXPECT_NEAR(worldAt.x, 0, 1e-4f);
    EXPECT_NEAR(localAt.x, 10, 1e-4f);
}

} // namespace
