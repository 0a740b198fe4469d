#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/base/Math.h"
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
        engine::LabelKeepOut::Clear(1);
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
        std::vector<std::string> active;
        for (const std::string& id : ids)
            if (TargetLocationManager::GetItem(id)->IsActiveItem()) active.push_back(id);
        return active;
    }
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
    engine::Object::Destroy(*engine::Object::FindByName("M1"));
    test::Frames(2);
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M2", "M3", "M4", "M5"}));
    test::Frames(20);
    EXPECT_FALSE(TargetLocationManager::GetItem("M1")->IsShown());

    // Later changes still sort without the lost target.
    TargetLocationManager::DestroyItem("M5");
    ids.pop_back();
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M2", "M3", "M4"}));
    TargetLocationManager::CreateItem("M1", TargetLocationType::Building, &Target("Again", {0, 0, -1}));
    EXPECT_EQ(Active(ids), (std::vector<std::string>{"M0", "M1", "M2", "M3", "M4"}));
}

TEST_F(TargetLocationTest, AnOffScreenTargetPutsTheMarkerOnTheEdgeTowardItAndAVisibleOneHidesIt) {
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

// The HUD's panels as the world labels see them: a marker whose edge place lies under one comes in along its line.
TEST_F(TargetLocationTest, AMarkerOnTheEdgeComesInAlongItsLineClearOfThePanels) {
    const engine::Vec2 centre(540, 960);
    const engine::Vec2 half(32);
    const engine::PixelRect gear{{900, 1700}, {1080, 1920}};
    const engine::PixelRect column{{920, 0}, {1080, 1920}};
    struct Case {
        const char* what;
        engine::Vec2 place;
        std::vector<engine::PixelRect> panels;
        bool stays;
    };
    const engine::Vec2 bounds(472, 840);
    const std::vector<Case> cases = {
        {"nothing in the way", {472, 300}, {gear}, true},
        {"under the gear in the corner", {430, 800}, {gear}, false},
        {"under a whole column", {472, 0}, {column}, false},
        // Covered all the way in: it keeps its place on the edge rather than wander to the middle.
        {"covered everywhere", {472, 300}, {{{0, 0}, {1080, 1920}}}, true},
    };
    for (const Case& c : cases) {
        const engine::Vec2 got = TargetLocationItem::ClearOfPanels(centre, c.place, half, bounds, c.panels);
        if (c.stays) {
            EXPECT_EQ(got, c.place) << c.what;
            continue;
        }
        const engine::Vec2 at = centre + got;
        for (const engine::PixelRect& panel : c.panels)
            EXPECT_TRUE(at.x + half.x <= panel.min.x || at.x - half.x >= panel.max.x || at.y + half.y <= panel.min.y ||
                        at.y - half.y >= panel.max.y)
                << c.what << ": clear of the panel";
        EXPECT_NEAR(std::atan2(got.y, got.x), std::atan2(c.place.y, c.place.x), 1e-4f) << c.what << ": same line";
        EXPECT_LT(glm::length(got), glm::length(c.place)) << c.what;
        const engine::Vec2 further = centre + got + glm::normalize(got) * 7.0f;
        bool coveredFurther = false;
        for (const engine::PixelRect& panel : c.panels)
            coveredFurther |= further.x + half.x > panel.min.x && further.x - half.x < panel.max.x &&
                              further.y + half.y > panel.min.y && further.y - half.y < panel.max.y;
        EXPECT_TRUE(coveredFurther) << c.what << ": only as far in as it must";
    }

    // A band across its whole way in (a row of timed offers beside the column): it slides along the left edge to
    // the nearest gap, below the band.
    const engine::PixelRect band{{0, 900}, {800, 1100}};
    const engine::Vec2 slid = TargetLocationItem::ClearOfPanels(centre, {-472, 20}, half, bounds, {band});
    EXPECT_FLOAT_EQ(slid.x, -472) << "still on the edge";
    EXPECT_LE(centre.y + slid.y + half.y, band.min.y) << "below the band";
    EXPECT_GT(centre.y + slid.y + half.y, band.min.y - 7) << "at the nearest gap";

    // In play: a panel over the right edge puts a marker for a target off to the right just inside it.
    engine::LabelKeepOut::Set(1, {column});
    engine::Object& target = Target("Cart", {40, 0, 10});
    TargetLocationManager::CreateItem("Cart", TargetLocationType::Quest, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Cart");
    test::Frames(20);
    const float perUnit = panel->Get<engine::RectTransform>()->GetCanvas()->ScaleFactor();
    const float scale = item.GetTransform().LocalScale().x;
    const engine::Vec2 place = BodyPlace(item) * perUnit * scale;
    // Half the badge and the margin it keeps from panels.
    const float halfWidth = 65 * perUnit * scale + 40 * perUnit;
    EXPECT_LE(centre.x + place.x + halfWidth, column.min.x + 0.5f) << "clear of the column";
    EXPECT_GT(centre.x + place.x + halfWidth, column.min.x - 8) << "right beside it";
}

TEST_F(TargetLocationTest, FartherTargetsGetSmallerMarkers) {
    engine::Object& target = Target("Far", {0, 0, -5});
    TargetLocationManager::CreateItem("Far", TargetLocationType::Lab, &target);
    TargetLocationItem& item = *TargetLocationManager::GetItem("Far");
    for (auto [distance, scale] : {std::pair{5.0f, 1.0f}, {11.5f, 0.85f}, {20.0f, 0.7f}}) {
        target.GetTransform().SetPosition({0, 0, -distance});
        test::Frames(1);
        EXPECT_NEAR(item.GetTransform().LocalScale().x, scale, 1e-4f) << distance;
    }
}

} // namespace
