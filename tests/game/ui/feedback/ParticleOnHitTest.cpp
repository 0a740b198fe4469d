/*
 * Drives a small effect prefab through a strike on simulated frames, and through switching its hit
 * behaviour off and on. The fixture writes the template as YAML, Make() instantiates it through
 * the prefab manager and gathers the parts the tests look at, and test::Frames advances the clock.
 * The 0.5 second return delay in the template is what the frame counts are measured against, so
 * the two must change together.
 */
#include <gtest/gtest.h>

#include "../../combat/casting/CastingFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/feedback/ParticleOnHitBehaviour.h"

namespace {

// Sparks that trail a bolt, with a glowing body that vanishes at the strike.
class ParticleOnHitTest : public test::CastingTest {
protected:
    void SetUp() override {
        CastingTest::SetUp();
        core::WriteContent("Templates/Effects/TestSparks.yaml", R"(name: TestSparks
components:
  PrefabComponent: {CanPool: true}
  ParticleOnHitBehaviour: {particleToStopOnHit: [Trail], gameObjectsToDisableOnHit: [Body], destroyTimeAfterHit: 0.5}
children:
  - name: Trail
    components:
      ParticleSystem: {rate: 30}
  - name: Body
)");
    }

    struct Sparks {
        engine::Object* object = nullptr;
        game::ParticleOnHitBehaviour* behaviour = nullptr;
        engine::ParticleSystem* trail = nullptr;
        engine::Object* body = nullptr;
    };

    static Sparks Make() {
        Sparks s;
        // The template was written under Templates/, but the key leaves out that folder and the
        // extension.
        s.object = &game::PrefabsManager::Instantiate("Effects/TestSparks")->GetObject();
        s.behaviour = s.object->Get<game::ParticleOnHitBehaviour>();
        s.trail = s.object->GetInChildren<engine::ParticleSystem>();
        s.body = s.object->Find("Body");
        return s;
    }
};

TEST_F(ParticleOnHitTest, AStrikeStopsTheTrailHidesTheBodyAndPoolsTheEffectWhole) {
    Sparks s = Make();
    test::Frames(2);
    ASSERT_TRUE(s.trail->IsPlaying());
    s.behaviour->OnHit();
    EXPECT_FALSE(s.trail->IsPlaying());
    EXPECT_FALSE(s.body->ActiveSelf());
    // 8 frames of 0.05 s make 0.4 s, still short of the 0.5 s delay; the next 4 bring it to 0.6 s,
    // past it.
    test::Frames(8, 0.05f);
    EXPECT_TRUE(s.object->ActiveSelf());
    test::Frames(4, 0.05f);
    EXPECT_TRUE(s.object->Get<game::PrefabComponent>()->InPoolNow);
    // Back in the pool it is whole again, ready for the next bolt.
    EXPECT_TRUE(s.body->ActiveSelf());
    Sparks again = Make();
    EXPECT_EQ(again.object, s.object);
}

TEST_F(ParticleOnHitTest, EnablingRaisesOnEnableJustAfterAndDisablingCancelsTheReturn) {
    Sparks s = Make();
    int enabled = 0;
    int disabled = 0;
    s.behaviour->onEnable.Add(engine::Unowned([&enabled] { ++enabled; }));
    s.behaviour->onDisable.Add(engine::Unowned([&disabled] { ++disabled; }));
    s.behaviour->SetEnabled(false);
    s.behaviour->SetEnabled(true);
    // onDisable has already been raised inside SetEnabled(false), while onEnable has to wait for a
    // frame, so its count is still 0 here.
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(disabled, 1);
    test::Frames(2, 0.02f);
    EXPECT_EQ(enabled, 1);

    s.behaviour->OnHit();
    s.behaviour->SetEnabled(false);
    // 20 frames of 0.05 s make 1 s, twice the return delay, so a return still pending would have
    // happened by now.
    test::Frames(20, 0.05f);
    EXPECT_FALSE(s.object->Get<game::PrefabComponent>()->InPoolNow);
    EXPECT_EQ(disabled, 2);
}

} // namespace
