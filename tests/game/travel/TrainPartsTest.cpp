/*
 * Tests the train's parts mostly one at a time, each built with just the neighbours it needs
 * instead of the fixture's whole train. Components that read their settings on waking are set up
 * on inactive objects and then switched on; the rest are initialized by a direct call. Frames of a
 * chosen length then make speeds, distances and delays come out as exact numbers. Train level,
 * level counter, time scale and ambient light are global, so several tests put them in a known
 * state first or restore them afterwards. The clock and station name tests need no scene and turn
 * plain values into text.
 */
#include <gtest/gtest.h>

#include <utility>

#include "TrainFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/travel/hud/TrainClock.h"
#include "game/travel/hud/TrainLevelNotification.h"
#include "game/travel/train/Carriage.h"
#include "game/travel/train/LineCountryColours.h"
#include "game/travel/train/TrainLevelLock.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::TrainBaseManager;

class TrainPartsTest : public travel::TrainTest {};

TEST_F(TrainPartsTest, TheLevelOpensCarriagesChoosesTheirLookAndIsKeptAcrossARestart) {
    // Content sets the carriage up before it wakes.
    engine::Object& object = engine::Object::Create("Carriage");
    object.SetActive(false);
    game::Carriage& carriage = object.Add<game::Carriage>();
    carriage.openAtLevel = 2;
    int opened = 0;
    // Subscribed before the carriage wakes, so an opening raised on waking would be counted too;
    // at level 0 there must be none.
    carriage.OnOpen.Add({banners, [&opened] { ++opened; }});
    std::vector<engine::Object*> looks;
    // The key is the level from which a look applies. Levels 0, 2 and 5 are visited in turn and
    // show the first, second and third look.
    for (int key : {0, 2, 5}) {
        looks.push_back(&engine::Object::Create("Look" + std::to_string(key), &object));
        carriage.views.push_back({key, engine::Ref<engine::Object>(looks.back())});
    }
    int raised = 0;
    TrainBaseManager::OnUpgradeLevel.Add({banners, [&raised] { ++raised; }});
    object.SetActive(true);
    EXPECT_TRUE(looks[0]->ActiveSelf());
    EXPECT_FALSE(looks[1]->ActiveSelf());
    EXPECT_EQ(opened, 0);

    // The argument is added to the current level and is not a target: 2 and then 3 make 5. One
    // call raises the event once, however many levels it adds.
    TrainBaseManager::UpgradeLevel(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(looks[0]->ActiveSelf());
    EXPECT_TRUE(looks[1]->ActiveSelf());
    TrainBaseManager::UpgradeLevel(3);
    EXPECT_TRUE(looks[2]->ActiveSelf());
    EXPECT_EQ(opened, 2) << "an open carriage opens again at every change";

    TrainBaseManager::DownGradeLevel(9);
    EXPECT_EQ(TrainBaseManager::CurrentLevel(), 0) << "never below 0";
    TrainBaseManager::UpgradeLevel(4);
    SaveAndRestart();
    // Reset drops what is held in memory, so the 4 read next must come from the store.
    TrainBaseManager::Reset();
    EXPECT_EQ(TrainBaseManager::CurrentLevel(), 4);
}

TEST_F(TrainPartsTest, ALevelLockStaysUnlockedWhenTheLevelFallsAgain) {
    engine::Object& parent = engine::Object::Create("Deck");
    engine::Object& locked = engine::Object::Create("Crate", &parent);
    // Content sets the level before the lock wakes.
    locked.SetActive(false);
    locked.Add<game::TrainLevelLock>().needLevel = 1;
    // On waking, the lock switches its own object off again, because level 0 is below the 1 it
    // needs. It must therefore hear of the upgrade while its object is inactive.
    locked.SetActive(true);
    EXPECT_FALSE(locked.ActiveSelf());
    TrainBaseManager::UpgradeLevel(1);
    EXPECT_TRUE(locked.ActiveSelf());
    // The level is back at 0, below what the lock needs, yet an object once unlocked stays.
    TrainBaseManager::DownGradeLevel(1);
    EXPECT_TRUE(locked.ActiveSelf());
}

TEST_F(TrainPartsTest, TheTrainReachesItsTopSpeedAndLeapfrogsItsBackgrounds) {
    engine::Object& root = engine::Object::Create("Train");
    game::TrainMoveManager& move = root.Add<game::TrainMoveManager>();
    engine::Object& world = engine::Object::Create("Backgrounds");
    engine::Object& first = engine::Object::Create("Ground A", &world);
    engine::Object& second = engine::Object::Create("Ground B", &world);
    move.backGrounds = {engine::Ref<engine::Object>(&first), engine::Ref<engine::Object>(&second)};
    // Lays the grounds out 150 m apart, the first at x = 5 and the second at 155.
    move.Initialization();
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().x, 155);
    move.MoveToNextStation();
    // Ten steps of half a second gain 1 m/s each and reach the top speed of 10 on the last one.
    test::Frames(10, 0.5f);
    EXPECT_FLOAT_EQ(move.CurrentSpeed(), 10) << "2 per second squared for 5 s";
    test::Frames(40, 0.5f);
    EXPECT_FLOAT_EQ(move.CurrentSpeed(), 10);
    // The first ten steps cover (1 + 2 + ... + 10) × 0.5 = 27.5 m, and the next forty 40 × 10 ×
    // 0.5 = 200 m. At 227.5 the first ground, at 5, has fallen too far behind and moves to 305,
    // while the second is only 72.5 m back and stays at 155.
    const float x = root.GetTransform().Position().x;
    EXPECT_NEAR(x, 227.5f, 1e-3f) << "each half second rolls at the speed just reached: 27.5 m, then 200 m";
    EXPECT_FLOAT_EQ(first.GetTransform().Position().x, 305) << "more than 150 m behind, one jump of 300";
    EXPECT_FLOAT_EQ(second.GetTransform().Position().x, 155);

    // The time scale is global, so it is set back to 1 before the test goes on.
    engine::Time::SetScale(0);
    test::Frames(5, 0.5f);
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, x) << "a paused game stands";
    engine::Time::SetScale(1);

    move.SetCanMoveState(true);
    EXPECT_FALSE(move.CanMoveToNextStation()) << "no lever while rolling";
    // Arrival moves the train back to the origin and the grounds to their first places, so the
    // next ride starts from the same layout.
    move.OnArrival();
    EXPECT_EQ(root.GetTransform().Position(), engine::Vec3(0));
    EXPECT_FLOAT_EQ(first.GetTransform().Position().x, 5);
    EXPECT_FALSE(move.IsMoving());
}

