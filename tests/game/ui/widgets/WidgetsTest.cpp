/*
 * Drives small UI widgets on real scene objects and checks the colours, positions, scales and
 * events that come out. Layout widgets are called directly where the result is immediate, while
 * behaviour that runs on start or over time is reached by advancing frames through test::Frames.
 * The safe area and the prefab pool are shared beyond a single object, so the tests that touch
 * them also reset them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Support.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/widgets/AdminCharacteristicsColors.h"
#include "game/ui/widgets/ArcLayout.h"
#include "game/ui/widgets/AspectRationScaler.h"
#include "game/ui/widgets/DoubleClickImage.h"
#include "game/ui/widgets/PrecalculateResourceItem.h"
#include "game/ui/widgets/PrecalculateResourcePanel.h"
#include "game/ui/widgets/ZuravSkillCombinationItemsGrid.h"

namespace {

using engine::Vec3;

// Compares each axis on its own within 0.001, since positions built from sines and cosines seldom
// land exactly on the expected value.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class WidgetsTest : public test::EngineTest {};

TEST_F(WidgetsTest, CharacteristicColoursComeFromTheFirstGroupHoldingTheId) {
    struct Case {
        int id;
        int r, g, b;
    };
    // The ids 2002 and 9999 must give the same colour. Channels are stored from 0 to 1, so they
    // are scaled by 255 before the comparison.
    for (const Case& c : {Case{1, 255, 94, 88}, Case{50, 159, 88, 255}, Case{10, 0, 179, 207}, Case{119, 255, 151, 255},
                          Case{2002, 0, 152, 128}, Case{9999, 0, 152, 128}}) {
        const engine::Color color = game::AdminCharacteristicsColors::GetColor(c.id);
        EXPECT_NEAR(color.r * 255, c.r, 0.01f) << c.id;
        EXPECT_NEAR(color.g * 255, c.g, 0.01f) << c.id;
        EXPECT_NEAR(color.b * 255, c.b, 0.01f) << c.id;
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST_F(WidgetsTest, ArcLayoutSpreadsChildrenOverTheArcFacingOut) {
    engine::Object& fan = engine::Object::Create("Fan");
    auto& layout = fan.Add<game::ArcLayout>();
    layout.ArrangeChildren2D(); // no children: nothing to do

    engine::Object& only = engine::Object::Create("A", &fan);
    only.GetTransform().SetLocalPosition({3, 3, 3});
    layout.ArrangeChildren2D();
    // A lone child moves to the layout's own origin, whatever position it had before.
    ExpectNear(only.GetTransform().LocalPosition(), Vec3(0));

    engine::Object::Create("B", &fan);
    engine::Object::Create("C", &fan);
    layout.ArrangeChildren2D();
    // Three children split the half circle of radius 5 into two steps of 90 degrees, so they stand
    // at 0, 90 and 180 degrees.
    const Vec3 places[] = {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        engine::Transform& child = fan.Children()[i]->GetTransform();
        ExpectNear(child.LocalPosition(), places[i]);
        const Vec3 outward = child.LocalRotation() * engine::axis::Right;
        // A child's right axis points 90 degrees past the angle of its place: the first stands at
        // 0 degrees and its right axis points along +y.
        const float degrees = 90.0f * static_cast<float>(i) + 90.0f;
        ExpectNear(outward, Vec3(std::cos(degrees * engine::kDegToRad), std::sin(degrees * engine::kDegToRad), 0));
    }

    // A fan authored in content lays itself out when it starts.
    engine::Object& authored = engine::Object::Create("Authored fan");
    engine::Object::Create("D", &authored);
    engine::Object::Create("E", &authored);
    authored.Add<game::ArcLayout>();
    // ArrangeChildren2D is not called here, so the frame that starts the component must do the
    // layout. With two children the second lands at 180 degrees.
    test::Frames(1);
    ExpectNear(authored.Children()[1]->GetTransform().LocalPosition(), Vec3(-5, 0, 0));
}

TEST_F(WidgetsTest, CircleGridPlacesActiveChildrenClockwiseFromTheTop) {
    engine::Object& grid = engine::Object::Create("Grid");
    auto& layout = grid.Add<game::ZuravSkillCombinationItemsGrid>();
    for (int i = 0; i < 5; ++i) engine::Object::Create("Item", &grid);
    engine::Object& hidden = *grid.Children()[2];
    // An inactive child takes no slot and keeps its place. The four others are therefore 90
    // degrees apart, and the child after the hidden one moves up to the bottom slot.
    hidden.SetActive(false);
    hidden.GetTransform().SetLocalPosition({7, 7, 0});

    layout.PlaceObjectsInCircle();
    const Vec3 places[] = {{0, 200, 0}, {200, 0, 0}, {7, 7, 0}, {0, -200, 0}, {-200, 0, 0}};
    for (int i = 0; i < 5; ++i) ExpectNear(grid.Children()[i]->GetTransform().LocalPosition(), places[i]);

    hidden.SetActive(true);
    // With true the children travel to their places over the following frames, so right after the
    // call the newly shown child still stands where it was.
    layout.PlaceObjectsInCircle(true);
    ExpectNear(hidden.GetTransform().LocalPosition(), {7, 7, 0});
    test::Frames(50);
    // Five active children are 72 degrees apart. The child at index 2 is two steps clockwise from
    // the top, at 90 - 144 = -54 degrees, which is about (117.6, -161.8) on a radius of 200.
    const float angle = (90.0f - 144.0f) * engine::kDegToRad;
    ExpectNear(hidden.GetTransform().LocalPosition(), {200 * std::cos(angle), 200 * std::sin(angle), 0});
}

TEST_F(WidgetsTest, AspectScalerFollowsTheSafeAreaShape) {
    engine::Canvas::SetSafeArea(engine::PixelRect{{0, 0}, {1080, 2340}});
    engine::Object& panel = engine::Object::Create("Panel");
    panel.Add<game::AspectRationScaler>();
    test::Frames(1);
    ExpectNear(panel.GetTransform().LocalScale(), {1.4517f, 1.4517f, 1});
    // The safe area outlives the panel, so it is cleared for the tests that run next. ExpectNear
    // does not stop the test on a mismatch, so this line is still reached.
    engine::Canvas::SetSafeArea(std::nullopt);
}

TEST_F(WidgetsTest, DoubleTapRaisesOnlyForTapsCloseTogether) {
    engine::Object& image = engine::Object::Create("Image");
    auto& taps = image.Add<game::DoubleClickImage>();
    int raised = 0;
    taps.action.Add({&image, [&] { ++raised; }});
    const engine::PointerEvent tap{};

    taps.WhenPointerClick(tap);
    EXPECT_EQ(raised, 0) << "a first tap alone never counts";
    test::Frames(6, 0.1f);
    taps.WhenPointerClick(tap);
    EXPECT_EQ(raised, 0) << "0.6 s apart";
    // The tap that came too late starts a new pair: taps at 0, 0.6 and 0.9 seconds raise the
    // action once, at 0.9.
    test::Frames(3, 0.1f);
    taps.WhenPointerClick(tap);
    EXPECT_EQ(raised, 1) << "0.3 s apart";

    taps.oneClick = true;
    taps.WhenPointerClick(tap);
    EXPECT_EQ(raised, 2);
}

TEST_F(WidgetsTest, LootPreviewFillsOneItemPerResourceCentresTheRowAndFollowsItsUnit) {
    game::EntitiesDataManager::Reset();
    game::PrefabsManager::Reset();
    game::PrefabComponent* made = game::PrefabsManager::Instantiate(game::PrecalculateResourcePanel::PREFAB_ID);
    ASSERT_NE(made, nullptr);
    auto& panel = *made->GetObject().Get<game::PrecalculateResourcePanel>();
    // The checks below index into items, so a prefab with another number of slots must stop the
    // test here.
    ASSERT_EQ(panel.items.size(), 5u);
    engine::Object& unit = engine::Object::Create("Zombie");
    unit.GetTransform().SetPosition({3, 0, 4});

    engine::OrderedMap<int, int> loot;
    // The ids are deliberately out of numeric order. The first slot must show 12, the count of id
    // 25, because slots follow insertion order; sorted ids would put 3 there.
    loot.InsertOrAssign(25, 12);
    loot.InsertOrAssign(7, 3);
    loot.InsertOrAssign(18, 1);
    panel.UpdateView(loot, {0, 2.5f, 0}, &unit.GetTransform());
    int shown = 0;
    for (const auto& item : panel.items) shown += item->GetObject().ActiveSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(panel.items[0]->countText->text, "12");
    EXPECT_EQ(panel.items[2]->countText->text, "1");
    EXPECT_FLOAT_EQ(panel.itemsContainer->GetTransform().LocalPosition().x, -0.5f);

    // The panel takes its place from the unit during a frame: (3, 0, 4) plus the offset (0, 2.5,
    // 0) gives (3, 2.5, 4). Each later move of the unit needs a frame too before it shows.
    test::Frames(1);
    ExpectNear(panel.GetTransform().Position(), {3, 2.5f, 4});
    unit.GetTransform().SetPosition({-1, 0, 0});
    test::Frames(1);
    ExpectNear(panel.GetTransform().Position(), {-1, 2.5f, 0});

    panel.Destroy();
    // Destroying the panel hands it back to the pool rather than freeing it, which is why made can
    // still be read here.
    EXPECT_TRUE(made->InPoolNow);
    game::PrefabsManager::Reset();
}

} // namespace
