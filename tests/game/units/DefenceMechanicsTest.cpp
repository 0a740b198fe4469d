// What each defence does while it works, and how it spends its stock.
#include <gtest/gtest.h>

#include <algorithm>

#include "DefenceFixture.h"
#include "engine/physics/SphereCollider.h"
#include "game/base/tiles/TilesScaler.h"
#include "game/combat/delivery/AuraHolder.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/units/defence/BarricadeDefensiveBuilding.h"
#include "game/units/defence/BladesDefensiveBuilding.h"
#include "game/units/defence/TurretDefensiveBuilding.h"
#include "game/units/defence/ZombieBeaconDefensiveBuilding.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/spawn/SpawnZone.h"

namespace {

using game::DefensiveBuildingMain;

// Builds each defence from its parts and checks what it does while it works, what uses up its
// stock, and what is left when it stops. The mechanic's parts are added in the prepare callback,
// which Build runs before it adds the mechanic and initialises the main building.
class DefenceMechanicsTest : public test::DefenceTest {
protected:
    void TearDown() override {
        // The flag is static and outlives the scene, so a test that fails while a beacon works
        // would otherwise pass it on to the next test.
        game::SpawnZone::IgnoreTriggerSpawn = false;
        DefenceTest::TearDown();
    }

    /// The mechanic's own fighter parts: stats and an allied health, as the templates give them.
    static game::Health& Fighter(engine::Object& child) {
        child.Add<game::Characteristics>();
        auto& health = child.Add<game::Health>();
        health.SetHealthType(game::HealthType::Ally);
        return health;
    }

