// The world map: where a world position lies on the picture, the markers and their views, the map's resources,
// the block zones, the hero's mark below ground and the base's return portal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../quests/QuestFixture.h"
#include "Support.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/targets/TriggerEventsHandler.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/map/MagicTeleportAtBase.h"
#include "game/travel/map/MapContent.h"
#include "game/travel/map/MapLocationComponent.h"
#include "game/travel/map/MapLocationManager.h"
#include "game/travel/map/MapUse.h"
#include "game/travel/map/MapWindow.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::MapLocationManager;
using game::MapLocationOffsetType;
using game::MapLocationType;
using game::MapUse;

// Fixture for the map tests. The stock, the map registry and the map's flags are static and
// outlive a test, so both SetUp and TearDown reset them; objects under the canvas are built by
// each test as it needs them.
class MapTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A hero left by a test before would be taken for this one's.
        for (game::PlayerBackPack* old : engine::FindAll<game::PlayerBackPack>(true))
            engine::Object::DestroyImmediate(old->GetObject());
        // One frame lets the removal of the old heroes settle before anything new is built.
        test::Frames(1);
        // The data folder is renewed before the stock starts up, so that the stock does not begin
        // with what an earlier test saved.
        core::FreshDataFolder();
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        MapLocationManager::Reset();
        MapUse::Reset();
        canvas = &engine::Object::Create("Interface");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        MapUse::Reset();
        MapLocationManager::Reset();
        // The current area is a static reference to an object of the test, so it is dropped before
        // the base fixture tears down.
        game::PlayerTeleport::CurrentDungeonArea.Reset();
        game::Stock::ResetForTests();
        game::ApplicationLoader::SaveEvent.Clear();
        EngineTest::TearDown();
    }

    // Records are shared pointers, and the registry hands back the same pointer it was given. A
    // test can therefore change a record it holds and register it again.
    static game::MapLocationRecord Record(MapLocationType type, Vec3 at) {
        auto record = std::make_shared<game::MapLocationComponentData>();
        record->Type = type;
        record->WorldPos = at;
        return record;
    }

    /// A picture 1000 units square with one content of `T` for markers of `type`, drawn with `view`.
    template <class T>
    T& Content(MapLocationType type, const char* view) {
        // The content sits on a child of the picture, and the picture's size is the range that far
        // marks are clamped to. The view name and the type are set here because the tests call
        // Init only afterwards.
        engine::Object& picture = engine::Object::Create("Picture", canvas);
        picture.Add<engine::RectTransform>().sizeDelta = Vec2(1000, 1000);
        engine::Object& holder = engine::Object::Create("Marks", &picture);
        holder.Add<engine::RectTransform>();
        T& content = holder.Add<T>();
        content.viewTemplate.name = view;
        content.mapLocationType = type;
        return content;
    }

    // A missing view gives (-1, -1), which no test expects, so a comparison fails with a readable
    // value instead of dereferencing null.
    static Vec2 At(const game::MapLocationViewItem* view) {
        return view ? view->GetObject().Get<engine::RectTransform>()->anchoredPosition : Vec2(-1);
    }

    // Also fills checkPoints, which stays null in a test that never calls this.
    engine::Object& Hero() {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        checkPoints = &hero.Add<game::PlayerCheckPoint>();
        hero.Add<game::PlayerTeleport>();
        return hero;
    }

    engine::Object* canvas = nullptr;
    game::PlayerCheckPoint* checkPoints = nullptr;
};

TEST_F(MapTest, WorldPositionsLandOnThePictureAndTheNewBaseAtItsOneSpot) {
    struct Case {
        Vec3 world;
        MapLocationOffsetType region;
        Vec3 map;
    };
    // On the main land a metre is 9 map units and height is ignored: x becomes 9 * x + 152.5 and z
    // becomes 9 * z - 645.6. So (10, 0, -2) gives 90 + 152.5 = 242.5 and -18 - 645.6 = -663.6. The
    // new base ignores the position altogether, which the last two cases show with two distant
    // points and one result.
    for (const Case& c : {Case{{0, 5, 0}, MapLocationOffsetType::Main, {152.5f, -645.6f, 0}},
                          Case{{10, 0, -2}, MapLocationOffsetType::Main, {242.5f, -663.6f, 0}},
                          Case{{10, 0, -2}, MapLocationOffsetType::NewBase, {1651, -1184, 0}},
                          Case{{-300, 7, 900}, MapLocationOffsetType::NewBase, {1651, -1184, 0}}}) {
        const Vec3 got = MapLocationManager::WorldPosToMapPos(c.world, c.region);
        EXPECT_NEAR(got.x, c.map.x, 1e-3f);
        EXPECT_NEAR(got.y, c.map.y, 1e-3f);
        EXPECT_EQ(got.z, 0);
    }
}

