/*
 * Tests a spawn zone that keeps a set number of units alive, raising them at spawn places and
 * reusing fallen ones from the pool. The fixture writes a unit template to disk and registers an
 * entity definition that names it, so a spawn goes from the id through the definition to the
 * template. MakeZone builds the zone without starting it, which leaves a test free to set flags or
 * a trigger before Initialize. Every spawn is logged, reused bodies included, so the log tells a
 * new activation from a unit that merely still stands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../core/CoreFixture.h"
#include "UnitsFixture.h"
#include "engine/scene/Transform.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/units/spawn/SpawnPlace.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"

namespace {

using game::SpawnedUnit;
using game::SpawnZone;

// Must equal the ID written as text in the Riser template below.
constexpr int kRiser = 5140;
constexpr float kRiserHealth = 10;

// A zone off any tile that spawns without waiting for the hero, raising a pooled unit of kind kRiser.
class SpawnZoneTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        core::WriteContent("Templates/Units/Riser.yaml", "name: Riser\n"
                                                         "components:\n"
                                                         "  IDComponent: {ID: 5140}\n"
                                                         "  Characteristics:\n"
                                                         "  Health: {HealthType: Enemy}\n"
                                                         "  PrefabComponent: {UniqueId: Units/Riser, CanPool: true}\n"
                                                         "  SpawnedUnit:\n");
        game::EntityData entity;
        entity.Id = kRiser;
        entity.Type = game::EntityType::Enemy;
        auto stats = std::make_unique<game::CharacteristicBoostList>();
        stats->Boosts = {{kHealthId, kRiserHealth, 0}};
        auto prefab = std::make_unique<game::PrefabData>();
        // This name ties the definition to the template and has to match its UniqueId.
        prefab->PrefabComponent = "Units/Riser";
        entity.Components.emplace_back(std::move(stats));
        entity.Components.emplace_back(std::move(prefab));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        // The flag is static and one test turns it on, so every test starts by turning it off.
        SpawnZone::BlockAutoSpawn = false;
    }

    SpawnZone& MakeZone(int places, int maxCount, float spawnCooldown = 3) {
        engine::Object& object = engine::Object::Create("Zone");
        engine::Object& root = engine::Object::Create("Places", &object);
        for (int i = 0; i < places; ++i) {
            auto& place = engine::Object::Create("Place", &root).Add<game::SpawnPlace>();
            place.GetTransform().SetPosition(engine::Vec3(static_cast<float>(i) * 2, 0, 5));
            // The two half seconds together keep a place busy for one second per unit.
            place.spawnTime = 0.5f;
            place.afterSpawnDelay = 0.5f;
        }
        auto& zone = object.Add<SpawnZone>();
        zone.spawnId = kRiser;
        zone.maxCount = maxCount;
        zone.spawnCooldown = spawnCooldown;
        zone.spawnPlacesParent = &root.GetTransform();
        zone.IgnoreCurrentTriggerSpawn = true;
        test::Frames(1);
        // The listener keeps its own share of the log, so the log lives as long as the zone can
        // still call it.
        auto log = activations;
        zone.OnSpawnEvent.Add(engine::Unowned([log](SpawnedUnit& unit) { log->push_back(&unit); }));
        return zone;
    }
    // Skips references whose unit is gone as well as units that are dead but still listed.
    static int Living(const SpawnZone& zone) {
        int alive = 0;
        for (const auto& unit : zone.GetSpawnedUnits())
            if (unit && !unit->Health()->IsDeath()) ++alive;
        return alive;
    }

    std::shared_ptr<std::vector<SpawnedUnit*>> activations = std::make_shared<std::vector<SpawnedUnit*>>();
};

TEST_F(SpawnZoneTest, FillsAtOnceKeepsItsCountAndReusesAFallenUnitAfterItsCooldown) {
    SpawnZone& zone = MakeZone(3, 3, 6);
    zone.Initialize();
    test::Frames(20, 0.1f);
    ASSERT_EQ(zone.GetSpawnedUnits().size(), 3u);
    EXPECT_EQ(Living(zone), 3);
    EXPECT_EQ(activations->size(), 3u);
    // Ten more seconds with the zone full must add nothing to the log.
    test::Frames(100, 0.1f);
    EXPECT_EQ(activations->size(), 3u);

    SpawnedUnit* fallen = zone.GetSpawnedUnits().front().Get();
    fallen->Health()->ChangeHealth(-kRiserHealth, nullptr);
    // A killed unit leaves the zone's list within the damage call, while its body stays in the
    // scene for a while.
    EXPECT_EQ(zone.GetSpawnedUnits().size(), 2u);
    test::Frames(38, 0.1f);
    EXPECT_TRUE(fallen->GetObject().ActiveInHierarchy());
    // The body is still active 3.8 seconds after the kill and back in the pool at 4.2.
    test::Frames(4, 0.1f);
    EXPECT_TRUE(fallen->Prefab()->InPoolNow);
    // Six ticks of cooldown, then the pooled body climbs out again at full health.
    test::Frames(60, 0.1f);
    ASSERT_EQ(zone.GetSpawnedUnits().size(), 3u);
    EXPECT_EQ(activations->size(), 4u);
    // The same pointer shows that the pooled body was used again and no new one was built.
    EXPECT_EQ(activations->back(), fallen);
    EXPECT_EQ(fallen->Health()->CurrentHealth(), kRiserHealth);
    EXPECT_EQ(fallen->Zone(), &zone);
}

// Three units are wanted but there is one place, so the count sampled once a second may rise by at
// most one between samples.
TEST_F(SpawnZoneTest, OnePointRaisesOneUnitAtATime) {
    SpawnZone& zone = MakeZone(1, 3);
    zone.Initialize();
    std::vector<int> countAtSecond;
    for (int second = 0; second < 8; ++second) {
        test::Frames(10, 0.1f);
        countAtSecond.push_back(static_cast<int>(zone.GetSpawnedUnits().size()));
    }
    EXPECT_EQ(countAtSecond.back(), 3);
    // The point is busy for a second per unit, and a tick comes at most every 1.2 s.
    for (std::size_t i = 1; i < countAtSecond.size(); ++i) EXPECT_LE(countAtSecond[i] - countAtSecond[i - 1], 1);
}

TEST_F(SpawnZoneTest, BlockedZonesStillSpawnWhenAskedAndAnOverdrawnCountSettlesAtZero) {
    SpawnZone::BlockAutoSpawn = true;
    SpawnZone& zone = MakeZone(3, 2);
    zone.Initialize();
    test::Frames(30, 0.1f);
    EXPECT_TRUE(zone.GetSpawnedUnits().empty());
    // An explicit request ignores the block and fills the zone at once, with no frame in between.
    zone.TrySpawnMax();
    EXPECT_EQ(zone.GetSpawnedUnits().size(), 2u);
    EXPECT_EQ(zone.AvailableSpawnCount(), 0);
    // Spawn does not hold to the maximum: with 2 allowed and 3 present, the available count
    // becomes 2 - 3 = -1.
    zone.Spawn(kRiser);
    EXPECT_EQ(zone.GetSpawnedUnits().size(), 3u);
    EXPECT_EQ(zone.AvailableSpawnCount(), -1);
    // 1.3 seconds is enough for a tick of the zone, which lifts the negative count back to zero.
    test::Frames(13, 0.1f);
    EXPECT_EQ(zone.AvailableSpawnCount(), 0);
    SpawnZone::BlockAutoSpawn = false;
}

TEST_F(SpawnZoneTest, StoppingForGoodTakesTheUnitsOutWithoutAKillAndSpawnsNoMore) {
    SpawnZone& zone = MakeZone(3, 3);
    // Without a cooldown, the lack of new units at the end can come only from the stop.
    zone.IgnoreCooldown = true;
    zone.Initialize();
    test::Frames(20, 0.1f);
    // A copy, because stopping empties the zone's own list.
    std::vector<engine::Ref<SpawnedUnit>> units = zone.GetSpawnedUnits();
    ASSERT_EQ(units.size(), 3u);
    SpawnZone::OnDestroyAllSpawns();
    EXPECT_TRUE(zone.GetSpawnedUnits().empty());
    for (const auto& unit : units) EXPECT_TRUE(unit->Health()->IsTechnicDeath());
    // Both direct requests and five seconds of ticks are tried, and none may bring a unit back.
    zone.TrySpawnMax();
    zone.Spawn(kRiser);
    test::Frames(50, 0.1f);
    EXPECT_TRUE(zone.GetSpawnedUnits().empty());
    EXPECT_EQ(activations->size(), 3u);
}

TEST_F(SpawnZoneTest, ARagingHeroDrawsTheDeadFromHalfAsFarAgainAndBackExactly) {
    SpawnZone& zone = MakeZone(1, 1);
    engine::Object& trigger = engine::Object::Create("Trigger", &zone.GetObject());
    // The uneven scale shows whether each axis is kept. The final comparison is exact, so neither
    // a reset to one nor a rounding error from scaling up and down would pass.
    trigger.GetTransform().SetLocalScale(engine::Vec3(0.7f, 1, 1.3f));
    zone.triggerHolder = &trigger.Add<game::TriggerHolder>();
    zone.Initialize();
    game::PlayerRageMode::OnRageModeStart.Raise();
    EXPECT_EQ(trigger.GetTransform().LocalScale(), engine::Vec3(0.7f, 1, 1.3f) * SpawnZone::RAGE_TRIGGER_SCALE);
    game::PlayerRageMode::OnRageModeStop.Raise();
    EXPECT_EQ(trigger.GetTransform().LocalScale(), engine::Vec3(0.7f, 1, 1.3f));
}

} // namespace