    // Looks for this very health by address; an entry that is null or belongs to another unit does
    // not match.
    static bool Available(const game::Health& health) {
        const auto& all = game::SearchTarget::AvailableTargets();
        return std::any_of(all.begin(), all.end(), [&](const auto& ref) { return ref.Get() == &health; });
    }
};

TEST_F(DefenceMechanicsTest, TurretShootsOnceForEachUnitOfStock) {
    // Each shot does 1 damage, so the health lost by the zombie counts the shots.
    game::SpellData shot = Damage(game::SpellAttackType::Single, 1);
    shot.RadiusToTarget = 10;
    Spell(kTurretSpell, shot);
    test::Fighter zombie = Target({0, 0, 4});

    game::TurretDefensiveBuilding* turret = nullptr;
    DefensiveBuildingMain& main = Build(187, turret, [](engine::Object& child) {
        Fighter(child);
        engine::Object& gun = engine::Object::Create("Gun", &child);
        gun.GetTransform().SetLocalPosition({0, 1, 0});
        gun.Add<game::TriggerHolder>().SetDistance(10);
        gun.Add<game::SpellCaster>();
    });
    EXPECT_TRUE(turret->health->IsDeath()) << "nobody attacks an unbuilt turret";
    // The build takes 2 s and this waits 3, so the turret may already have been working for a
    // moment.
    PayAndBuild(main);
    EXPECT_TRUE(main.IsWork());
    EXPECT_FALSE(turret->health->IsDeath());

    // Six seconds for a stock of 4: enough to spend it all, with time left to expose a fifth shot.
    Seconds(kStock + 2);
    EXPECT_FLOAT_EQ(Lost(zombie), kStock);
    EXPECT_FALSE(main.IsWork());
    EXPECT_GT(main.SaveData().CooldownLeft, 50);
    EXPECT_TRUE(turret->health->IsDeath());
    Seconds(2);
    EXPECT_FLOAT_EQ(Lost(zombie), kStock) << "a spent turret is silent";
}

TEST_F(DefenceMechanicsTest, BladesSpendOneUnitForEachCuttingTick) {
    game::SpellData ring = Damage(game::SpellAttackType::Aura, 1);
    ring.RadiusToTarget = 2.5f;
    // Far longer than the stock lasts, so it is the stock and not the spell's own time that ends
    // the aura.
    ring.Duration = 600;
    ring.EffectPeriod = 0.5f;
    Spell(kBladesSpell, ring);
    test::Fighter zombie = Target({0, 0, 1.5f});

    game::BladesDefensiveBuilding* blades = nullptr;
    DefensiveBuildingMain& main = Build(188, blades, [](engine::Object& child) {
        Fighter(child);
        child.Add<game::TriggerHolder>().SetDistance(3);
        auto& holder = child.Add<game::AuraHolder>();
        // The caster is given its holder by hand, and the last checks read the same holder through
        // the mechanic.
        child.Add<game::SpellCaster>().auraHolder = &holder;
        engine::Object::Create("Crown", &child);
    });
    // Set before the building starts to work, so the rotation check can compare exactly.
    blades->rotationSpeed = 0;
    blades->blades = &blades->GetObject().GetTransform();
    PayAndBuild(main);
    ASSERT_TRUE(main.IsWork());
    EXPECT_EQ(blades->GetTransform().LocalRotation(), engine::Quat(1, 0, 0, 0)) << "a speed of 0 does not turn";

    // Four ticks at 0.5 s take 2 s; the extra second would show a cut too many.
    Seconds(kStock * 0.5f + 1);
    EXPECT_FALSE(main.IsWork());
    EXPECT_FLOAT_EQ(Lost(zombie), kStock) << "one cut for each unit of stock";
    // The aura is taken down with the last unit of stock instead of running out its 600 s.
    EXPECT_EQ(blades->auraHolder->ActiveCount(), 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(Lost(zombie), kStock);
}

TEST_F(DefenceMechanicsTest, BarricadeStockFollowsItsHealthAndItsDeathEndsWork) {
    // Created before the payment, because the stock is scaled when it is filled: 4 * 1.5 = 6.
    engine::Object::Create("Scaler").Add<game::TilesScaler>().UnitsPowerMultiplier = 1.5f;
    game::BarricadeDefensiveBuilding* barricade = nullptr;
    DefensiveBuildingMain& main = Build(211, barricade, [](engine::Object& child) { Fighter(child); });
    game::Health& health = *barricade->health;
    EXPECT_FALSE(Available(health));

    // Pays by hand instead of through PayAndBuild, so the stock can be checked before the build
    // time has passed.
    game::Stock::Add(kWood, kPrice);
    main.OnInteraction();
    EXPECT_FLOAT_EQ(main.GetResourceCount(), kStock * 1.5f) << "the stock grows with the station's power";
    test::Frames(int(kBuildTime) + 1, 1);
    ASSERT_TRUE(main.IsWork());
    EXPECT_TRUE(Available(health));
    // Health starts from the stock and is capped by the maximum: with 6 in stock and more than
    // that allowed, it is 6.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), std::min(kStock * 1.5f, health.MaxHealth()));
    // While the barricade works its stock is the whole part of its health, so any change of health
    // must show up here.
    EXPECT_FLOAT_EQ(main.GetResourceCount(), float(int(health.CurrentHealth())));

    health.ChangeHealth(-2, nullptr);
    EXPECT_FLOAT_EQ(main.GetResourceCount(), float(int(health.CurrentHealth())));
    // Kills it outright. Work, stock and target entry must all end within this call, and the
    // cooldown still reads its full 60 because no frame has passed.
    health.ChangeHealth(-1000, nullptr);
    EXPECT_FALSE(main.IsWork());
    EXPECT_FLOAT_EQ(main.GetResourceCount(), 0);
    EXPECT_FLOAT_EQ(main.SaveData().CooldownLeft, 60);
    EXPECT_FALSE(Available(health));
}

TEST_F(DefenceMechanicsTest, DestroyedBarricadeLeavesTheTargetsByIdentity) {
    game::BarricadeDefensiveBuilding* barricade = nullptr;
    DefensiveBuildingMain& main = Build(211, barricade, [](engine::Object& child) { Fighter(child); });
    PayAndBuild(main);
    ASSERT_TRUE(Available(*barricade->health));
    // Counted beforehand because the health is gone after the destruction and can no longer be
    // looked up with Available. A drop of exactly one shows that its entry left and the others
    // stayed.
    const auto before = game::SearchTarget::AvailableTargets().size();
    engine::Object::DestroyImmediate(main.GetObject());
    test::Frames(1);
    EXPECT_EQ(game::SearchTarget::AvailableTargets().size(), before - 1);
}

TEST_F(DefenceMechanicsTest, BarricadePushesEnemiesStraightAway) {
    game::BarricadeDefensiveBuilding* barricade = nullptr;
    DefensiveBuildingMain& main = Build(211, barricade, [](engine::Object& child) {
        Fighter(child);
        engine::Object& zone = engine::Object::Create("Push", &child);
        zone.Add<game::TriggerHolder>();
        auto& sphere = zone.Add<engine::SphereCollider>();
        sphere.SetRadius(3);
        sphere.SetTrigger(true);
    });
    PayAndBuild(main);
    // Placed on the diagonal, so a push straight away from the centre keeps x and z equal. A
    // sideways pull would separate them.
    test::Fighter zombie = Target({1, 0, 1});
    test::Fighter friendOf = Target({-1, 0, 0}, game::HealthType::Ally, "Friend");
    // In 0.2 s the zombie must move from x = 1 past 1.2, while y stays 0 because the push is
    // level.
    Seconds(0.2f);
    const engine::Vec3 at = zombie.object->GetTransform().Position();
    EXPECT_GT(at.x, 1.2f);
    EXPECT_NEAR(at.x, at.z, 1e-4f) << "straight away from the barricade";
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(friendOf.object->GetTransform().Position().x, -1) << "allies are not pushed";
}

TEST_F(DefenceMechanicsTest, BeaconMakesZonesSpawnAndSendsEnemiesAtTheHero) {
    // Stands in for the hero, with an allied health for the zombie to be sent at.
    engine::Object& heroObject = engine::Object::Create("Player");
    heroObject.Add<game::Characteristics>();
    heroObject.Add<game::PlayerBackPack>();
    auto& hero = heroObject.Add<game::Health>();
    hero.SetHealthType(game::HealthType::Ally);
    test::Fighter zombie = Target({0, 0, 20});
    auto& search = zombie.object->Add<game::SearchTarget>();
    // The callback does nothing; the test reads the search's main target directly.
    search.Initialization(engine::Unowned([](game::Health*) {}));

    game::ZombieBeaconDefensiveBuilding* beacon = nullptr;
    DefensiveBuildingMain& main = Build(261, beacon, [](engine::Object& child) { child.Add<game::TriggerHolder>(); });
    EXPECT_FALSE(game::SpawnZone::IgnoreTriggerSpawn);
    PayAndBuild(main);
    EXPECT_TRUE(game::SpawnZone::IgnoreTriggerSpawn);
    // The zombie stands 20 units away, yet it gets the hero as its main target as soon as the
    // beacon works.
    EXPECT_EQ(search.MainTarget(), &hero);

    // Four steps of one second are enough to burn a stock of 4.
    test::Frames(kStock, 1);
    EXPECT_FALSE(main.IsWork()) << "one unit of stock a second";
    EXPECT_FALSE(game::SpawnZone::IgnoreTriggerSpawn);
    EXPECT_GT(main.SaveData().CooldownLeft, 8);
}

TEST_F(DefenceMechanicsTest, ZonesSpawnAloneUntilTheLastBeaconStops) {
    game::ZombieBeaconDefensiveBuilding* first = nullptr;
    game::ZombieBeaconDefensiveBuilding* second = nullptr;
    DefensiveBuildingMain& a = Build(261, first);
    DefensiveBuildingMain& b = Build(261, second);
    // Wood for both buildings, since each interaction takes its own price of 3.
    game::Stock::Add(kWood, kPrice * 2);
    a.OnInteraction();
    b.OnInteraction();
    test::Frames(int(kBuildTime) + 1, 1);
    ASSERT_TRUE(a.IsWork() && b.IsWork());
    // Emptying the stock ends the work at once, with no frame needed. The spawn flag must survive
    // the first beacon's stop and fall with the second, whichever order they were built in.
    a.SetResource(0, true);
    EXPECT_TRUE(game::SpawnZone::IgnoreTriggerSpawn) << "the other beacon still burns";
    b.SetResource(0, true);
    EXPECT_FALSE(game::SpawnZone::IgnoreTriggerSpawn);
}

// Leaving the station unloads a working beacon; later stations must spawn only around the hero again.
TEST_F(DefenceMechanicsTest, DestroyedWorkingBeaconClearsOnlyTheSpawnFlag) {
    game::ZombieBeaconDefensiveBuilding* beacon = nullptr;
    DefensiveBuildingMain& main = Build(261, beacon);
    PayAndBuild(main);
    ASSERT_TRUE(game::SpawnZone::IgnoreTriggerSpawn);
    // The world travel saves before it unloads the station.
    game::ApplicationLoader::SaveEvent.Raise();
    // A copy, because the building that holds the record is destroyed on the next line.
    const game::DefensiveBuildingSave record = main.SaveData();
    engine::Object::DestroyImmediate(main.GetObject());
    // Destruction has to clear the flag itself, since this beacon still had stock and did not stop
    // in the normal way.
    EXPECT_FALSE(game::SpawnZone::IgnoreTriggerSpawn);
    EXPECT_EQ(record.Level, 1);
    test::Frames(1);
    beacon = nullptr;
    // The same kind and unit id lead the new building to the saved record, so it works straight
    // after initialisation, with no payment and no build time.
    DefensiveBuildingMain& again = Build(261, beacon);
    EXPECT_TRUE(again.IsWork()) << "the record still says it works";
    // The stock carries on from the saved amount and is not refilled to 4.
    EXPECT_FLOAT_EQ(again.GetResourceCount(), record.ResourceLeft);
}

} // namespace
