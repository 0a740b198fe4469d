/*
 * Checks that the hero from the authored template attacks a target on foot, stops while mounted
 * and resumes after getting off. The fixture defines the hero's and the zombie's characteristics
 * and the default attack spell, then creates the hero and a zombie by hand. The test drives frames
 * between changes, because the shooting state is read after updates and not straight after a call.
 */
#include <gtest/gtest.h>

#include "../base/BaseFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"
#include "game/player/mounts/PlayerMount.h"
#include "game/player/mounts/PlayerStableManager.h"
#include "game/player/shooting/PlayerShooting.h"

namespace {

constexpr int kZombie = 6000;

// The authored wizard, his wolf, and a zombie in front of him.
class AuthoredShootingTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // Unlocked mounts live in static state, so they are cleared before and after the test.
        game::PlayerStableManager::ResetForTests();
        game::CharacteristicBoostList stats;
        stats.Boosts = {{1, 3, 0}, {11, 1, 0}, {24, 1, 0}, {119, 1, 0}, {2002, 4.5f, 0}};
        Define(5000, game::EntityType::Personage, std::move(stats));
        game::CharacteristicBoostList zombie;
        zombie.Boosts = {{1, 30, 0}};
        Define(kZombie, game::EntityType::Enemy, std::move(zombie));
        game::SpellData bolt;
        bolt.AttackType = game::SpellAttackType::Single;
        bolt.Target = game::HealthType::Enemy;
        game::EffectData damage;
        damage.Value = 1;
        bolt.Effects.push_back(damage);
        // The spell is defined under the default attack id, where the hero's shooting looks for
        // it.
        Define(game::PlayerShooting::DEFAULT_ATTCK_SPELL_ID, game::EntityType::Spell, std::move(bolt));
        hero = &engine::Templates::Instantiate("Hero");
        shooting = hero->Get<game::PlayerShooting>();
        engine::Object& target = engine::Object::Create("Zombie");
        target.GetTransform().SetPosition({0, 0, 4});
        target.Add<game::IDComponent>().ID = kZombie;
        target.Add<game::Characteristics>();
        target.Add<game::Health>().SetHealthType(game::HealthType::Enemy);
        // The collider and the effect receiver sit on a child, while the health and
        // characteristics stay on the parent.
        engine::Object& hit = engine::Object::Create("Hit", &target);
        hit.Add<engine::SphereCollider>().SetRadius(0.5f);
        hit.Add<game::EffectReceiver>();
        test::Frames(2);
    }
    void TearDown() override {
        game::PlayerStableManager::ResetForTests();
        BaseTest::TearDown();
    }

    // Both pointers are borrowed from the scene; the fixture never deletes them.
    engine::Object* hero = nullptr;
    game::PlayerShooting* shooting = nullptr;
};

// A rider keeps his hands on the reins: the attack waits until he is on foot again.
TEST_F(AuthoredShootingTest, TheWizardShootsOnFootButNotInTheSaddle) {
    // Thirty frames of 1/30 make one second, time enough to pick up the target.
    test::Frames(30, 1.0f / 30);
    // Without this starting point, the later check for no attack could pass for a hero who never
    // attacked.
    ASSERT_TRUE(shooting->IsAttackTargetNow());
    game::PlayerMount* mount = hero->Get<game::PlayerMount>();
    game::PlayerStableManager::UnlockMount(game::MountType::Wolf);
    mount->Mount(game::MountType::Wolf);
    // Confirms that he really is mounted, so the halt below can be put down to the saddle.
    ASSERT_EQ(game::PlayerMount::GetCurrentMount(), game::MountType::Wolf);
    test::Frames(2);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    mount->DisMount();
    test::Frames(2);
    EXPECT_TRUE(shooting->IsAttackTargetNow());
}

} // namespace
