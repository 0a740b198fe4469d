/*
 * Checks travel between worlds from the saved choice of world to the map that offers the journeys.
 * A journey is followed through a shared journal, to which scene loads, saves and the travel
 * events each add a line, so one comparison proves both what happened and in which order. Journeys
 * run on delayed calls, so the tests must play frames after a request before they look at the
 * result. The map tests build their window in code and reach the same travel request through its
 * buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../core/CoreFixture.h"
#include "../core/boot/BootWorld.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/tiles/Tile.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/PauseManager.h"
#include "game/travel/TravelManager.h"
#include "game/travel/worlds/TravelMapItem.h"
#include "game/travel/worlds/TravelMapWindow.h"
#include "game/ui/sprites/SpriteManager.h"

namespace {

using game::TravelManager;
using game::WorldName;

class WorldTravelTest : public test::SceneFlowTest {
protected:
    // The listeners write into the journal that already receives the scene and save lines, which
    // places the start and end of a journey among them.
    void SetUp() override {
        SceneFlowTest::SetUp();
        TravelManager::OnTravelStart.Add({Listeners(), [] { test::journal.push_back("travel start"); }});
        TravelManager::OnTravelEnd.Add({Listeners(), [] { test::journal.push_back("travel end"); }});
        // The list of sent events may already hold entries from earlier in the process, so its
        // present length is kept and only later entries count for this test.
        sentBefore = engine::AnalyticsPort::Sent().size();
    }

    /// The "travel" events this test has sent so far, as their ids.
    std::vector<std::string> TravelEvents() const {
        std::vector<std::string> ids;
        const auto& all = engine::AnalyticsPort::Sent();
        // The name is tested first, so at(0), which throws on an empty list, is reached only for
        // travel events. Of those, only the ones whose first parameter has the value "game" are
        // kept, so an event sent with another first value is not counted.
        for (std::size_t i = sentBefore; i < all.size(); ++i)
            if (all[i].name.starts_with("travel:") && all[i].parameters.at(0).second == "game")
                ids.push_back(all[i].name);
        return ids;
    }
    std::size_t sentBefore = 0;
    /// The rail country as a start-up leaves it: its main scene with the first station over it.
    static void StartInTheRailCountry() {
        // The main scene is loaded at once, but the station arrives during the frames that follow
        // Initialize, about 1.3 s of them. The journal is cleared last, so a test sees only the
        // lines of its own journey.
        engine::Scenes::LoadNow("DuskholdTest2", engine::LoadMode::Single);
        game::GameManager::Initialize();
        test::Frames(40, 1.0f / 30);
        test::journal.clear();
    }
    /// The loading delay, the load at time scale 0 and the world initialisation 0.1 s of real time later.
    static void PlayJourney() { test::Frames(60, 1.0f / 30); }
};

// A stored world is accepted only if it can be travelled to: 0 and 1 are kept as they stand. A
// number such as 3, 9 or -1, a cut-off text, JSON of another shape and a missing entry all give
// world 0, and the save is then rewritten to say so.
TEST_F(WorldTravelTest, TheSavedWorldIsRestoredAndAnythingElseWakesInTheFirstWorld) {
    struct Case {
        const char* stored;
        WorldName world;
        bool rewritten;
    };
    for (const Case& c :
         {Case{nullptr, WorldName::Level0, true}, Case{R"({"worldName":1})", WorldName::Level1, false},
          Case{R"({"worldName":0})", WorldName::Level0, false}, Case{R"({"worldName":3})", WorldName::Level0, true},
          Case{R"({"worldName":9})", WorldName::Level0, true}, Case{R"({"worldName":-1})", WorldName::Level0, true},
          Case{"{\"world", WorldName::Level0, true}, Case{"[1]", WorldName::Level0, true}}) {
        const std::string label = c.stored ? c.stored : "(none)";
        // The key is removed for the null case, because an entry left by an earlier test or row
        // would otherwise be read instead of nothing.
        if (c.stored)
            game::SaveLoadDataManager::Save(game::TravelSave::SaveKey, c.stored);
        else
            game::SaveLoadDataManager::RemoveKey(game::TravelSave::SaveKey);
        TravelManager::LoadSave();
        EXPECT_EQ(TravelManager::GetCurrentWorld(), c.world) << label;
        EXPECT_EQ(TravelManager::GetCurrentSceneId(), int(c.world)) << label;
        const std::string kept = game::SaveLoadDataManager::Load(game::TravelSave::SaveKey);
        // The stored text is turned into a string only in rows that are not rewritten. The row
        // with a null pointer is marked as rewritten, so no string is ever built from null.
        EXPECT_EQ(kept, c.rewritten ? std::string(R"({"worldName":0})") : std::string(c.stored)) << label;
    }
}

// There and back: each way saves first, loads the other world's main scene (with a station only in the rail
// country), reports the journey with the world it left, and the next save keeps the world arrived in.
TEST_F(WorldTravelTest, AJourneyLoadsTheOtherWorldsMainSceneAndComesBackToTheStation) {
    StartInTheRailCountry();
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level0"}));

    TravelManager::TravelStart(WorldName::Level1);
    EXPECT_EQ(test::journal, (std::vector<std::string>{"travel start"}));
    // Twenty frames of 1/30 s make about 0.67 s, which is still inside the one-second delay, so
    // both old scenes must be there.
    test::Frames(20, 1.0f / 30);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level0"}))
        << "a second of loading window first";
    PlayJourney();
    // The first save comes before anything is unloaded, while the old world can still be written.
    // The station goes before its main scene, and the second save comes once the new world is
    // loaded, just before the end is announced.
    EXPECT_EQ(test::journal,
              (std::vector<std::string>{"travel start", "save", "unloaded Level0", "unloaded DuskholdTest2",
                                        "loaded FarIsland", "save", "travel end"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"FarIsland"}));
    EXPECT_EQ(TravelManager::GetCurrentWorld(), WorldName::Level1);
    EXPECT_EQ(game::GameManager::WorldId, 1);
    EXPECT_FALSE(game::PauseManager::IsPause());
    // The id names the destination first and then the world left behind: "travel:1:0" goes from
    // world 0 to world 1.
    EXPECT_EQ(TravelEvents(), (std::vector<std::string>{"travel:1:0"}));
    EXPECT_EQ(game::SaveLoadDataManager::Load(game::TravelSave::SaveKey), R"({"worldName":1})");

    test::journal.clear();
    TravelManager::TravelStart(WorldName::Level0);
    PlayJourney();
    // On the way back the journey ends before the station is loaded, so a listener to the travel
    // end cannot count on the station's scene being there yet.
    EXPECT_EQ(test::journal, (std::vector<std::string>{"travel start", "save", "unloaded FarIsland",
                                                       "loaded DuskholdTest2", "save", "travel end", "loaded Level0"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level0"}));
    EXPECT_EQ(game::GameManager::WorldId, 0);
    EXPECT_EQ(TravelEvents(), (std::vector<std::string>{"travel:1:0", "travel:0:1"}));
    EXPECT_EQ(game::SaveLoadDataManager::Load(game::TravelSave::SaveKey), R"({"worldName":0})");
}

// A restart wakes the hero where he last travelled to: the island's main scene alone, with no station over it.
TEST_F(WorldTravelTest, AStartUpOpensTheSavedWorldsMainScene) {
    game::SaveLoadDataManager::Save(game::TravelSave::SaveKey, R"({"worldName":1})");
    engine::Scenes::LoadNow("Boot", engine::LoadMode::Single);
    game::GameManager::PrepareLevel(true);
    // Four seconds of frames let the start-up finish on its own; the test never asks for a
    // journey.
    test::Frames(120, 1.0f / 30);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"FarIsland"}));
    EXPECT_EQ(game::GameManager::WorldId, 1);
    // A loaded scene alone would not prove a complete start, so the tiles must have been
    // initialised as well.
    EXPECT_TRUE(game::TilesManager::Instance()->Initialized());
}

TEST_F(WorldTravelTest, RequestsForTheCurrentAnUnlistedOrALockedWorldAreIgnored) {
    StartInTheRailCountry();
    for (WorldName world : {WorldName::Level0, WorldName::Level2, WorldName::Level3, WorldName::Level4, WorldName(7)}) {
        // An accepted request queues a delayed call, so an unchanged count shows at once that the
        // request was refused. Level0 is refused because the hero is already there, and 7 lies
        // outside the worlds there are.
        const int pending = game::DelayCallManager::PendingCount();
        TravelManager::TravelStart(world);
        EXPECT_EQ(game::DelayCallManager::PendingCount(), pending) << int(world);
    }
    PlayJourney();
    EXPECT_TRUE(test::journal.empty());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level0"}));
    EXPECT_TRUE(TravelEvents().empty());
}

// The journey's own delayed call stops every delayed call, the service running it included, and must still load
// the world, report it and keep it; what the old world left waiting never runs, and a second request made during
// the loading delay opens the loading window again but loads nothing more.
TEST_F(WorldTravelTest, TheJourneyOutlivesTheDelayedCallsItDrops) {
    StartInTheRailCountry();
    // The lambda captures nothing, so the counter has to be static for it to be reachable.
    static int leftBehind = 0;
    // The 1.5 s wait is longer than the loading delay of one second, so the call is still pending
    // when the journey drops all delayed calls.
    game::DelayCallManager::DelayCall(engine::Unowned([] { ++leftBehind; }), 1.5f);
    TravelManager::TravelStart(WorldName::Level1);
    // Six frames are 0.2 s, so the second request falls within the delay of the first.
    test::Frames(6, 1.0f / 30);
    TravelManager::TravelStart(WorldName::Level1);
    PlayJourney();
    // With these frames the test has played 126 in all, or 4.2 s, well past the moment at which
    // the left-behind call would have run.
    test::Frames(60, 1.0f / 30);
    EXPECT_EQ(leftBehind, 0);
    // Both requests announce a start, yet the world is loaded once and a single journey is
    // reported.
    EXPECT_EQ(std::count(test::journal.begin(), test::journal.end(), "travel start"), 2);
    EXPECT_EQ(std::count(test::journal.begin(), test::journal.end(), "loaded FarIsland"), 1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"FarIsland"}));
    EXPECT_EQ(TravelEvents(), (std::vector<std::string>{"travel:1:0"}));
    EXPECT_EQ(TravelManager::GetCurrentWorld(), WorldName::Level1);
}

// Both tiles have the id 13930 and differ only in their scene. The last part of the key is the
// current level for a station and 0 for the island, so progress on the island is found again at
// any level.
TEST_F(WorldTravelTest, TheFarIslandsLandKeepsItsKeysWhateverTheLevelWhileStationsChangeWithIt) {
    game::LevelsManager::SetLevel(3);
    auto tileIn = [](std::string_view sceneName) -> game::Tile& {
        engine::Scene& scene = engine::Scenes::CreateEmpty(sceneName);
        game::Tile& tile = test::AddTile(scene, 13930, {});
        test::Frames(1);
        return tile;
    };
    game::Tile& island = tileIn("FarIsland");
    // The scene is called Level2 while the level is 3, and the key ends in 3: the number comes
    // from the level, not from the scene's name.
    game::Tile& station = tileIn("Level2");
    EXPECT_EQ(game::TileExtension::GetTileKey(&island), "Tile_13930_0");
    EXPECT_EQ(game::TileExtension::GetTileKey(&station), "Tile_13930_3");
    game::LevelsManager::SetLevel(7);
    EXPECT_EQ(game::TileExtension::GetTileKey(&island), "Tile_13930_0");
}

/// A travel map of five islands made in code, as the window's template lays them out.
class TravelMapTest : public WorldTravelTest {
protected:
    void SetUp() override {
        WorldTravelTest::SetUp();
        game::SpriteManager::Initialization();
        // It lasts as the boot scene's windows do, through every world load.
        engine::Object& root = engine::Object::Create("Travel map");
        root.KeepAcrossLoads();
        root.Add<engine::RectTransform>();
        for (int world = 0; world < 5; ++world) {
            engine::Object& item = engine::Object::Create("Island " + std::to_string(world), &root);
            item.Add<engine::RectTransform>();
            engine::Object& picture = engine::Object::Create("Picture", &item);
            picture.Add<engine::RectTransform>();
            engine::Object& lock = engine::Object::Create("Lock", &picture);
            engine::Object& land = engine::Object::Create("Land", &item);
            land.Add<engine::RectTransform>();
            land.Add<engine::Image>();
            engine::Object& label = engine::Object::Create("Label", &land);
            label.Add<engine::RectTransform>();
            game::TravelMapItem& entry = item.Add<game::TravelMapItem>();
            entry.worldName = WorldName(world);
            entry.travelButton = &land.Add<engine::Button>();
            entry.buttonText = &label.Add<engine::Text>();
            entry.islandImage = &picture.Add<engine::Image>();
            entry.lockImage = &lock;
            entry.landButtonSprite = engine::AssetName<"sprite">("ButtonGreen");
        }
        // The window is added after the five items have their fields filled in, so it never meets
        // a half-built entry.
        window = &root.Add<game::TravelMapWindow>();
        test::Frames(1);
        game::WindowManager::Register(game::WindowType::TravelMapWindow, *window);
    }
    // Uses at(), so a wrong index throws instead of reading past the list.
    game::TravelMapItem& Item(int index) { return *window->Items().at(std::size_t(index)); }

    game::TravelMapWindow* window = nullptr;
};

TEST_F(TravelMapTest, IslandsAlternateSidesAndOnlyOpenOnesOtherThanTheHerosOfferLand) {
    game::WindowManager::OpenWindow(game::WindowType::TravelMapWindow);
    ASSERT_EQ(window->Items().size(), 5u);
    struct Case {
        const char* sprite;
        bool lock;
        bool land;
    };
    const Case cases[] = {
        {"Level0", false, false},     {"Level1", false, true},      {"Level2_Lock", true, false},
        {"Level3_Lock", true, false}, {"Level4_Lock", true, false},
    };
    for (int i = 0; i < 5; ++i) {
        game::TravelMapItem& item = Item(i);
        // Odd islands are mirrored by a scale of -1. The picture and the button are children of
        // the item and carry the same sign, so the two factors cancel: for island 1, -1 times -1
        // gives 1, and neither the picture nor the button's text appears reversed.
        const float side = i % 2 ? -1.0f : 1.0f;
        EXPECT_EQ(item.GetTransform().LocalScale().x, side) << i;
        EXPECT_EQ(item.islandImage->GetTransform().LocalScale().x, side) << i;
        EXPECT_EQ(item.travelButton->GetTransform().LocalScale().x, side) << i;
        EXPECT_EQ(item.islandImage->sprite.Name(), cases[i].sprite) << i;
        EXPECT_EQ(item.lockImage->ActiveSelf(), cases[i].lock) << i;
        // Island 0 has neither lock nor button because the hero is there, island 1 is open and
        // offers the button, and the rest show a lock and no button.
        EXPECT_EQ(item.travelButton->GetObject().ActiveSelf(), cases[i].land) << i;
        EXPECT_EQ(item.buttonText->text, "Land") << i;
        EXPECT_EQ(item.travelButton->Get<engine::Image>()->sprite.Name(), "ButtonGreen") << i;
    }
}

// No frames are played after the click, so the journal can hold only the start: the save and the
// load wait for the delayed call.
TEST_F(TravelMapTest, LandingClosesTheMapAndSetsOffForThatIsland) {
    StartInTheRailCountry();
    game::WindowManager::OpenWindow(game::WindowType::TravelMapWindow);
    Item(1).travelButton->Click();
    EXPECT_FALSE(game::WindowManager::IsOpen(game::WindowType::TravelMapWindow));
    EXPECT_EQ(test::journal, (std::vector<std::string>{"travel start"}));
    // A locked island's button is never shown; pressed by code it still sails nowhere.
    Item(3).travelButton->Click();
    EXPECT_EQ(test::journal, (std::vector<std::string>{"travel start"}));
}

} // namespace
