#include <gtest/gtest.h>

#include <vector>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/player/death/PopupRewardPlayerRevive.h"
#include "game/player/rage/ComboPanel.h"
#include "game/progression/hud/HealthPanel.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/hud/ResourcesPanel.h"
#include "game/ui/markers/TargetLocationPanel.h"

namespace {

using game::HUDComponent;

class HUDComponentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Draw2D::SetScreenSize({1080, 1920});
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
        hud = &engine::Templates::Instantiate("Ui/Hud", &canvas);
        test::Frames(1);
    }
    // How opaque the blackout is on screen, after every group above it; -1 when it is not drawn at all.
    float BlackoutAlpha() const {
        for (const engine::UiElement& element : engine::Ui::Collect())
            if (element.object == hud->Find("Blackout")) return element.alpha;
        return -1;
    }
    engine::Object* hud = nullptr;
};

TEST_F(HUDComponentTest, TheTemplateHandsOutEveryPanelItHas) {
    HUDComponent* root = HUDComponent::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->resourcesPanel);
    EXPECT_TRUE(root->popupRewardPlayerRevive);
    EXPECT_TRUE(root->comboPanel);
    EXPECT_TRUE(root->healthPanel);
    EXPECT_TRUE(root->targetLocationPanel);
    EXPECT_EQ(root->GetQuestPanel(), nullptr) << "no world scene, no quest card";
}

// Death, the bed and the cut-scenes black the screen out while the HUD itself may be hidden, wait for the black,
// and lift it; taps do not reach the world meanwhile.
TEST_F(HUDComponentTest, TheBlackoutCoversTheScreenWhileTheHudIsHiddenAndWaitsForBlack) {
    ASSERT_FALSE(HUDComponent::Instance()->IsShown()) << "authored hidden under the loading screen";
    EXPECT_EQ(BlackoutAlpha(), -1) << "not drawn until needed";

    std::vector<int> calls;
    HUDComponent::ShowFade(engine::Unowned([&calls] { calls.push_back(1); }));
    HUDComponent::ShowFade(engine::Unowned([&calls] { calls.push_back(2); }));
    test::Frames(6, 0.02f);
    EXPECT_TRUE(calls.empty()) << "the actions wait until the screen is black";
    EXPECT_GT(BlackoutAlpha(), 0.2f);
    test::Frames(10, 0.02f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(BlackoutAlpha(), 1.0f);
    EXPECT_EQ(engine::Ui::HitTest({540, 960}), hud->Find("Blackout")) << "the black swallows taps";

    HUDComponent::ShowFade(engine::Unowned([&calls] { calls.push_back(3); }));
    EXPECT_EQ(calls.back(), 3) << "already black: at once";

    HUDComponent::HideFade();
    EXPECT_FALSE(HUDComponent::IsFadeShown());
    EXPECT_NE(engine::Ui::HitTest({540, 960}), hud->Find("Blackout")) << "taps come back as it starts to lift";
    test::Frames(20, 0.02f);
    EXPECT_FALSE(hud->Find("Blackout")->ActiveSelf());
    HUDComponent::HideFade();
    EXPECT_EQ(calls.size(), 3u);
}

// One lifted before the black was reached still runs what waited for it, and a fade asked again mid-lift wins.
TEST_F(HUDComponentTest, ABlackoutCutShortStillRunsItsActionsAndCanComeBack) {
    int ran = 0;
    HUDComponent::ShowFade(engine::Unowned([&ran] { ++ran; }));
    test::Frames(3, 0.02f);
    HUDComponent::HideFade();
    EXPECT_EQ(ran, 1);
    test::Frames(3, 0.02f);
    HUDComponent::ShowFade();
    test::Frames(30, 0.02f);
    EXPECT_TRUE(hud->Find("Blackout")->ActiveSelf());
    EXPECT_FLOAT_EQ(BlackoutAlpha(), 1.0f);
    EXPECT_EQ(ran, 1);
}

} // namespace