TEST_F(TrainPartsTest, TheRideLooksOutLowerAndArrivalBringsTheStationViewBack) {
    game::TrainMoveManager& move = engine::Object::Create("Train").Add<game::TrainMoveManager>();
    game::PlayerCamera& view = engine::Object::Create("Main Camera").Add<game::PlayerCamera>();
    // The station's view is set on the camera alone. The train has to keep it when it departs,
    // because arrival must restore exactly these values.
    view.SetCloseCameraRotation({48, 0, 0});
    view.SetCloseCameraOffset({0, -4.6f, 3.2f});
    view.SetCloseCameraNow(true);
    move.camera = engine::Ref<game::PlayerCamera>(&view);
    move.rideCameraRotation = {22, 0, 0};
    move.rideCameraOffset = {0, -7.3f, 0.9f};
    move.Initialization();
    move.MoveToNextStation();
    EXPECT_EQ(view.closeCameraRotation, engine::Vec3(22, 0, 0));
    EXPECT_EQ(view.closeCameraOffset, engine::Vec3(0, -7.3f, 0.9f));
    move.OnArrival();
    EXPECT_EQ(view.closeCameraRotation, engine::Vec3(48, 0, 0));
    EXPECT_EQ(view.closeCameraOffset, engine::Vec3(0, -4.6f, 3.2f));
    EXPECT_TRUE(view.CloseCameraNow()) << "he wakes aboard, still in the close view";

    // A zero rotation stands for no ride view, even though a ride offset is still set.
    move.rideCameraRotation = engine::Vec3(0);
    move.MoveToNextStation();
    EXPECT_EQ(view.closeCameraRotation, engine::Vec3(48, 0, 0)) << "no ride view given: the station's stays";
}

