/*
 * Checks when a zone raises its enter and exit callbacks as a hero is moved about by hand. The
 * zone polls the hero's distance on a timer, so a move is noticed only after frames have passed,
 * while Deactivate raises a due exit at once. Initialization hands over the callbacks before the
 * first Activate.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace {

using game::ActiveZonePlayerTrigger;

// Sits on the station beside the zone, so the callbacks' target lives on the same object as the
// zone that calls it.
class Counter final : public engine::Component {
public:
    void Entered() { ++enters; }
    void Exited() { ++exits; }
    int enters = 0;
    int exits = 0;
};

// A zone of scale 4 at the origin with its ground marker, and a hero that only stands where it is put.
class ZoneTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        engine::Object& station = engine::Object::Create("Station");
        station.GetTransform().SetLocalScale(engine::Vec3(4));
        marker = &engine::Object::Create("Marker", &station);
        zone = &station.Add<ActiveZonePlayerTrigger>();
        counter = &station.Add<Counter>();
        zone->Initialization({counter, &Counter::Entered}, {counter, &Counter::Exited});
    }
    void PutHero(float x) { hero->GetTransform().SetPosition(engine::Vec3(x, 0, 0)); }

    engine::Object* hero = nullptr;
    engine::Object* marker = nullptr;
    ActiveZonePlayerTrigger* zone = nullptr;
    Counter* counter = nullptr;
};

// The scale is compared with the squared distance, so a zone of scale 4 reaches 2 m.
TEST_F(ZoneTest, TheHeroIsInsideWithinTheRootOfTheScale) {
    EXPECT_FALSE(marker->ActiveSelf()) << "an inactive zone hides its marker";
    PutHero(1.9f);
    zone->Activate();
    EXPECT_TRUE(marker->ActiveSelf());
    test::Frames(2, 0.2f);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_TRUE(zone->IsNowTriggered());
    // Squared, 2.1 gives 4.41, past the scale of 4, while 1.9 gave 3.61 and was inside.
    PutHero(2.1f);
    test::Frames(2, 0.2f);
    EXPECT_EQ(counter->exits, 1);
    zone->Activate();
    PutHero(0);
    test::Frames(2, 0.2f);
    EXPECT_EQ(counter->enters, 2) << "a second Activate starts no second poll";
    zone->Deactivate();
    EXPECT_EQ(counter->exits, 2) << "switching off a zone with the hero inside raises the exit at once";
    EXPECT_FALSE(marker->ActiveSelf());
    test::Frames(5, 0.2f);
    EXPECT_EQ(counter->enters, 2);
}

TEST_F(ZoneTest, AFarHeroIsPolledEveryThreeSeconds) {
    PutHero(10);
    zone->Activate();
    test::Frames(1, 0.35f);
    PutHero(0);
    // Eight frames of 0.35 s make 2.8 s, still short of the 3 s wait; the ninth brings 3.15 s and
    // the poll that finds him.
    test::Frames(8, 0.35f);
    EXPECT_EQ(counter->enters, 0) << "10 m away (100 squared) the next poll is 3 s later";
    test::Frames(1, 0.35f);
    EXPECT_EQ(counter->enters, 1);
}

} // namespace
