/*
 * Drives timed kill events from the start to a win, a failure or an unload, and checks the state
 * they share with the rest of the game: the static drop block, the static spawn block, the save
 * and the wall clock. One fixture builds an event by hand and counts its static signals; a second
 * adds a spawn zone fed from records written on the spot; a third lets the dead carry loot and
 * looks into the inventory. The tests call StartEventCountdown, then StartEvent by hand as the end
 * of the countdown, then kill units or let frames pass. The blocks outlive a test, so set-up
 * clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "../core/CoreFixture.h"
#include "../units/UnitsFixture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/events/ActiveEventKillThemAll.h"
#include "game/travel/events/ActiveEventSpawner.h"
#include "game/travel/events/ActiveEvents.h"
#include "game/travel/events/ActiveEventsDropManager.h"
#include "game/travel/events/ActiveEventsPanel.h"
#include "game/units/spawn/SpawnPlace.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"

namespace {

using game::ActiveEvents;

constexpr double kNow = 1'750'000'000;
constexpr float kCooldown = 600;
// Repeated as plain text in the ID of the EventRiser template below; the two have to stay equal.
constexpr int kRiser = 5170;

// An event off any tile, with its ring, a task of two kills, a cooldown display and a short time.
class ActiveEventsTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        engine::Clock::Hold(kNow);
        core::FreshDataFolder(); // no earlier test's event record
        game::ActiveEventsDropManager::Init();
        // The flag is static: a test that ended in the middle of an event could leave it set for
        // the next one.
        game::DropSearcherManager::BlockDrop = false;
        // The signals are static and the callbacks capture this fixture, so each is registered
        // under Listeners() as its owner; one left behind would write into a destroyed test.
        ActiveEvents::OnStartEvent.Add({Listeners(), [this] { ++starts; }});
        ActiveEvents::OnFinishEvent.Add({Listeners(), [this] { ++finishes; }});
        ActiveEvents::OnFailedEvent.Add({Listeners(), [this] { ++failures; }});
    }
    void TearDown() override {
        // The held time is global as well, so it is let go here rather than passed on to the next
        // test.
        engine::Clock::Release();
        UnitsTest::TearDown();
    }

    // Builds and initializes a fully wired event. The fields are filled before the first frame and
    // before Initialize, so neither meets a half-built event. Each call points task and panel at
    // the newest event.
    ActiveEvents& MakeEvent(float eventTime = 5) {
        engine::Object& root = engine::Object::Create("Event");
        engine::Object& ring = engine::Object::Create("Zone", &root);
        auto& zone = ring.Add<game::ActiveZonePlayerTrigger>();
        auto& bar = ring.Add<game::PlayerActionWithProgressBar>();
        engine::Object& display = engine::Object::Create("Cooldown", &root);
        engine::Object& container = engine::Object::Create("Panel", &display);
        container.SetActive(false);
        auto& cooldown = display.Add<game::CooldownPanel>();
        cooldown.container = &container;
        task = &root.Add<game::ActiveEventKillThemAll>();
        task->needKillCount = 2;
        auto& event = root.Add<ActiveEvents>();
        event.actionProgressBar = &bar;
        event.activeZonePlayerTrigger = &zone;
        event.activeEvent = task;
        event.cooldownPanel = &cooldown;
        event.cooldown = kCooldown;
        event.eventTime = eventTime;
        // The save key is made from this id: the tests below read and write 7_ActiveEventSave_
        // directly, and a second event built here picks up the record of the first.
        event.unitId = 7;
        test::Frames(1);
        event.Initialize();
        panel = &cooldown;
        return event;
    }

    // Makes a new unit for each blow, so count is a number of separate deaths. Nothing hands the
    // units to the task; it has to learn of the deaths by itself.
    void Kill(int count) {
        for (int i = 0; i < count; ++i) Make(kUnitEntity).health->ChangeHealth(-1000, nullptr);
    }

    // Not owned: both pointers dangle once the event's object is destroyed, until MakeEvent sets
    // them again.
    game::ActiveEventKillThemAll* task = nullptr;
    game::CooldownPanel* panel = nullptr;
    // Counted from static signals, so these add up over every event a test makes, not just the
    // latest.
    int starts = 0;
    int finishes = 0;
    int failures = 0;
};

// The count reached inside the 3-2-1 wins the event there; the countdown's late end then starts nothing, so no
// timer runs on with the drops held back.
TEST_F(ActiveEventsTest, AWinInsideTheCountdownIsFinalAndItsLateEndStartsNothing) {
    ActiveEvents& event = MakeEvent();
    event.StartEventCountdown();
    EXPECT_TRUE(event.IsStart());
    Kill(2);
    EXPECT_TRUE(event.IsComplete());
    EXPECT_EQ(finishes, 1);
    // Plays the countdown ending after the win. The completed event has to refuse it, before the
    // start signal and before the drop block is set.
    event.StartEvent();
    EXPECT_FALSE(event.IsStart());
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(game::DropSearcherManager::BlockDrop);
    // Eight frames of 1 s outlast the event time of 5 s, so a timer started by mistake would run
    // out here and show up as a failure.
    test::Frames(8, 1.0f);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(finishes, 1);
}

// While the event runs the ordinary drops are held back; the count reached finishes it once and lets them go.
TEST_F(ActiveEventsTest, KillsDuringTheRunFinishItOnceAndReleaseTheDrops) {
    ActiveEvents& event = MakeEvent();
    event.StartEventCountdown();
    event.StartEvent();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(game::DropSearcherManager::BlockDrop);
    // Four deaths in all against two needed: the first leaves 2 - 1 = 1, the second finishes the
    // event, and the two left over must not finish it again.
    Kill(1);
    EXPECT_EQ(task->LeftKills(), 1);
    Kill(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(game::DropSearcherManager::BlockDrop);
    EXPECT_TRUE(event.Record().Complete);
    event.FailedEvent();
    EXPECT_EQ(failures, 0) << "an ended event does not end again";
}

// Time out on the last 1 s tick: the failure starts a cooldown on the wall clock, kept across a restart, that
// holds the ring and ends on its own.
TEST_F(ActiveEventsTest, TheTimeRunsOutAndTheCooldownOutlivesARestart) {
    ActiveEvents& event = MakeEvent(3);
    event.StartEventCountdown();
    event.StartEvent();
    // After two frames of 1 s the 3 s event still runs, and after four it has failed. The test
    // does not pin the exact frame in between.
    test::Frames(2, 1.0f);
    EXPECT_EQ(failures, 0);
    test::Frames(2, 1.0f);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(event.IsStart());
    EXPECT_TRUE(event.IsCooldown());
    // Later times are reckoned from the recorded start and not from kNow, so the test does not
    // depend on the moment at which the failure fell.
    const double failedAt = event.Record().CooldownStartTime;
    EXPECT_GE(failedAt, kNow);
    // The restart is played in three steps: save while the event still lives, destroy it, then
    // build another with the same unitId, which finds the stored record.
    game::ApplicationLoader::CallSaveEvent();
    engine::Object::DestroyImmediate(event.GetObject());
    test::Frames(1);

    // 200 s into a cooldown of 600 s leaves 400 s, which the new event has to work out from the
    // record and the clock alone.
    engine::Clock::Hold(failedAt + 200);
    ActiveEvents& again = MakeEvent(3);
    EXPECT_TRUE(again.IsCooldown());
    EXPECT_NEAR(panel->HasCooldown(), kCooldown - 200, 1);
    again.StartEventCountdown();
    EXPECT_FALSE(again.IsStart()) << "the ring does nothing while the cooldown runs";
    // 601 s after the failure the 600 s are over. No call ends the cooldown: the event notices
    // during the frames and sets the start time back to 0.
    engine::Clock::Hold(failedAt + kCooldown + 1);
    test::Frames(2, 1.0f);
    EXPECT_FALSE(again.IsCooldown());
    EXPECT_DOUBLE_EQ(again.Record().CooldownStartTime, 0);
}

// A record that cannot be what the game wrote loads as absent: the event is ready, and the rest of the save stays.
TEST_F(ActiveEventsTest, ADamagedRecordLoadsAsAbsent) {
    // The JSON breaks off inside the word true, so it cannot be parsed. It is stored before
    // MakeEvent so that the new event meets it, and the second key shows that only the bad record
    // is dropped.
    game::SaveLoadDataManager::Save("", "7_ActiveEventSave_", "{\"Complete\": tru");
    game::SaveLoadDataManager::Save("Neighbour", "kept");
    ActiveEvents& event = MakeEvent();
    EXPECT_FALSE(event.IsComplete());
    EXPECT_FALSE(event.IsCooldown());
    event.StartEventCountdown();
    EXPECT_TRUE(event.IsStart());
    EXPECT_EQ(game::SaveLoadDataManager::Load("Neighbour"), "kept");
}

// An event whose station goes while it runs ends as failed without a cooldown: nothing holds the drops back after.
TEST_F(ActiveEventsTest, AnEventUnloadedWhileItRunsFailsWithoutACooldownAndReleasesTheDrops) {
    ActiveEvents& event = MakeEvent();
    event.StartEventCountdown();
    event.StartEvent();
    ASSERT_TRUE(game::DropSearcherManager::BlockDrop);
    engine::Object::Destroy(event.GetObject());
    test::Frames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(game::DropSearcherManager::BlockDrop);
    game::ApplicationLoader::CallSaveEvent();
    EXPECT_EQ(game::SaveLoadDataManager::Load("", "7_ActiveEventSave_"), "");
    // Two deaths would have been enough to win, so this shows that the destroyed event has stopped
    // counting.
    Kill(2);
    EXPECT_EQ(finishes, 0);
}

// The spawner sends what its zones already hold and then what they raise, up to the kills needed; stopping, also
// by the zones' own unloading, lifts the shared block.
class ActiveEventSpawnerTest : public ActiveEventsTest {
protected:
    void SetUp() override {
        ActiveEventsTest::SetUp();
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        // The zone goes from spawnId to the entity, from the entity to its prefab name and from
        // there to this template. The file's path, the UniqueId and the entity's PrefabComponent
        // therefore all have to say Units/EventRiser.
        core::WriteContent("Templates/Units/EventRiser.yaml",
                           "name: EventRiser\n"
                           "components:\n"
                           "  IDComponent: {ID: 5170}\n"
                           "  Characteristics:\n"
                           "  Health: {HealthType: Enemy}\n"
                           "  PrefabComponent: {UniqueId: Units/EventRiser, CanPool: true}\n"
                           "  SpawnedUnit:\n");
        game::EntityData entity;
        entity.Id = kRiser;
        entity.Type = game::EntityType::Enemy;
        auto stats = std::make_unique<game::CharacteristicBoostList>();
        stats->Boosts = {{kHealthId, 10, 0}};
        auto prefab = std::make_unique<game::PrefabData>();
        prefab->PrefabComponent = "Units/EventRiser";
        entity.Components.emplace_back(std::move(stats));
        entity.Components.emplace_back(std::move(prefab));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        // Shared by the zones as a static; if it were still set from before, the zone could not
        // fill on its own.
        game::SpawnZone::BlockAutoSpawn = false;
    }

    // Makes a zone with as many spawn points as units it may hold. MakeZone(2) puts points at x =
    // 0 and x = 2, both at z = 5, and sets maxCount to 2. The points hang under spawnPlacesParent,
    // which has to be set before Initialize.
    game::SpawnZone& MakeZone(int places) {
        engine::Object& object = engine::Object::Create("Zone");
        engine::Object& root = engine::Object::Create("Places", &object);
        for (int i = 0; i < places; ++i) {
            auto& place = engine::Object::Create("Place", &root).Add<game::SpawnPlace>();
            place.GetTransform().SetPosition(engine::Vec3(static_cast<float>(i) * 2, 0, 5));
            place.spawnTime = 0.5f;
            place.afterSpawnDelay = 0.5f;
        }
        auto& zone = object.Add<game::SpawnZone>();
        zone.spawnId = kRiser;
        zone.maxCount = places;
        zone.spawnPlacesParent = &root.GetTransform();
        test::Frames(1);
        zone.Initialize();
        return zone;
    }
};

TEST_F(ActiveEventSpawnerTest, StandingEnemiesCountFirstAndEveryStopLiftsTheBlock) {
    game::SpawnZone& zone = MakeZone(2);
    // Set only so that the zone fills during the ten frames. It is cleared again below, so that
    // the later checks see the change made by the spawner and not this one.
    zone.IgnoreCurrentTriggerSpawn = true;
    test::Frames(10, 0.5f);
    ASSERT_EQ(zone.GetSpawnedUnits().size(), 2u);
    zone.IgnoreCurrentTriggerSpawn = false;
    ActiveEvents& event = MakeEvent();
    // Raised from the 2 that MakeEvent sets: of 5 kills needed, the 2 units already standing cover
    // two, which leaves 3 to spawn.
    task->needKillCount = 5;
    auto& spawner = event.GetObject().Add<game::ActiveEventSpawner>();
    spawner.spawnZones = {&zone};
    spawner.eventKillThemAll = task;
    spawner.activeEvents = &event;
    test::Frames(1);
    spawner.OnStartEvent();
    EXPECT_EQ(spawner.LeftSpawnCount(), 3);
    EXPECT_TRUE(game::SpawnZone::BlockAutoSpawn);
    EXPECT_TRUE(zone.IgnoreCurrentTriggerSpawn);
    spawner.OnStopEvent();
    EXPECT_FALSE(game::SpawnZone::BlockAutoSpawn);
    EXPECT_FALSE(zone.IgnoreCurrentTriggerSpawn);
    // A second stop in a row has to be harmless, as a stop can come from more than one side.
    spawner.OnStopEvent();
    EXPECT_FALSE(spawner.IsWork());

    spawner.OnStartEvent();
    ASSERT_TRUE(game::SpawnZone::BlockAutoSpawn);
    // No stop is called this time. The zone and the event that carries the spawner both go while
    // the block is set, and a block that outlived them would hold back zones elsewhere.
    engine::Object::Destroy(zone.GetObject());
    engine::Object::Destroy(event.GetObject());
    test::Frames(2);
    EXPECT_FALSE(game::SpawnZone::BlockAutoSpawn);
}

} // namespace

namespace {

// The three ids form a chain: the carrier's slots name the drop, and the drop's Ids name the hat.
constexpr int kHat = 515;
constexpr int kHatDrop = 915;
constexpr int kHatCarrier = 5153;

// The dead of a running event drop a hat each; their drops are held back and gathered instead.
class ActiveEventLootTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        game::DropManager::ResetForTests();
        game::DropSearcherManager::BlockDrop = false;
        game::DropLootSlotTypeComponent type;
        type.DropSlotType = game::DropSlotType::Equipment;
        game::DropDataComponent data;
        data.Ids = {kHat};
        data.DefaultCount = 1;
        Define(kHatDrop, game::EntityType::DropLoot, data, type);
        game::EquipmentTypeComponent hat;
        hat.Type = game::EquipmentType::Head;
        Define(kHat, game::EntityType::Equipment, hat);
        game::DropLootSlotDataComponent slots;
        slots.DropLootDatas = {game::DropLootData{kHatDrop}};
        game::CharacteristicBoostList stats;
        stats.Boosts = {{1, 10, 0}};
        Define(kHatCarrier, game::EntityType::Enemy, stats, slots);
        // Runs after the drop, the hat and the carrier are defined, so that the drop manager
        // starts with the whole chain in place.
        game::DropManager::Initialization();
        game::DropManager::OnDropRelease.Add({Listeners(), [this](const game::DropReleaseData&) { ++released; }});
    }
    // Clears the statics here too, since a failed ASSERT can leave a test with its event still
    // running and the drops blocked.
    void TearDown() override {
        game::DropManager::ResetForTests();
        game::DropSearcherManager::BlockDrop = false;
        BaseTest::TearDown();
    }

    // Builds a carrier without a template and strikes it down. The ID, the health type and the
    // child with the receiver are in place before the frame, so the blow lands on a unit that is
    // already set up.
    static void Kill() {
        engine::Object& object = engine::Object::Create("Carrier");
        object.Add<game::IDComponent>().ID = kHatCarrier;
        object.Add<game::Characteristics>();
        auto& health = object.Add<game::Health>();
        health.SetHealthType(game::HealthType::Enemy);
        engine::Object::Create("Hit", &object).Add<game::EffectReceiver>();
        test::Frames(1);
        health.ChangeHealth(-100, nullptr);
    }

    // Adds one for each inventory entry whose Id is the hat's. Copies are kept under separate
    // unique keys, so three equal hats count as 3.
    static int Hats() {
        int owned = 0;
        for (const auto& [unique, item] : game::InventoryManager::GetInventoryItems()) owned += item.Id == kHat;
        return owned;
    }

    int released = 0;
};

// Every copy the held-back drops would have given is paid when the prize is taken, the last kill's included, and
// the ordinary drops stay silent meanwhile.
TEST_F(ActiveEventLootTest, ThePrizePaysEveryCopyTheHeldBackDropsWouldHaveGiven) {
    engine::Object& root = engine::Object::Create("Event");
    engine::Object& ring = engine::Object::Create("Zone", &root);
    auto& zone = ring.Add<game::ActiveZonePlayerTrigger>();
    auto& bar = ring.Add<game::PlayerActionWithProgressBar>();
    auto& task = root.Add<game::ActiveEventKillThemAll>();
    task.needKillCount = 3;
    auto& event = root.Add<ActiveEvents>();
    event.actionProgressBar = &bar;
    event.activeZonePlayerTrigger = &zone;
    event.activeEvent = &task;
    // Different from the 7 used above, so the two fixtures never share a save record.
    event.unitId = 9;
    test::Frames(1);
    event.Initialize();
    event.StartEventCountdown();
    event.StartEvent();
    // The third death both completes the event and carries a hat of its own. That hat must still
    // go to the prize although the event ends with the same blow, so released stays at 0.
    for (int i = 0; i < 3; ++i) Kill();
    ASSERT_TRUE(event.IsComplete());
    EXPECT_EQ(released, 0);
    EXPECT_EQ(Hats(), 0);
    // Three deaths with a DefaultCount of 1 give 3 x 1 = 3 hats, all of them paid by this one
    // call.
    event.OnTakeWeapon();
    EXPECT_EQ(Hats(), 3);
    EXPECT_TRUE(event.Record().TakeDrop);
    Kill();
    EXPECT_EQ(released, 1) << "after the event the dead drop as ever";
}

} // namespace