TEST_F(MapTest, TheRegistryKeepsTheLastRecordOfAKeyAndTellsOfEveryChange) {
    std::vector<std::string> heard;
    MapLocationManager::OnAddMapLocation.Add(
        {Listeners(),
         [&heard](const std::string& key, const game::MapLocationRecord&) { heard.push_back("+" + key); }});
    MapLocationManager::OnRemoveMapLocation.Add(
        {Listeners(), [&heard](const std::string& key) { heard.push_back("-" + key); }});

    const auto first = Record(MapLocationType::Boss, Vec3(1, 0, 1));
    const auto second = Record(MapLocationType::Boss, Vec3(2, 0, 2));
    // Registering a key twice replaces the record but is announced both times, so a listener must
    // be ready to hear an add for a key it already knows.
    MapLocationManager::CreateItemOnMap("king", first);
    MapLocationManager::CreateItemOnMap("king", second);
    MapLocationManager::CreateItemOnMap("camp", Record(MapLocationType::Warehouse, Vec3(0)));
    EXPECT_EQ(MapLocationManager::GetData("king"), second);
    EXPECT_EQ(MapLocationManager::ItemsByType(MapLocationType::Boss).Size(), 1u);
    EXPECT_EQ(MapLocationManager::AllItems().size(), 2u);
    EXPECT_EQ(MapLocationManager::GetData("nobody"), nullptr);

    MapLocationManager::RemoveItemOnMap("king");
    // Removing an unknown key is announced as well, so a listener cannot take a removal as proof
    // that the key was there.
    MapLocationManager::RemoveItemOnMap("nobody");
    EXPECT_EQ(MapLocationManager::GetData("king"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"+king", "+king", "+camp", "-king", "-nobody"}));
}

TEST_F(MapTest, TheMapItsPartsAndTheStoneEachRaiseTheirOwnNews) {
    MapUse::EnsureStarted();
    std::string heard;
    MapUse::OnMapFound.Add({Listeners(), [&heard] { heard += "map "; }});
    MapUse::OnTeleportStoneFound.Add({Listeners(), [&heard] { heard += "stone "; }});
    MapUse::OnSomeNewOnMapFound.Add({Listeners(), [&heard] { heard += "new "; }});
    struct Case {
        int id;
        const char* expected;
    };
    // Each listener appends to one string, so the order counts too: 1045 must raise the map's own
    // event before the general one. 1037 raises only the stone's event, and 1049 raises none of
    // the three.
    for (const Case& c : {Case{1045, "map new "}, Case{1046, "new "}, Case{1037, "stone "}, Case{1049, ""}}) {
        heard.clear();
        game::Stock::Add(c.id, 1);
        EXPECT_EQ(heard, c.expected) << "resource " << c.id;
    }
    EXPECT_TRUE(MapUse::CanWork());
}

TEST_F(MapTest, TeleportingWantsAStoneThatIsNeverSpent) {
    engine::Object& hero = Hero();
    game::PlayerTeleport& teleport = *hero.Get<game::PlayerTeleport>();
    EXPECT_FALSE(MapUse::CanTeleport()) << "no stone";
    game::Stock::Add(MapUse::TeleportStoneId, 1);
    EXPECT_TRUE(MapUse::CanTeleport());
    // Three trips with a single stone in stock: if a trip cost a stone, the count would already be
    // gone after the first one.
    for (int i = 0; i < 3; ++i) teleport.TeleportTo(Vec3(static_cast<float>(i), 0, 0), 0);
    EXPECT_TRUE(MapUse::CanTeleport());
    EXPECT_EQ(game::Stock::GetCount(MapUse::TeleportStoneId), 1);
}