TEST_F(TrainPartsTest, TheStationAheadComesUpOutOfSightAndItsHazeTurnsAsTheRideGoesOn) {
    game::TrainMoveManager& move = engine::Object::Create("Train").Add<game::TrainMoveManager>();
    move.Initialization();
    engine::Object& country = engine::Object::Create("Line country");
    country.SetActive(false);
    game::LineCountryColours& colours = country.Add<game::LineCountryColours>();
    // The lists are indexed by the level counter: at counter 1 the tint is 0x808080, the look
    // Quarry and the haze 0x9E949C.
    colours.tints = {engine::Color{}, engine::Color::FromHex(0x808080)};
    colours.looks = {"", "Quarry", "Marsh"};
    colours.hazes = {engine::Color{0, 0, 0, 0}, engine::Color::FromHex(0x9E949C)};
    colours.nearing = 100;
    colours.sightAhead = 40;
    colours.train = engine::Ref<game::TrainMoveManager>(&move);
    // Two stretches of country: one beside the train at the start, one far ahead.
    std::vector<engine::Object*> quarries, marshes;
    engine::MeshRenderer* pines = nullptr;
    engine::MeshRenderer* crag = nullptr;
    // Index 0 is the stretch beside the train at the start, index 1 the one at 155, far beyond the
    // sight distance of 40. After the loop, pines and crag point into the second stretch.
    for (float x : {5.0f, 155.0f}) {
        engine::Object& stretch = engine::Object::Create("Stretch", &country);
        stretch.GetTransform().SetLocalPosition({x, 0, 6});
        pines = &stretch.Add<engine::MeshRenderer>();
        // The children bear the names listed in looks, which is how a stretch's landmarks are
        // matched to the station ahead.
        quarries.push_back(&engine::Object::Create("Quarry", &stretch));
        // The crag hangs below a landmark and must keep its colour, unlike the renderer on the
        // stretch itself, which takes the tint.
        crag = &engine::Object::Create("Crag", quarries.back()).Add<engine::MeshRenderer>();
        crag->color = engine::Color::FromHex(0xA0522D);
        marshes.push_back(&engine::Object::Create("Marsh", &stretch));
    }
    // A copy of the current light with a known fog colour, so that the turn of the haze has a
    // fixed starting point.
    engine::Ambient lighting = engine::RenderSettings::GetAmbient();
    const engine::Color deadwood = engine::Color::FromHex(0xC98F6E), ironvale = engine::Color::FromHex(0x9E949C);
    lighting.fogColor = deadwood;
    engine::RenderSettings::SetAmbient(lighting);
    game::LevelsManager::SetLevel(0);
    country.SetActive(true);
    test::Frames(1);
    auto shown = [](const std::vector<engine::Object*>& looks) {
        return std::vector<bool>{looks[0]->ActiveSelf(), looks[1]->ActiveSelf()};
    };
    using Shown = std::vector<bool>;
    EXPECT_EQ(shown(quarries), (Shown{false, false})) << "nothing of the next station at the first";

    // The lever moves the counter on; early in the ride nothing has come up yet.
    game::LevelsManager::SetLevel(1);
    move.MoveToNextStation();
    test::Frames(1);
    EXPECT_EQ(shown(quarries), (Shown{false, false}));
    EXPECT_EQ(pines->color, engine::Color::FromHex(0x808080));
    EXPECT_EQ(crag->color, engine::Color::FromHex(0xA0522D)) << "landmarks keep their own colours";

    // Half way the haze is half turned and the quarry comes up where it is out of sight ahead, not beside him.
    while (colours.Nearness() < 0.5f) test::Frames(1, 0.1f);
    EXPECT_EQ(shown(quarries), (Shown{false, true}));
    EXPECT_EQ(shown(marshes), (Shown{false, false})) << "only the station ahead's";
    const engine::Color half = engine::RenderSettings::GetAmbient().fogColor;
    // Red falls from 201 to 158 over the whole turn, so half way it must lie strictly between, at
    // about 180.
    EXPECT_LT(half.r, deadwood.r);
    EXPECT_GT(half.r, ironvale.r);
    // Ten more seconds carry the ride past the point where the turn is complete, and nearness must
    // stop at 1.
    test::Frames(20, 0.5f);
    EXPECT_FLOAT_EQ(colours.Nearness(), 1);
    EXPECT_EQ(engine::RenderSettings::GetAmbient().fogColor, ironvale);
    EXPECT_EQ(engine::RenderSettings::GetAmbient().equator, ironvale) << "the light from the horizon turns with it";

    // Arrived, the station's own lighting takes over: the fog is not written again, and the landmarks go.
    move.OnArrival();
    // A colour that belongs to neither station: if the haze were still being written, the next
    // frame would replace it.
    lighting.fogColor = engine::Color::FromHex(0x123456);
    engine::RenderSettings::SetAmbient(lighting);
    test::Frames(1);
    EXPECT_EQ(engine::RenderSettings::GetAmbient().fogColor, engine::Color::FromHex(0x123456));
    EXPECT_EQ(shown(quarries), (Shown{false, false}));
    // The counter is static and would otherwise keep its 1 after this test.
    game::LevelsManager::SetLevel(0);
}

