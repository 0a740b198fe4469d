/*
 * Checks that ranged units, both archer and caster, walk into their range, stop there and wear
 * their target down. The fixture resets the shared managers and registers a definition for the
 * prey, which Prey then refers to by ID when it builds the target. The prey enters the static list
 * of available targets, so an idle shooter finds it without being given a main target. That list
 * outlives a single pass, so each pass withdraws its prey before destroying it.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/units/battle/RangeUnit.h"

namespace {

using engine::Vec3;
using game::RangeUnit;
using State = game::RangeUnit::RangeUnitState;

constexpr int kPreyEntity = 5160;

// The dead that shoot, as the game builds them from their templates and definitions.
class RangeUnitTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::EntitiesDataManager::Reset();
        game::EffectsManager::Reset();
        game::SourceIdManager::Reset();
        game::PrefabsManager::Reset();
        engine::Time::SetMaxDelta(1);
        game::EntityData entity;
        entity.Id = kPreyEntity;
        entity.Type = game::EntityType::Enemy;
        auto stats = std::make_unique<game::CharacteristicBoostList>();
        stats->Boosts = {{1, 100, 0}};
        entity.Components.emplace_back(std::move(stats));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        engine::Object::Create("Ground").Add<engine::NavSurface>().SetSlab(Vec3(0, -0.25f, 0), Vec3(40, 0.5f, 40));
    }
    void TearDown() override {
        // The prey pointer is null once a pass has cleaned up after itself. If a test leaves
        // earlier, this takes the health off the static list before the base teardown.
        if (prey) game::SearchTarget::RemoveTargetFromAvailable(*prey);
        EngineTest::TearDown();
    }

    // A sturdy target of the hero's side at `at`, with a hit sphere that spells can find.
    game::Health& Prey(Vec3 at) {
        engine::Object& object = engine::Object::Create("Prey");
        object.GetTransform().SetPosition(at);
        object.Add<game::IDComponent>().ID = kPreyEntity;
        object.Add<game::Characteristics>();
        engine::Object& hit = engine::Object::Create("Hit", &object);
        auto& sphere = hit.Add<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetCenter({0, 1, 0});
        hit.Add<game::EffectReceiver>().collider = &sphere;
        prey = &object.Add<game::Health>();
        prey->SetHealthType(game::HealthType::Ally);
        game::SearchTarget::AddTargetToAvailable(*prey);
        // One frame lets the new components start, since the caller reads the full health straight
        // after this returns.
        test::Frames(1);
        return *prey;
    }

    game::Health* prey = nullptr;
};

TEST_F(RangeUnitTest, ArchersAndCastersCloseToTheirRangeStopAndHurtTheirTargetFromThere) {
    struct Case {
        const char* unit;
        float range;
        bool caster;
    };
    const Case cases[] = {{"Units/ZombieArcher", 8, false}, {"Units/ZombieCaster", 7, true}};
    for (const Case& c : cases) {
        // The start is 9.5 from the prey, beyond both ranges, so the shooter has to walk. The
        // archer must then end more than 6 away and at most 8 plus the slack, the caster more than
        // 5 and at most 7 plus the slack.
        engine::Object& shooter = engine::Templates::Instantiate(c.unit, Vec3(0, 0, -9.5f), engine::Quat(1, 0, 0, 0));
        game::Health& target = Prey(Vec3(0, 0, 0));
        const float full = target.CurrentHealth();
        auto& unit = *shooter.Get<RangeUnit>();
        unit.SetState(game::BattleUnitState::Idle);
        test::Frames(60 * 10);
        const float distance = glm::distance(shooter.GetTransform().Position(), target.GetTransform().Position());
        EXPECT_LE(distance, c.range + RangeUnit::ATTACK_RANGE_SLACK) << c.unit;
        EXPECT_GT(distance, c.range - 2) << c.unit << " keeps its distance";
        EXPECT_EQ(unit.CurrentRangeState(), State::Attack) << c.unit;
        EXPECT_EQ(unit.IsCaster(), c.caster) << c.unit;
        EXPECT_LT(target.CurrentHealth(), full) << c.unit;
        engine::Object::DestroyImmediate(shooter);
        // The health is withdrawn while its object still exists, and prey is cleared afterwards so
        // that TearDown does not touch a destroyed component.
        game::SearchTarget::RemoveTargetFromAvailable(target);
        engine::Object::DestroyImmediate(target.GetObject());
        prey = nullptr;
        test::Frames(1);
    }
}

} // namespace