TEST_F(MapTest, OneFlagServesEveryBlockZoneAndAZoneThatGoesLetsTheHeroGo) {
    MapUse::EnsureStarted();
    engine::Object& finger = engine::Object::Create("Hands");
    // The hand gets the layer of the hero's hands, while the stranger stays in the layer it was
    // created with and must leave the flag alone.
    finger.SetLayer(engine::LayerMask::NameToLayer("ResourcesInteraction"));
    engine::Collider& hand = finger.Add<engine::SphereCollider>();
    engine::Object& other = engine::Object::Create("Zombie");
    engine::Collider& stranger = other.Add<engine::SphereCollider>();

    auto zone = [](const char* name) {
        engine::Object& object = engine::Object::Create(name);
        auto* observer = &object.Add<game::TriggerObserver>();
        object.Add<game::MagicTeleportBlockZone>();
        return observer;
    };
    game::TriggerObserver* a = zone("A");
    game::TriggerObserver* b = zone("B");
    // The zones get a frame to start before their observers are raised by hand, which here takes
    // the place of real contacts.
    test::Frames(1);

    a->TriggerEnter.Raise(stranger);
    EXPECT_TRUE(MapUse::CanUseMapByTriggerZone()) << "only the hero's hands count";
    a->TriggerEnter.Raise(hand);
    EXPECT_FALSE(MapUse::CanUseMapByTriggerZone());
    // The hand is now in both zones. Leaving A opens the map although B was never left, because
    // the zones share one flag and do not count who is inside.
    b->TriggerEnter.Raise(hand);
    a->TriggerExit.Raise(hand);
    EXPECT_TRUE(MapUse::CanUseMapByTriggerZone()) << "the last word of any zone holds";

    b->TriggerEnter.Raise(hand);
    EXPECT_FALSE(MapUse::CanUseMapByTriggerZone());
    // No exit is raised for B here, so the zone itself has to release the flag as it goes;
    // otherwise the map would stay shut with no zone left to open it.
    engine::Object::Destroy(b->GetObject());
    test::Frames(1);
    EXPECT_TRUE(MapUse::CanUseMapByTriggerZone()) << "a zone unloaded with the hero inside does not keep the map shut";
}

TEST_F(MapTest, AMarkerLeavesTheMapWithItsStationAndTakesItsViewAlong) {
    auto& bosses = Content<game::MapContentItem>(MapLocationType::Boss, "Ui/Map/BossMarker");
    engine::Object& early = engine::Object::Create("Early king");
    early.GetTransform().SetPosition(Vec3(2, 0, 1));
    // The type is set before the first frame runs, so the marker is already a boss when the
    // content looks for bosses.
    early.Add<game::MapLocationBoss>().Type = MapLocationType::Boss;
    test::Frames(1);
    // Init has to collect the markers that are already registered, since their add events were
    // raised before the content was listening.
    bosses.Init();
    EXPECT_EQ(bosses.Count(), 1u) << "a marker registered before the content is picked up";

    engine::Object& late = engine::Object::Create("Late king");
    late.Add<game::MapLocationBoss>().Type = MapLocationType::Boss;
    test::Frames(1);
    ASSERT_EQ(bosses.Count(), 2u) << "and one registered after it";
    const std::string key = early.Get<game::MapLocationBoss>()->Id();
    const game::MapLocationViewItem* view = bosses.GetView(key);
    ASSERT_NE(view, nullptr);
    // The marker stands at (2, 0, 1), so x is 2 * 9 + 152.5 = 170.5 and y is 1 * 9 - 645.6 =
    // -636.6.
    EXPECT_EQ(At(view), Vec2(170.5f, -636.6f));

    engine::Object::Destroy(early);
    // Destroy is not immediate, so frames have to pass before the registry and the content have
    // both let go of the marker.
    test::Frames(2);
    EXPECT_EQ(MapLocationManager::GetData(key), nullptr);
    EXPECT_EQ(bosses.GetView(key), nullptr);
    EXPECT_EQ(bosses.Count(), 1u);
    // Nothing is asserted here: the call has to get through a refresh without touching the marker
    // or the view that are gone.
    bosses.UpdateItems();
}

