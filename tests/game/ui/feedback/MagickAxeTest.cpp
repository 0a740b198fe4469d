/*
 * Checks an axe that flies to its targets, turns towards them and appears or vanishes in a puff of
 * particles. The fixture puts the axe far from the hero, so a jump to his side cannot be mistaken
 * for flight, and the tests then call SetTarget, Show and Hide.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/feedback/MagickAxe.h"

namespace {

using engine::Vec3;

class MagickAxeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        hero->GetTransform().SetPosition({2, 0, 0});
        engine::Object& object = engine::Object::Create("Axe");
        object.GetTransform().SetPosition({40, 5, 40});
        axe = &object.Add<game::MagickAxe>();
        engine::Object& look = engine::Object::Create("View", &object);
        // The view and the puff are siblings, so switching the view off leaves the particles able
        // to play.
        axe->view = &look;
        axe->poofParticle = &engine::Object::Create("Poof", &object).Add<engine::ParticleSystem>();
        test::Frames(1);
    }

    engine::Object* hero = nullptr;
    game::MagickAxe* axe = nullptr;
};

TEST_F(MagickAxeTest, FirstTargetIsFlownToFromBesideTheHeroAndFacedByHeadingOnly) {
    // Nothing here assigns playerTransform: the axe has found the hero by itself during SetUp.
    ASSERT_EQ(axe->playerTransform.Get(), &hero->GetTransform());
    engine::Transform& zombie = engine::Object::Create("Zombie").GetTransform();
    zombie.SetPosition({2, 1, 10});
    axe->SetTarget(&zombie);
    // The jump to the hero's side happens within SetTarget, before any frame.
    EXPECT_EQ(axe->GetTransform().Position(), Vec3(2, 1, 0));
    test::Frames(40, 0.025f);
    // One metre short of the target, along the line it flew.
    const Vec3 at = axe->GetTransform().Position();
    EXPECT_NEAR(glm::length(at - Vec3(2, 1, 9)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(axe->GetTransform().Forward() - Vec3(0, 0, 1)), 0, 1e-3f);

    // A second target is flown to from where it is, and a high one does not tip it over.
    engine::Transform& crow = engine::Object::Create("Crow").GetTransform();
    // Five metres up over ten across: facing the target directly would tilt the axe, so forward.y
    // must stay 0.
    crow.SetPosition({12, 6, 9});
    axe->SetTarget(&crow);
    EXPECT_EQ(axe->GetTransform().Position(), at);
    test::Frames(60, 0.025f);
    const Vec3 forward = axe->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_GT(forward.x, 0.5f);
}

TEST_F(MagickAxeTest, ShowAndHideSwitchTheViewAndPoofAndHidingDropsTheTarget) {
    axe->Hide();
    EXPECT_FALSE(axe->IsBusy);
    EXPECT_FALSE(axe->view->ActiveSelf());
    EXPECT_TRUE(axe->poofParticle->IsPlaying());
    // Stopped by hand, so that the next check can only see a puff started by Show.
    axe->poofParticle->Stop(true, true);

    axe->Show();
    EXPECT_TRUE(axe->IsBusy);
    EXPECT_TRUE(axe->view->ActiveSelf());
    EXPECT_TRUE(axe->poofParticle->IsPlaying());

    engine::Transform& zombie = engine::Object::Create("Zombie").GetTransform();
    axe->SetTarget(&zombie);
    axe->Hide();
    EXPECT_EQ(axe->target.Get(), nullptr);
}

} // namespace
