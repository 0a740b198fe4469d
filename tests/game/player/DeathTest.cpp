/*
 * Follows the hero's death from the last blow to his return. Death stops his controller and
 * shooting at once; about two seconds later, behind a black screen, he is moved to the nearest
 * check-point, revived and given control again. The fixture puts the parts involved on one hero,
 * and a counter on the static respawn event marks the moment of return.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/death/PlayerDeath.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"

namespace {

constexpr int kHealth = 1;
constexpr int kHero = 5001;

// Counts respawns, so that both a missing and a repeated one would be noticed.
class Respawns final : public engine::Component {
public:
    void Heard() { ++count; }
    int count = 0;
};

// A hero of five hearts with every part that its death touches, and check-points 1 (saved) at 10 m and 3 at 4 m.
class DeathTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Entity(kHero, {{kHealth, 5, 0}});
        // The check-points exist before the hero does, because his record looks for one to start
        // him at.
        for (const auto& [id, x] : {std::pair{1, 10.0f}, std::pair{3, 4.0f}}) {
            engine::Object& object = engine::Object::Create("CheckPoint");
            object.GetTransform().SetPosition(engine::Vec3(x, 0, 0));
            object.Add<game::CheckPoint>().Id = id;
        }
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        hero.Add<game::IDComponent>().ID = kHero;
        hero.Add<game::Characteristics>();
        health = &hero.Add<game::Health>();
        health->SetHealthType(game::HealthType::Ally);
        controller = &hero.Add<game::PlayerController>();
        shooting = &hero.Add<game::PlayerShooting>();
        record = &hero.Add<game::PlayerCheckPoint>();
        hero.Add<game::PlayerTeleport>();
        hero.Add<game::PlayerDeath>();
        respawns = &hero.Add<Respawns>();

        game::PlayerDeath::OnPlayerRespawn.Add({respawns, &Respawns::Heard});
        test::Frames(2);
    }
    game::Health* health = nullptr;
    game::PlayerController* controller = nullptr;
    game::PlayerShooting* shooting = nullptr;
    game::PlayerCheckPoint* record = nullptr;
    Respawns* respawns = nullptr;
};

TEST_F(DeathTest, TheHeroStopsFallsAndComesBackAtTheNearestCheckPointWithOneHeart) {
    ASSERT_EQ(record->GetTransform().Position(), engine::Vec3(10, 0, 0)) << "a new game starts at check-point 1";
    game::CheckPoint* near = record->GetCheckPointById(3);
    // Entering makes point 3 available for the respawn; standing near it would not be enough. He
    // is then put at x = 3, which is 1 m from point 3 and 7 m from point 1.
    near->OnEnter.Raise(*near);
    record->GetTransform().SetPosition(engine::Vec3(3, 0, 0));
    health->Death();
    ASSERT_TRUE(health->IsDeath());
    EXPECT_FALSE(controller->IsWork);
    EXPECT_FALSE(shooting->IsShootingEnabled());
    // Other code may ask for shooting while he is dead, so the request itself has to be refused,
    // not just the state at the moment of death.
    shooting->EnableShooting();
    EXPECT_FALSE(shooting->IsShootingEnabled()) << "a dead hero does not shoot";
    // The frames add up to 1.9 s, then 2.1 s, then 2.3 s: the respawn must fall between the last
    // two.
    test::Frames(19, 0.1f);
    EXPECT_EQ(respawns->count, 0);
    test::Frames(2, 0.1f);
    EXPECT_EQ(respawns->count, 0) << "the hero is moved only once the screen has gone black";
    test::Frames(2, 0.1f);
    EXPECT_EQ(respawns->count, 1);
    EXPECT_EQ(record->GetTransform().Position(), engine::Vec3(4, 0, 0));
    EXPECT_FALSE(health->IsDeath());
    EXPECT_EQ(health->CurrentHealth(), game::PlayerDeath::HP_ON_RESPAWN);
    EXPECT_TRUE(controller->IsWork);
    EXPECT_TRUE(shooting->IsShootingEnabled());
}

} // namespace