TEST_F(MapTest, AMarkerOnLandThatIsGrowingIntoViewGoesWhereItWillStand) {
    auto& points = Content<game::MapContentItem>(MapLocationType::Dungeon, "Ui/Map/DungeonMarker");
    points.Init();
    // Bought land grows from a tenth of its size around its middle, as the tiles' opening does.
    engine::Object& land = engine::Object::Create("Land");
    land.GetTransform().SetPosition(Vec3(8, 0, 0));
    land.GetTransform().SetLocalScale(Vec3(0.1f));
    // The growth lasts 0.5 s. The first check comes after 2 frames of 0.1 s, in the middle of it,
    // and the second after 12 frames, or 1.2 s, well past its end.
    engine::tween::Scale(land.GetTransform(), 1.0f, 0.5f);
    engine::Object& point = engine::Object::Create("Bank point", &land);
    // The offset is local, so it scales with the land: at a tenth of the size the point stands at
    // z = -0.3, and only at full size at z = -3. Marked too early, it would sit near -648.3 on the
    // map instead of -672.6.
    point.GetTransform().SetLocalPosition(Vec3(0, 0, -3));
    point.Add<game::MapLocationDungeon>().Type = MapLocationType::Dungeon;
    test::Frames(2, 0.1f);
    const std::string key = point.Get<game::MapLocationDungeon>()->Id();
    EXPECT_EQ(points.GetView(key), nullptr) << "nothing is marked while the land still grows";
    test::Frames(10, 0.1f);
    const game::MapLocationViewItem* view = points.GetView(key);
    ASSERT_NE(view, nullptr);
    // The finished point stands at (8, 0, -3) in the world, the land's position plus the whole
    // offset.
    EXPECT_EQ(At(view), Vec2(8 * 9 + 152.5f, -3 * 9 - 645.6f));
}

TEST_F(MapTest, ReRegisteringTheQuestMarkerMovesItsOneViewAndFarAwayItStaysOnThePicture) {
    auto& quest = Content<game::MapContentQuestItem>(MapLocationType::Quest, "Ui/Map/QuestMarker");
    quest.Init();
    const auto record = Record(MapLocationType::Quest, Vec3(0, 0, 0));
    MapLocationManager::CreateItemOnMap("MainQuest", record);
    ASSERT_NE(quest.CurrQuestItem(), nullptr);
    const game::MapLocationViewItem* first = quest.CurrQuestItem();

    // The same record is changed and registered again under its key. The content must move the
    // view it has, which is why the pointer is compared and the count stays at 1.
    record->WorldPos = Vec3(10, 0, -2);
    MapLocationManager::CreateItemOnMap("MainQuest", record);
    EXPECT_EQ(quest.CurrQuestItem(), first);
    EXPECT_EQ(quest.Count(), 1u);
    EXPECT_EQ(At(first), Vec2(242.5f, -663.6f));

    // Unclamped this would land at 500 * 9 + 152.5 = 4652.5 and -500 * 9 - 645.6 = -5145.6. The
    // picture runs from 0 to 1000 in x and from 0 down to -1000 in y, so both stop at its edge.
    record->WorldPos = Vec3(500, 0, -500);
    MapLocationManager::CreateItemOnMap("MainQuest", record);
    EXPECT_EQ(At(first), Vec2(1000, -1000)) << "clamped to the picture's corner";
}