TEST_F(TrainPartsTest, TheBedSleepsOncePerRideAndOnlyWhileTheTrainRolls) {
    game::TrainBed& bed = engine::Object::Create("Bed").Add<game::TrainBed>();
    int woke = 0;
    game::TrainBed::OnUseBed.Add({banners, [&woke] { ++woke; }});
    bed.UseBed();
    test::Frames(3, 0.5f);
    EXPECT_EQ(woke, 0) << "a standing train's bed does nothing";
    // Opens the bed by hand in place of a rolling train.
    bed.SetBedState(true);
    bed.UseBed();
    // The second call comes while the first sleep is still running. After 0.5 s nobody has woken;
    // after 1.5 s there has been one waking, not two.
    bed.UseBed();
    test::Frames(1, 0.5f);
    EXPECT_EQ(woke, 0) << "a second passes behind the dark screen";
    test::Frames(2, 0.5f);
    EXPECT_EQ(woke, 1);
}

TEST_F(TrainPartsTest, TheHeroIsAboardUntilTheLastColliderLeaves) {
    game::TrainPlayerImmortal& zone = engine::Object::Create("Train").Add<game::TrainPlayerImmortal>();
    int enters = 0;
    int exits = 0;
    game::TrainPlayerImmortal::OnEnterTrain.Add({banners, [&enters] { ++enters; }});
    game::TrainPlayerImmortal::OnExitTrain.Add({banners, [&exits] { ++exits; }});
    // The first frame reports the hero as outside, which accounts for the first of the two exits
    // counted at the end.
    test::Frames(1);
    EXPECT_EQ(exits, 1) << "a run that starts outside says so once";
    // The zone counts colliders: two enter and one leaves, so one is still inside. The second exit
    // brings the count to zero and raises the event; the third finds nobody aboard and must raise
    // nothing.
    zone.Enter();
    zone.Enter();
    zone.Exit();
    EXPECT_TRUE(game::TrainPlayerImmortal::IsInTrain);
    zone.Exit();
    zone.Exit();
    EXPECT_FALSE(game::TrainPlayerImmortal::IsInTrain);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 2);
}

// The zone meets whatever stands beside the track; only the hero boards.
TEST_F(TrainPartsTest, OnlyTheHerosCollidersBoard) {
    engine::Object& train = engine::Object::Create("Train");
    auto& box = train.Add<engine::SphereCollider>();
    // With a zone of radius 3 and bodies of radius 0.5, two colliders touch when their centres are
    // less than 3.5 m apart. Positions 0 and 1 are therefore inside, while 10 and 20 on either
    // side are clear of it.
    box.SetRadius(3);
    box.SetTrigger(true);
    train.Add<game::TrainPlayerImmortal>();
    auto place = [](const std::string& name, engine::Vec3 at) -> engine::Object& {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(at);
        object.Add<engine::SphereCollider>().SetRadius(0.5f);
        return object;
    };
    engine::Object& zombie = place("Zombie", engine::Vec3(1, 0, 0));
    engine::Object& hero = place("Player", engine::Vec3(10, 0, 0));
    // Apart from its name and place, the hero differs from the zombie in these components.
    hero.Add<game::PlayerBackPack>();
    hero.Add<game::Characteristics>();
    game::Health& health = hero.Add<game::Health>();
    // Entering and leaving are noticed by physics, so each change of place is followed by a few
    // fixed steps before it is checked.
    test::Frames(3, engine::Time::FixedDelta());
    EXPECT_FALSE(game::TrainPlayerImmortal::IsInTrain) << "a zombie beside the track";
    hero.GetTransform().SetPosition(engine::Vec3(0, 0, 1));
    test::Frames(3, engine::Time::FixedDelta());
    EXPECT_TRUE(game::TrainPlayerImmortal::IsInTrain);
    EXPECT_TRUE(health.Immortal() && health.NonTarget()) << "aboard, nothing hurts or picks the hero";
    zombie.GetTransform().SetPosition(engine::Vec3(20, 0, 0));
    test::Frames(3, engine::Time::FixedDelta());
    EXPECT_TRUE(game::TrainPlayerImmortal::IsInTrain) << "the zombie leaving takes nobody off";
    hero.GetTransform().SetPosition(engine::Vec3(-10, 0, 0));
    test::Frames(3, engine::Time::FixedDelta());
    EXPECT_FALSE(game::TrainPlayerImmortal::IsInTrain);
    EXPECT_FALSE(health.Immortal() || health.NonTarget()) << "both come back as he steps off";
}

