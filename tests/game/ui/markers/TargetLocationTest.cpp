/*
 * Checks which target markers get a place, where on the screen they stand and when they hide. The
 * fixture tests register targets by id with the static manager, move them or set areas to keep
 * clear of, let frames run, and then read the marker's state and position; ranking changes made
 * through the manager are checked without a frame. The two plain tests call the placement function
 * directly with pixel rectangles and need no scene. Positions are offsets from the screen's
 * centre, while the rectangles count from its bottom left, so the checks convert between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/markers/TargetLocationItem.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/markers/TargetLocationPanel.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::TargetLocationItem;
using game::TargetLocationManager;
using game::TargetLocationType;

constexpr engine::IVec2 kScreen{1080, 1920};

// The hero at the origin with the camera behind and above, looking along +z.
class TargetLocationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Draw2D::SetScreenSize(kScreen);
        game::EntitiesDataManager::Reset();
        game::PrefabsManager::Reset();
        engine::Object& eye = engine::Object::Create("Camera");
        // The camera stands 10 units behind the hero, so a target at z = 10 is 20 units ahead of
        // it, while the distances that decide rank and size are counted from the hero.
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.Add<engine::Camera>();
        engine::Object::Create("Player").Add<game::PlayerBackPack>();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        panel = &engine::Templates::Instantiate("Ui/TargetMarkers", &canvas);
        test::Frames(1);
    }
    void TearDown() override {
        TargetLocationManager::Reset();
        game::PrefabsManager::Reset();
        EngineTest::TearDown();
    }
    static engine::Object& Target(std::string name, engine::Vec3 at) {
        engine::Object& target = engine::Object::Create(std::move(name));
        target.GetTransform().SetPosition(at);
        return target;
    }
    // The ids of the markers allowed on screen, in registration order.
    static std::vector<std::string> Active(const std::vector<std::string>& ids) {
        // GetItem is dereferenced unchecked, so a destroyed id has to leave the list first. Active
        // means holding one of the five places, which is not the same as being visible; IsShown
        // tells that.
        std::vector<std::string> active;
        for (const std::string& id : ids)
            if (TargetLocationManager::GetItem(id)->IsActiveItem()) active.push_back(id);
        return active;
    }
    // The body's offset in canvas units, before the marker's own scale. Pixels from the centre
    // come from multiplying by the canvas ScaleFactor and the marker's LocalScale.
    static engine::Vec2 BodyPlace(TargetLocationItem& item) {
        return item.showable->GetObject().Get<engine::RectTransform>()->anchoredPosition;
    }
    engine::Object* panel = nullptr;
};

TEST_F(TargetLocationTest, FiveAreShownByKindThenDistanceAndARemovalPromotesTheNext) {
    // Far behind the camera, so that none is on screen and the order alone decides.
    const std::vector<std::string> ids{"A8", "Q1", "A2", "A6", "Q2", "A4", "A10"};
    const float distances[] = {8, 30, 2, 6, 40, 4, 10};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const bool quest = ids[i][0] == 'Q';
        TargetLocationManager::CreateItem(ids[i], quest ? TargetLocationType::Quest : TargetLocationType::Activity,
                                          &Target(ids[i], {0, 0, -distances[i]}));
    }
    // Both quests get in despite being farthest, at 30 and 40. The three places left go to the
    // activities at 2, 4 and 6, so those at 8 and 10 wait. The list reads in registration order,
    // not in rank.
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"Q1", "A2", "A6", "Q2", "A4"}));

    EXPECT_EQ(TargetLocationManager::GetItem("A4")->GetObject().Name(), "Marker A4") << "named for what it shows";
    TargetLocationManager::DestroyItem("A4");
    EXPECT_EQ(TargetLocationManager::GetItem("A4"), nullptr);
    EXPECT_EQ(engine::Object::FindByName("Marker A4"), nullptr) << "a pooled marker drops the name";
    std::vector<std::string> left = ids;
    std::erase(left, "A4");
    EXPECT_EQ(Active(left), (std::vector<std::string>{"A8", "Q1", "A2", "A6", "Q2"}));
    TargetLocationManager::DestroyItem("A4"); // no longer registered: nothing

    // The same id only retargets: no second marker, no new punch.
    const std::size_t markers = panel->Children().size();
    TargetLocationItem* a10 = TargetLocationManager::GetItem("A10");
    TargetLocationManager::CreateItem("A10", TargetLocationType::Quest, &Target("Near", {0, 0, -1}));
    EXPECT_EQ(panel->Children().size(), markers);
    EXPECT_EQ(TargetLocationManager::GetItem("A10"), a10);
    EXPECT_EQ(a10->Type(), TargetLocationType::Activity) << "a retarget keeps the kind";
    // At distance 1 A10 is now the nearest activity, so it pushes out A8, which at 8 falls behind
    // those at 1, 2 and 6.
    EXPECT_EQ(Active(left), (std::vector<std::string>{"Q1", "A2", "A6", "Q2", "A10"}));
}

TEST_F(TargetLocationTest, AMarkerWhoseTargetIsGoneGivesUpItsPlaceAndReturnsWhenRetargeted) {
    std::vector<std::string> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back("M" + std::to_string(i));
        TargetLocationManager::CreateItem(ids.back(), TargetLocationType::Building,
                                          &Target(ids.back(), {0, 0, -2.0f - static_cast<float>(i)}));
    }
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M1", "M2", "M3", "M4"}));
    // The target goes, not the marker: M1 stays registered, which is why GetItem below can still
    // be dereferenced. Its place passes to M5 once frames have run.
    engine::Object::Destroy(*engine::Object::FindByName("M1"));
    test::Frames(2);
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M2", "M3", "M4", "M5"}));
    test::Frames(20);
    EXPECT_FALSE(TargetLocationManager::GetItem("M1")->IsShown());

    // Later changes still sort without the lost target.
    TargetLocationManager::DestroyItem("M5");
    ids.pop_back();
    // Four targets now share five places, so M1 is missing because it has no target, not because
    // it was outranked.
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M2", "M3", "M4"}));
    TargetLocationManager::CreateItem("M1", TargetLocationType::Building, &Target("Again", {0, 0, -1}));
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M1", "M2", "M3", "M4"}));
}

TEST_F(TargetLocationTest, AnOffScreenTargetPutsTheMarkerOnTheEdgeTowardItAndAVisibleOneHidesIt) {
    // From the camera this lies 40 to the right and 20 ahead, past the right side of the view and
    // level with its middle.
    engine::Object& target = Target("Chest", {40, 0, 10});
    TargetLocationManager::CreateItem("Chest", TargetLocationType::Quest, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Chest");
    test::Frames(20);
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    const float scale = item.GetTransform().LocalScale().x;
    const engine::Vec2 edge = BodyPlace(item) * perUnit * scale;
    EXPECT_NEAR(edge.x, kScreen.x / 2 * 0.875f, 1.0f) << "on the right edge";
    EXPECT_LT(std::abs(edge.y), kScreen.y / 2 * 0.875f);
    const float turn = item.rotateImage->GetTransform().LocalEulerAngles().z;
    // The angle may come back as 270 or as -90 for the same turn; after adding 90, the remainder
    // by 360 brings both to 0.
    EXPECT_NEAR(std::remainder(turn + 90.0f, 360.0f), 0.0f, 5.0f) << "the arrow turned to point right";
    EXPECT_TRUE(item.IsShown());

    // Behind and to the right: the projection mirrors it to the left, and the marker is put back on the right,
    // the way the hero turns to face it.
    target.GetTransform().SetPosition({5, 0, -30});
    test::Frames(2);
    EXPECT_GT(BodyPlace(item).x, 0.0f);

    target.GetTransform().SetPosition({0, 0, 10});
    test::Frames(2);
    EXPECT_FALSE(item.IsShown()) << "in view: no marker";
    target.GetTransform().SetPosition({-40, 0, 10});
    test::Frames(2);
    EXPECT_TRUE(item.IsShown());
    EXPECT_LT(BodyPlace(item).x, 0.0f);
}

TEST_F(TargetLocationTest, FartherTargetsGetSmallerMarkers) {
    engine::Object& target = Target("Far", {0, 0, -5});
    TargetLocationManager::CreateItem("Far", TargetLocationType::Lab, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Far");
    // The size does not fall along one straight line: 0.85, halfway down, comes at 11.5, where a
    // line from 5 to 20 would still give 0.87, far outside the tolerance of 0.0001.
    for (auto [distance, scale] : {std::pair{5.0f, 1.0f}, {11.5f, 0.85f}, {20.0f, 0.7f}}) {
        target.GetTransform().SetPosition({0, 0, -distance});
        test::Frames(1);
        EXPECT_NEAR(item.GetTransform().LocalScale().x, scale, 1e-4f) << distance;
    }
}

// A phone's interface, in pixels from the bottom left of the 1080 x 1920 screen: the counters, the settings button
// and the quest card across the top, a column of two buttons at each side with a gap between them, and the spell
// buttons at the foot.
const std::vector<engine::PixelRect> kHud = {
    {{0, 1780}, {1080, 1920}},   {{0, 1630}, {620, 1780}},  {{0, 1200}, {180, 1500}}, {{0, 600}, {180, 800}},
    {{900, 1200}, {1080, 1500}}, {{900, 600}, {1080, 800}}, {{330, 0}, {750, 260}}};

// Aboard: a column of buttons down most of the left side, the spell buttons and bars right of the foot's middle,
// and the hero in the middle of the screen.
const std::vector<engine::PixelRect> kAboard = {{{0, 1780}, {1080, 1920}},
                                                {{0, 1630}, {620, 1780}},
                                                {{0, 560}, {180, 1560}},
                                                {{900, 1200}, {1080, 1500}},
                                                {{490, 0}, {900, 390}}};
// Passed in the tests below among the taken boxes, not with the interface's areas. Its left side
// at 300 leaves 120 pixels beside kAboard's left column, 10 too few for a badge 130 wide.
const engine::PixelRect kHero{{300, 700}, {700, 1300}};

TEST(EdgeMarkerPlace, AMarkerOverTheInterfaceStandsBesideItOnTheShorterWay) {
    const engine::Vec2 screen(kScreen);
    const engine::Vec2 bounds = screen * 0.5f * 0.875f;
    // The badge's box is relative to its place and reaches 65 pixels out on all four sides. A
    // place of -295 puts the centre at 540 - 295 = 245 and the left side at 180, flush with the
    // column of buttons.
    const engine::PixelRect badge{{-65, -65}, {65, 65}};
    // A timed offer's panel beside the left column, just over the middle of the screen.
    std::vector<engine::PixelRect> withOffer = kHud;
    // It covers the spot at -295 that the same direction gets without it, since a badge there
    // would span 180 to 310 across and 895 to 1025 up.
    withOffer.push_back({{180, 960}, {500, 1100}});
    // keepOut holds the interface's areas and taken the boxes of other markers or the hero; cases
    // without the latter leave it empty. Places are offsets from the centre, checked to within 4
    // pixels.
    struct Case {
        const char* what;
        engine::Vec2 direction;
        std::vector<engine::PixelRect> keepOut;
        engine::Vec2 place;
        std::vector<engine::PixelRect> taken = {};
    };
    // The gap from 800 to 1200 in the left column would hold a badge, yet the marker stands beside
    // the column; a free side from 450 to 1500 in a later case does keep it on the edge. In the
    // last case the taken box is a badge standing at {472.5, 0}, so the new one at 136 has its
    // foot at 1031, 6 pixels above the other's top at 1025.
    const Case cases[] = {
        {"nothing in the way: on the edge", {1, 0}, {}, {472.5f, 0}},
        {"left, in the gap in the column of buttons: just right of the column", {-1, 0}, kHud, {-295, 0}},
        {"up, under the quest card: just below it", {0, 1}, kHud, {0, 605}},
        {"up and right, between the counters and the settings: straight down from the edge, below the top band",
         {0.3f, 1},
         kHud,
         {252, 605}},
        {"down, over the spell buttons: along the foot past them, on the edge", {0, -1}, kHud, {280, -840}},
        {"toward a corner the interface leaves free: on the edge", {1, -1.5f}, kHud, {472.5f, -708.75f}},
        {"left, with a panel beside the column over the way in: along the edge, below the column",
         {-1, 0},
         withOffer,
         {-472.5f, -432}},
        {"a screen covered all the way keeps the edge", {0, 1}, {{{0, 0}, {1080, 1920}}}, {0, 840}},
        {"right, in a long free stretch down the side: on the edge",
         {1, 0},
         {{{900, 1500}, {1080, 1700}}, {{900, 250}, {1080, 450}}},
         {472.5f, 0}},
        {"down and right, over the foot's buttons aboard: along the foot past them, not up over the world",
         {0.1f, -1},
         kAboard,
         {-116, -840}},
        {"left, the hero beside the column aboard: on the edge below the column, never over him",
         {-1, 0},
         kAboard,
         {-472.5f, -472},
         {kHero}},
        {"right, where another marker took the edge: beside it on the edge",
         {1, 0},
         {},
         {472.5f, 136},
         {{{947.5f, 895}, {1077.5f, 1025}}}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 place = game::EdgeMarkerPlace(screen, c.direction, bounds, badge, c.keepOut, c.taken);
        EXPECT_NEAR(place.x, c.place.x, 4.0f) << c.what;
        EXPECT_NEAR(place.y, c.place.y, 4.0f) << c.what;
        // The cross product is 0 when a place lies on the line from the centre along the
        // direction, and such cases get this stricter check. {-295, 0} for {-1, 0} gives 0 and is
        // checked; {280, -840} for {0, -1} gives -280, a place moved along the foot, and is left
        // out.
        if (std::abs(c.place.x * c.direction.y - c.place.y * c.direction.x) < 1)
            EXPECT_NEAR(place.x * c.direction.y - place.y * c.direction.x, 0.0f, 1.0f) << c.what << ": off its way";
    }
}

// Three targets off to the left aboard: each badge stands on the edge or just beside the column, one beside
// another, and none drifts in toward the hero.
TEST(EdgeMarkerPlace, MarkersTowardACoveredSideStandBesideItsColumnOneByOne) {
    const engine::Vec2 screen(kScreen);
    const engine::Vec2 centre = screen * 0.5f;
    const engine::Vec2 bounds = centre * 0.875f;
    const engine::PixelRect badge{{-65, -65}, {65, 65}};
    // The hero goes in first and each placed box is added after it, so the second and third calls
    // have to keep clear of what came before.
    std::vector<engine::PixelRect> taken = {kHero};
    for (const engine::Vec2 direction : {engine::Vec2(-1, 0.1f), engine::Vec2(-1, 0.15f), engine::Vec2(-1, -0.05f)}) {
        const engine::Vec2 place = game::EdgeMarkerPlace(screen, direction, bounds, badge, kAboard, taken);
        const engine::PixelRect box{centre + place + badge.min, centre + place + badge.max};
        for (const engine::PixelRect& other : taken)
            EXPECT_FALSE(box.min.x < other.max.x && other.min.x < box.max.x && box.min.y < other.max.y &&
                         other.min.y < box.max.y)
                << "marker " << taken.size() << " lies over another or the hero";
        // Flush beside the column is 180 + 65 - 540 = -295, so this allows 5 pixels more.
        EXPECT_LE(place.x, -290.0f) << "marker " << taken.size() << " drifted in past the column";
        taken.push_back(box);
    }
}

// Two targets the same way: each marker reads, the second kept clear of the first.
TEST_F(TargetLocationTest, TwoMarkersTowardOneSideDoNotLieOnOneAnother) {
    engine::Object& near = Target("Near", {40, 0, 10});
    // Far is placed to project onto the same point as Near: from the camera 40 / 20 and 42 / 21
    // are both 2. Without keeping clear of one another, both badges would want the same spot on
    // the edge.
    engine::Object& far = Target("Far", {42, 0, 11});
    TargetLocationManager::CreateItem("Near", TargetLocationType::Quest, &near);
    TargetLocationManager::CreateItem("Far", TargetLocationType::Quest, &far);
    test::Frames(20);
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    const auto pixels = [&](TargetLocationItem& item) {
        EXPECT_TRUE(item.IsShown()) << item.Id();
        return BodyPlace(item) * perUnit * item.GetTransform().LocalScale().x;
    };
    // Half a badge on screen, at each marker's own scale.
    const auto half = [&](TargetLocationItem& item) { return 65 * perUnit * item.GetTransform().LocalScale().x; };
    TargetLocationItem& nearItem = *TargetLocationManager::GetItem("Near");
    TargetLocationItem& farItem = *TargetLocationManager::GetItem("Far");
    const engine::Vec2 a = pixels(nearItem);
    const engine::Vec2 b = pixels(farItem);
    // Two boxes are clear of each other when they are apart on one axis, so the larger of the two
    // centre distances counts. Subtracting both halves leaves the gap, negative when they overlap.
    const float apart = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) - half(nearItem) - half(farItem);
    EXPECT_GE(apart, 8 * perUnit) << "a gap between the two badges, not touching";
    EXPECT_GT(a.x, 0.0f);
    EXPECT_GT(b.x, 0.0f);
}

// The HUD's lasting panels draw a marker in, or with no room anywhere hide it; a passing message does not move it.
TEST_F(TargetLocationTest, TheHudsPanelsDrawTheMarkerInAndAPassingMessageDoesNot) {
    engine::Object& target = Target("Chest", {40, 0, 10});
    TargetLocationManager::CreateItem("Chest", TargetLocationType::Quest, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Chest");
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    const auto edgeX = [&] {
        test::Frames(2);
        return BodyPlace(item).x * perUnit * item.GetTransform().LocalScale().x;
    };
    const float free = edgeX();
    const std::vector<engine::PixelRect> column = {{{900, 0}, {1080, 1920}}};
    engine::LabelKeepOut::Set(1, column, engine::KeepOutStay::Passing);
    EXPECT_NEAR(edgeX(), free, 1.0f) << "a message passes over it";
    engine::LabelKeepOut::Set(1, column);
    // Adding 540 counts from the screen's left and adding 65 reaches the badge's right side, which
    // may not pass the column's left side at 900 by more than a pixel.
    EXPECT_LT(edgeX() + 540 + 65, 900.0f + 1) << "clear of the column of buttons";
    engine::LabelKeepOut::Set(1, {{{0, 0}, {1080, 1920}}});
    test::Frames(20);
    EXPECT_FALSE(item.IsShown()) << "no room anywhere: out of sight, not under a panel";
    engine::LabelKeepOut::Clear(1);
    test::Frames(20);
    EXPECT_TRUE(item.IsShown());
}

// A shown marker fades the world's labels under it (and a little round it), but the HUD's moving parts do not
// make way for it; the hero's figure moves the marker off him.
TEST_F(TargetLocationTest, AMarkerFadesTheLabelsUnderItAndKeepsOffTheHero) {
    engine::Object& target = Target("Chest", {40, 0, 10});
    TargetLocationManager::CreateItem("Chest", TargetLocationType::Quest, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Chest");
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    const auto centre = [&] {
        return engine::Vec2(kScreen) * 0.5f + BodyPlace(item) * perUnit * item.GetTransform().LocalScale().x;
    };
    test::Frames(20);
    ASSERT_TRUE(item.IsShown());
    const engine::Vec2 at = centre();
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({at - engine::Vec2(20), at + engine::Vec2(20)}), 0) << "under it";
    // The box tested here is 80 pixels wide, and its right end reaches 10 pixels inside the
    // full-size half badge. It is just grazed, so the check asks for less than 1, not for 0.
    const engine::Vec2 beside = at - engine::Vec2(65 * perUnit + 30, 0);
    EXPECT_LT(engine::LabelKeepOut::Alpha({beside - engine::Vec2(40, 10), beside + engine::Vec2(40, 10)}), 1)
        << "touching its edge";
    EXPECT_TRUE(engine::LabelKeepOut::Areas().empty()) << "a bubble does not move for it";

    engine::Object& hero = engine::Object::Create("Hero");
    // A square of 200 pixels centred on the marker. The check below accepts either answer: the
    // marker hides, or its centre leaves the square.
    engine::LabelKeepOut::SetFigures(3, {{at - engine::Vec2(100), at + engine::Vec2(100)}}, &hero);
    test::Frames(20);
    const engine::Vec2 moved = centre();
    EXPECT_TRUE(!item.IsShown() || std::abs(moved.y - at.y) > 100 || std::abs(moved.x - at.x) > 100) << "off the hero";
    engine::LabelKeepOut::ClearFigures(3);

    game::TargetLocationPanel::Instance()->Hide();
    test::Frames(40);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({at - engine::Vec2(20), at + engine::Vec2(20)}), 1)
        << "the layer hidden";
}

// A line being said moves a marker off it, as another marker would; with no room beside the line the marker steps
// aside until it is read.
TEST_F(TargetLocationTest, AMarkerKeepsOffALineBeingSaid) {
    engine::Object& target = Target("Chest", {40, 0, 10});
    TargetLocationManager::CreateItem("Chest", TargetLocationType::Quest, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Chest");
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    struct Case {
        const char* what;
        engine::PixelRect line;
        engine::KeepOutStay stay;
        bool shown;
    };
    // The second and third cases use the same rectangle and differ in the stay alone: a spoken
    // line sends the marker away even though the left of the screen is free, while a passing one
    // leaves it shown.
    const Case cases[] = {
        {"a line over its place on the edge: beside the line",
         {{700, 900}, {1080, 1020}},
         engine::KeepOutStay::Spoken,
         true},
        {"a line down the whole side: it steps aside", {{600, 0}, {1080, 1920}}, engine::KeepOutStay::Spoken, false},
        {"a short message over it: it stays", {{600, 0}, {1080, 1920}}, engine::KeepOutStay::Passing, true},
    };
    for (const Case& c : cases) {
        engine::LabelKeepOut::Set(1, {c.line}, c.stay);
        test::Frames(20);
        EXPECT_EQ(item.IsShown(), c.shown) << c.what;
        // A passing message may lie over the badge, so the overlap check is for spoken lines whose
        // marker stays.
        if (c.shown && c.stay == engine::KeepOutStay::Spoken) {
            const float pixels = perUnit * item.GetTransform().LocalScale().x;
            const engine::Vec2 at = engine::Vec2(kScreen) * 0.5f + BodyPlace(item) * pixels;
            const engine::Vec2 half(65 * pixels);
            const bool apart = at.x + half.x <= c.line.min.x || at.x - half.x >= c.line.max.x ||
                               at.y + half.y <= c.line.min.y || at.y - half.y >= c.line.max.y;
            EXPECT_TRUE(apart) << c.what << ": the badge lies on the line";
        }
        engine::LabelKeepOut::Clear(1);
        test::Frames(20);
        EXPECT_TRUE(item.IsShown()) << c.what << ": back once the line is read";
    }
}

// A thing just past the screen's foot shows its own mark over it: no badge doubles that mark.
TEST_F(TargetLocationTest, AThingWhoseOwnMarkShowsGetsNoBadge) {
    engine::Camera& camera = *engine::Camera::Main();
    // The highest point ahead that is just out of view under the foot.
    float foot = 0;
    while (camera.WorldToViewportPoint({0, foot, 10}).y > 0) foot -= 0.05f;
    // At 0.2 below the view the marker stays hidden, and at 6 below it shows. The test pins down
    // these two depths, not the one where the answer changes.
    engine::Object& target = Target("Chest", {0, foot - 0.2f, 10});
    TargetLocationManager::CreateItem("Chest", TargetLocationType::Activity, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Chest");
    test::Frames(20);
    EXPECT_FALSE(item.IsShown()) << "its mark shows at the foot";
    target.GetTransform().SetPosition({0, foot - 6, 10});
    test::Frames(20);
    EXPECT_TRUE(item.IsShown()) << "wholly out of view";
}

} // namespace