TEST_F(MapTest, ViewsShowOnlyWhatTheirMarkerHasAndTitlesFitTheirNames) {
    engine::Object& flag = engine::Templates::Instantiate("Ui/Map/CheckPointMarker", canvas);
    auto& point = *flag.Get<game::MapLocationViewCheckPoint>();
    int tapped = 0;
    // The id given here is the one the tap hands back, so the view needs no knowledge of the check
    // point behind it.
    point.Init(engine::Unowned([&tapped](int id) { tapped = id; }), 902, "Jetty!");
    EXPECT_EQ(point.titleText->text, "Jetty!");
    // The text and the plate behind it must get the same width, or the name would run over its
    // background.
    EXPECT_EQ(point.titleText->GetObject().Get<engine::RectTransform>()->sizeDelta.x, 105);
    EXPECT_EQ(point.backTitleImage->sizeDelta.x, 105);
    point.button->Click();
    EXPECT_EQ(tapped, 902);

    engine::Object& store = engine::Templates::Instantiate("Ui/Map/WarehouseMarker", canvas);
    auto& storeView = *store.Get<game::MapLocationViewWarehouse>();
    engine::Object& camp = engine::Object::Create("Unbuilt camp");
    auto& marker = camp.Add<game::MapLocationWarehouse>();
    // A camp that is not built reports zero of zero, and its view hides both the number and the
    // picture rather than show an empty store.
    EXPECT_FALSE(marker.IsBuild());
    EXPECT_EQ(marker.GetCount(), (std::pair<int, int>{0, 0}));
    storeView.UpdateItem(&marker);
    EXPECT_FALSE(storeView.countText->GetObject().ActiveSelf());
    EXPECT_FALSE(storeView.resourceImage->GetObject().ActiveSelf());
    // A view may be refreshed without a marker, and null must simply be tolerated.
    storeView.UpdateItem(nullptr);
}

TEST_F(MapTest, BelowGroundTheHeroIsShownWhereHeWentDownAndAtTheBaseAtItsSpot) {
    engine::Object& hero = Hero();
    engine::Object& pointObject = engine::Object::Create("Saved");
    // This saved point is where the mark belongs while the hero is below ground: (10, 0, -2) comes
    // out at (242.5, -663.6).
    pointObject.GetTransform().SetPosition(Vec3(10, 0, -2));
    pointObject.Add<game::CheckPoint>().Id = 1;
    checkPoints->Initialization();
    test::Frames(1);
    // Far from the saved point on purpose. Drawn from his own position, the hero would be at y =
    // 120 * 9 - 645.6 = 434.4, above the top of the picture.
    hero.GetTransform().SetPosition(Vec3(0, 0, 120));

    engine::Object& root = engine::Object::Create("Map", canvas);
    root.Add<engine::RectTransform>();
    auto& map = root.Add<game::MapContent>();
    engine::Object& picture = engine::Object::Create("Picture", &root);
    map.contentTransform = &picture.Add<engine::RectTransform>();
    // The base's spot at x = 1651 needs a picture wider than the 1000 units used by the other
    // tests.
    map.contentTransform->sizeDelta = Vec2(2000, 2000);
    map.playerRecTr = &engine::Object::Create("Hero", &picture).Add<engine::RectTransform>();
    map.Init({});

    engine::Object& mine = engine::Object::Create("Mine");
    auto& area = mine.Add<game::DungeonArea>();
    struct Case {
        game::DungeonAreaType type;
        Vec2 expected;
    };
    // Dungeon and arena both fall back to the saved point, while the base has its fixed spot
    // whatever the hero's position is.
    for (const Case& c : {Case{game::DungeonAreaType::Dungeon, {242.5f, -663.6f}},
                          Case{game::DungeonAreaType::FastArena, {242.5f, -663.6f}},
                          Case{game::DungeonAreaType::Base, {1651, -1184}}}) {
        area.Type = c.type;
        game::PlayerTeleport::CurrentDungeonArea = &area;
        map.UpdateItems();
        EXPECT_EQ(map.playerRecTr->anchoredPosition, c.expected);
        // Shifting the picture by the negated mark position brings the mark to the picture's
        // anchor point.
        EXPECT_EQ(map.contentTransform->anchoredPosition, -c.expected) << "the map opens on the hero";
    }
}

TEST_F(MapTest, TheReturnPortalLightsAfterATripHomeAndGoesDarkWhenTheTrainMovesOn) {
    engine::Object& object = engine::Object::Create("Portal");
    // The object stays switched off while it is put together, so that the portal wakes up with its
    // view already set.
    object.SetActive(false);
    engine::Object& view = engine::Object::Create("View", &object);
    auto& portal = object.Add<game::MagicTeleportAtBase>();
    portal.view = &view;
    object.SetActive(true);
    int lit = 0, dark = 0;
    portal.OnActivateTeleport.Add(engine::Unowned([&lit] { ++lit; }));
    portal.OnDeactivateTeleport.Add(engine::Unowned([&dark] { ++dark; }));
    test::Frames(1);
    EXPECT_FALSE(view.ActiveSelf());

    // The portal stores both the spot and the area number, since the way back needs the two
    // together.
    portal.ActivateBaseTeleport(Vec3(12, 0, -3), 4);
    EXPECT_TRUE(portal.IsActive());
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_EQ(portal.TeleportPos(), Vec3(12, 0, -3));
    EXPECT_EQ(portal.TeleportDungeonArea(), 4);

    // Finishing a level clears the stored spot as well as the light, so a stale position cannot be
    // used later. The counters show that each change is announced once.
    game::TrainManager::OnCompleteLevel.Raise();
    EXPECT_FALSE(portal.IsActive()) << "the way back led into the station left behind";
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_EQ(portal.TeleportPos(), Vec3(0));
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(dark, 1);
}

