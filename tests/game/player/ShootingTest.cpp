#include <gtest/gtest.h>

#include "Support.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/shooting/PlayerShooting.h"

namespace {

using game::PlayerShooting;
using game::ShootTarget;

class FakeEnemy final : public engine::Component, public ShootTarget {
public:
    bool dead = false;
    bool fighting = false;
    engine::Event<ShootTarget&> death;

    bool IsDeath() const override { return dead; }
    engine::Vec3 TargetPosition() const override { return GetTransform().Position(); }
    bool IsFighting() const override { return fighting; }
    engine::Event<ShootTarget&>& OnDeath() override { return death; }
    void Die() {
        dead = true;
        death.Raise(*this);
    }
};

class FakeCaster final : public engine::Component, public game::AttackCaster {
public:
    std::vector<ShootTarget*> casts;
    bool CastAttack(int, ShootTarget& target) override {
        casts.push_back(&target);
        return true;
    }
    bool IsCasting() const override { return false; }
};

// The hero at the origin facing +z, with a caster that records its casts; no camera, so all counts as on screen.
class ShootingTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        engine::Object& hero = engine::Object::Create("Player");
        animator = &hero.Add<engine::Animator>();
        caster = &hero.Add<FakeCaster>();
        shooting = &hero.Add<PlayerShooting>();
    }
    static FakeEnemy& Enemy(engine::Vec3 at, bool fighting = false) {
        engine::Object& object = engine::Object::Create("Zombie");
        object.GetTransform().SetPosition(at);
        object.Add<engine::SphereCollider>().SetRadius(0.4f);
        FakeEnemy& enemy = object.Add<FakeEnemy>();
        enemy.fighting = fighting;
        return enemy;
    }
    void Hit() { animator->ClipEvents().Raise("Hit"); }

    engine::Animator* animator = nullptr;
    FakeCaster* caster = nullptr;
    PlayerShooting* shooting = nullptr;
};

TEST_F(ShootingTest, FightingEnemiesComeFirstThenTheNearest) {
    FakeEnemy& idleNear = Enemy({0, 0, 3});
    FakeEnemy& fightingFar = Enemy({0, 0, 5}, true);
    test::Frames(2);
    EXPECT_EQ(shooting->CurrentTarget(), &fightingFar);
    fightingFar.Die();
    EXPECT_EQ(shooting->CurrentTarget(), &idleNear) << "a target's death selects the next one at once";
}

TEST_F(ShootingTest, TheRangeIsMeasuredToTheTargetsCentre) {
    struct Case {
        float distance;
        bool fighting, chosen;
    };
    shooting->attackRange = 6;
    for (const Case& c :
         {Case{5.9f, false, true}, Case{6.1f, false, false}, Case{7.5f, true, true}, Case{7.6f, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.fighting ? " fighting" : " idle"));
        FakeEnemy& enemy = Enemy({0, 0, c.distance}, c.fighting);
        test::Frames(1);
        shooting->SelectTarget();
        EXPECT_EQ(shooting->CurrentTarget() == &enemy, c.chosen);
        EXPECT_TRUE(shooting->SomeoneInAttackRadius());
        enemy.Die();
        engine::Object::Destroy(enemy.GetObject());
        test::Frames(1);
    }
}

TEST_F(ShootingTest, AShotAtEachHitNoFasterThanTheCycleAndCombatOutlastsIt) {
    FakeEnemy& enemy = Enemy({0, 0, 4});
    test::Frames(2);
    ASSERT_TRUE(shooting->IsAttackTargetNow());
    Hit();
    Hit();
    EXPECT_EQ(caster->casts, std::vector<ShootTarget*>{&enemy}) << "a second Hit within 80 % of a cycle is ignored";
    test::Frames(6, 0.1f);
    Hit();
    EXPECT_EQ(caster->casts.size(), 2u);
    enemy.Die();
    test::Frames(1, 0.1f);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    EXPECT_TRUE(shooting->IsAttackTarget());
    test::Frames(15, 0.1f);
    EXPECT_FALSE(shooting->IsAttackTarget()) << "combat ends 1.5 s after the attack stops";
}

TEST_F(ShootingTest, ATargetBehindTheHeroIsTurnedToBeforeItIsShot) {
    Enemy({0, 0, -4});
    test::Frames(2, 0.01f);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    test::Frames(60, 1.0f / 60);
    EXPECT_TRUE(shooting->IsAttackTargetNow());
    EXPECT_LT(shooting->GetTransform().Forward().z, -0.9f);
}

// With shooting off (dead, aboard the train) a dying target must not pull the hero round to the next one.
TEST_F(ShootingTest, LosingATargetWithShootingOffSelectsNothing) {
    FakeEnemy& first = Enemy({0, 0, 3});
    Enemy({0, 0, 5});
    test::Frames(2);
    ASSERT_EQ(shooting->CurrentTarget(), &first);
    shooting->DisableShooting();
    EXPECT_EQ(shooting->CurrentTarget(), nullptr);
    first.Die();
    test::Frames(5);
    EXPECT_EQ(shooting->CurrentTarget(), nullptr);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    shooting->EnableShooting();
    EXPECT_NE(shooting->CurrentTarget(), nullptr);
}

// Two pistols and one enemy: both hands take it, with no second candidate to look up.
TEST_F(ShootingTest, TwoHandsWithOneEnemyBothShootIt) {
    shooting->SetTwoHandShootingState(true);
    FakeEnemy& enemy = Enemy({0, 0, 4});
    test::Frames(2);
    ASSERT_EQ(shooting->SecondTarget(), &enemy);
    Hit();
    EXPECT_EQ(caster->casts, (std::vector<ShootTarget*>{&enemy, &enemy}));
    shooting->SetTwoHandShootingState(false);
    test::Frames(6, 0.1f);
    caster->casts.clear();
    shooting->SelectTarget();
    Hit();
    EXPECT_EQ(caster->casts, std::vector<ShootTarget*>{&enemy}) << "one hand again";
}

} // namespace