// Today's Unix seconds as a float move in steps of 128 s: 09:05:30 would read 09:04 or 09:06.
TEST(TrainClockText, HoursAndMinutesOfTheLocalDay) {
    constexpr double kDay = 86400;
    // Whole days drop out, so 20000 days plus 09:05:30 read the same as 09:05:30 alone. Seconds
    // are cut off and not rounded: 23:59:59 stays 23:59. The sums are kept in double because 20000
    // days are 1,728,000,000 s.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {9 * 3600 + 5 * 60 + 30, "09:05"},
        {20000 * kDay + 9 * 3600 + 5 * 60 + 30, "09:05"},
        {20000 * kDay + 23 * 3600 + 59 * 60 + 59, "23:59"},
        {20000 * kDay + 12 * 3600 + 60, "12:01"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(game::TrainClock::TimeOfDay(seconds), text) << seconds;
}

// The face shows the time to the nearest half hour, twelve o'clock at midnight and noon alike.
TEST(TrainClockText, AClockFaceBeforeTheTime) {
    // Only the face is rounded; the digits stay exact. 08:20 is 10 minutes from half past and 20
    // from the hour, so it shows half past eight. 23:50 rounds up over midnight and must wrap
    // round to twelve.
    const std::pair<double, const char*> cases[] = {
        {8 * 3600 + 3 * 60, "\U0001F557 08:03"},   // eight o'clock
        {8 * 3600 + 20 * 60, "\U0001F563 08:20"},  // half past eight
        {8 * 3600 + 50 * 60, "\U0001F558 08:50"},  // nine o'clock
        {23 * 3600 + 50 * 60, "\U0001F55B 23:50"}, // twelve o'clock
        {12 * 3600 + 40 * 60, "\U0001F567 12:40"}, // half past twelve
        {13 * 3600, "\U0001F550 13:00"},           // one o'clock
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(game::TrainClock::ClockText(seconds), text) << seconds;
}

// After Red Rock the rounds go over Raven Creek, Ashen Falls and Red Rock again: each banner names the scene loaded.
TEST(TrainStationNames, EachRoundNamesTheStationArrivedAt) {
    // Counters 0 and 1 have stations of their own; from 2 on, three names repeat. Counter 39 is 37
    // past the start of the round, and 37 leaves 1 when divided by 3, so it has the same name as
    // counter 3.
    const std::pair<int, const char*> cases[] = {
        {0, "Deadwood Junction"},    {1, "Ironvale Depot"},       {2, "Raven Creek Station"},
        {3, "Ashen Falls Terminal"}, {4, "Red Rock Outpost"},     {5, "Raven Creek Station"},
        {6, "Ashen Falls Terminal"}, {7, "Red Rock Outpost"},     {8, "Raven Creek Station"},
        {10, "Red Rock Outpost"},    {11, "Raven Creek Station"}, {39, "Ashen Falls Terminal"},
    };
    for (const auto& [counter, name] : cases) {
        EXPECT_EQ(game::TrainLevelNotification::StationName(counter), name) << counter;
    }
}

// The banner names the station of the level counter and fades in; it fades out on its own after its delay.
TEST_F(TrainPartsTest, TheStationBannerNamesTheStationAndFadesAfterItsDelay) {
    // The counter starts at 0 while the banner counts from 1, so 3 is shown as Level 4. The
    // station name is looked up with the counter itself.
    game::LevelsManager::SetLevel(3);
    engine::Object& banner = engine::Object::Create("Banner");
    banner.SetActive(false);
    auto& group = banner.Add<engine::CanvasGroup>();
    group.alpha = 0;
    auto& notification = banner.Add<game::TrainLevelNotification>();
    notification.showable = &banner.Add<game::ShowableComponent>();
    notification.levelText = &engine::Object::Create("Level", &banner).Add<engine::Text>();
    notification.stationNameText = &engine::Object::Create("Station", &banner).Add<engine::Text>();
    banner.SetActive(true);
    // Gives the newly woken components two frames to start before the banner is asked to show.
    test::Frames(2);

    notification.UpdateLevel();
    // The checks fall 1, 3 and 5 s after the call: faded in, still held by the delay of 4 s, and
    // faded out within the second after it.
    test::Frames(30, 1.0f / 30);
    EXPECT_EQ(notification.levelText->text, "Level 4");
    EXPECT_EQ(notification.stationNameText->text, "Ashen Falls Terminal");
    EXPECT_FLOAT_EQ(group.alpha, 1);
    test::Frames(60, 1.0f / 30);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "still within its four seconds";
    test::Frames(60, 1.0f / 30);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

} // namespace