// The window's buttons on a ground of 120 m with the base at the origin, its portal beside it, and the hero out in
// the land with the map in his pocket.
TEST_F(MapTest, TheWindowOffersTheBaseFromAfarAndTheWayBackOnlyAtTheBaseOnceThePortalIsLit) {
    // The slab's top lies at height 0 and it reaches 60 m from the origin each way, so even the
    // farthest stand, at x = 52.1, is on walkable ground.
    engine::Object::Create("Ground").Add<engine::NavSurface>().SetSlab({0, -0.25f, 0}, {120, 0.5f, 120});
    engine::Object& baseObject = engine::Object::Create("Base");
    game::CheckPoint& base = baseObject.Add<game::CheckPoint>();
    base.baseTrigger = true;
    engine::Object& portalObject = engine::Object::Create("Portal");
    // The portal is set 2 m off the base so that the distances below show which of the two they
    // are measured from.
    portalObject.GetTransform().SetPosition(Vec3(2, 0, 0));
    auto& portal = portalObject.Add<game::MagicTeleportAtBase>();
    portal.BaseCheckPoint = &base;
    engine::Object& hero = Hero();
    checkPoints->Initialization();
    test::Frames(1);
    hero.GetTransform().SetPosition(Vec3(40, 0, 0));
    game::Stock::Add(MapUse::FirstMapPartId, 1);

    engine::Object& made = engine::Templates::Instantiate("Windows/MapWindow", canvas);
    test::Frames(1);
    auto& window = *made.Get<game::MapWindow>();
    window.Initialization(game::WindowType::MapWindow);
    // Raised by hand because no world manager runs the start-up here; it comes after the window's
    // own Initialization.
    game::WorldManager::OnAfterAllInitialization.Raise();
    auto shown = [](const engine::Ref<engine::Button>& button) { return button->GetObject().ActiveSelf(); };

    // The hero is far from the base and has the map, so the missing stone is the one thing that
    // keeps the base button hidden.
    window.UpdateWindow();
    EXPECT_FALSE(shown(window.teleportButton));
    EXPECT_FALSE(shown(window.teleportBaseButton)) << "no teleport stone yet";
    EXPECT_FALSE(shown(window.teleportBackButton));

    game::Stock::Add(MapUse::TeleportStoneId, 1);
    struct Case {
        bool firstBase;
        float distance;
        bool atBase;
    };
    // The first base reaches 10 m and a later one 50 m, measured from the portal: at 9.9 m the
    // hero stands at x = 11.9, which is more than 10 m from the base itself and still counts as at
    // the base.
    for (const Case& c :
         {Case{true, 9.9f, true}, Case{true, 10.1f, false}, Case{false, 49.9f, true}, Case{false, 50.1f, false}}) {
        base.baseTrigger = c.firstBase;
        hero.GetTransform().SetPosition(Vec3(2 + c.distance, 0, 0));
        EXPECT_EQ(window.AtBase(), c.atBase) << c.distance;
        window.UpdateWindow();
        EXPECT_EQ(shown(window.teleportBaseButton), !c.atBase) << c.distance;
        EXPECT_FALSE(shown(window.teleportBackButton)) << "the portal is dark";
    }
    // The last case left this false. With a reach of 50 m the hero at x = 40, 38 m from the
    // portal, would count as being at the base already.
    base.baseTrigger = true;

    // Home from 40 m out: 2.5 s later he stands at the base and the portal leads back to where he was.
    hero.GetTransform().SetPosition(Vec3(40, 0, 0));
    window.OnTeleportBaseButtonClick();
    // 30 frames of 0.1 s make 3 s, enough to outlast the 2.5 s the trip takes.
    test::Frames(30, 0.1f);
    EXPECT_LT(glm::distance(hero.GetTransform().Position(), Vec3(0)), 0.5f);
    EXPECT_TRUE(portal.IsActive());
    EXPECT_LT(glm::distance(portal.TeleportPos(), Vec3(40, 0, 0)), 0.5f);
    window.UpdateWindow();
    EXPECT_TRUE(shown(window.teleportBackButton));
    EXPECT_FALSE(shown(window.teleportBaseButton));

    // Picking the base as the target while at the base changes nothing.
    window.OnCheckPointItemButtonClick(0);
    // The portal has to stay lit through this, because a trip that starts at the base must not
    // cost the hero his way back.
    window.OnTeleportButtonClick();
    test::Frames(30, 0.1f);
    EXPECT_TRUE(portal.IsActive());

    window.OnTeleportBackButtonClick();
    test::Frames(30, 0.1f);
    EXPECT_LT(glm::distance(hero.GetTransform().Position(), Vec3(40, 0, 0)), 0.5f);
    // Going back switches the portal off, so another trip home is needed to light it again.
    EXPECT_FALSE(portal.IsActive()) << "the way back is used up";
    EXPECT_EQ(game::Stock::GetCount(MapUse::TeleportStoneId), 1) << "and the stone is never spent";
}

} // namespace

