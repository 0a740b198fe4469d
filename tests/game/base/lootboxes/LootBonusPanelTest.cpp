/*
 * Sends bonus icons flying to the count of a LootBonusPanel and checks what their landing leaves
 * behind. SetUp places the panel under a canvas, and the tests step frames to move its animations
 * along.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/lootboxes/LootBonusPanel.h"

namespace {

class LootBonusPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        root = &engine::Templates::Instantiate("Ui/LootBonusPanel", &canvas);
        panel = root->Get<game::LootBonusPanel>();
    }
    engine::Object* root = nullptr;
    game::LootBonusPanel* panel = nullptr;
};

TEST_F(LootBonusPanelTest, AnIconLandsOnTheCountOnceThenGoesAndTheBarFills) {
    int landed = 0;
    panel->StartCollectAnimation({-300, -200}, engine::Unowned([&landed] { ++landed; }));
    const engine::Object* count = root->Find("Count");
    ASSERT_EQ(count->ChildCount(), 1u) << "the icon flies under the count";
    // The landing falls between frame 20 and frame 40, and the callback must not run before it.
    test::Frames(20);
    EXPECT_EQ(landed, 0);
    test::Frames(20);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(panel->Arrivals(), 1);
    EXPECT_EQ(count->ChildCount(), 0u) << "the icon is handed back once it lands";
    // The bar and the punch go on after the landing, so both get time to finish before their end
    // values are read.
    test::Frames(70);
    EXPECT_FLOAT_EQ(root->Find("Bar/Fill")->Get<engine::Image>()->fillAmount, 1);
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 1) << "the count's punch settles back";
}

TEST_F(LootBonusPanelTest, TheDeveloperKeysSendIcons) {
    for (const char* key : {"M", "N"}) {
        engine::Input::PressKey(key);
        // The key is held across one frame so that the panel gets to see it down before it is
        // released.
        test::Frames(1);
        engine::Input::ReleaseKey(key);
    }
    test::Frames(40);
    EXPECT_EQ(panel->Arrivals(), 2);
}

} // namespace