// The map leads its own first steps in the quest chain: opening the window is one, and bringing the quest's mark
// into view with the window's quest button another, which counts only once there is a mark to bring.
TEST_F(MapTest, OpeningTheWindowAndFindingTheQuestsMarkOnItAreQuestSteps) {
    game::GameManager::WorldId = 0;
    game::EntitiesDataManager::Reset(true);
    game::QuestData find = quests::Quest(87, {"QuestZoneTarget", "87", "", "OnPosition"}, 1);
    // With the override set, quest 87 is completed by the events listed next and not by the zone
    // target it was built with.
    find.OverrideQuestEventsForComplete = true;
    find.QuestEventsForComplete = {"Map", "QuestMark", "", "Find"};
    quests::Author({quests::Quest(86, {"Map", "Window", "", "Open"}, 1), find, quests::Quest(88)});
    Hero();
    game::Stock::Add(MapUse::FirstMapPartId, 1);
    engine::Object& made = engine::Templates::Instantiate("Windows/MapWindow", canvas);
    test::Frames(1);
    auto& window = *made.Get<game::MapWindow>();
    window.Initialization(game::WindowType::MapWindow);
    game::WorldManager::OnAfterAllInitialization.Raise();
    engine::Button& questButton = *window.mapContent->scrollQuestButton;

    // The button is clicked while quest 86 is current, so a window step that listened to any map
    // event would be completed here by mistake.
    questButton.Click();
    EXPECT_FALSE(game::QuestManager::IsCompleteQuest(86)) << "the quest button is not the window opening";
    window.OpenWindow();
    EXPECT_TRUE(game::QuestManager::IsCompleteQuest(86));
    // The reward is taken before moving on, and only then does 87 become the current quest, which
    // the next steps depend on.
    game::QuestManager::OnTakeReward();
    game::QuestManager::MoveToNextQuest();
    ASSERT_EQ(game::QuestManager::GetCurrentQuestId(), 87);

    // Opening the window again must not complete 87, and neither must a click while the registry
    // holds no quest mark.
    window.OpenWindow();
    questButton.Click();
    EXPECT_FALSE(game::QuestManager::IsCompleteQuest(87)) << "no mark on the map yet";
    // Registered while the window is open, so the content has to pick the mark up from the add
    // event before the next click.
    MapLocationManager::CreateItemOnMap("MainQuest", Record(MapLocationType::Quest, Vec3(10, 0, -2)));
    questButton.Click();
    EXPECT_TRUE(game::QuestManager::IsCompleteQuest(87));
    window.CloseWindow();
    // The authored quests are static data shared with other tests, so they are dropped once the
    // window that uses them is closed.
    quests::ForgetAll();
}
