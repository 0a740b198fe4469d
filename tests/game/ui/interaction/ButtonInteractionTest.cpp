/*
 * Drives a strip of three interaction buttons with simulated pointer events and counted frames,
 * then checks which buttons show, how they look and which actions ran. A test hands a list of
 * button data to the static manager and reads the result back from the panel and the instantiated
 * template. Button actions append their labels to one shared list, emptied before each test, so
 * its content tells both what acted and how often.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/interaction/ButtonInteractionItem.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ButtonHold.h"

namespace {

using game::ButtonInteractionData;
using game::ButtonInteractionItem;
using game::ButtonInteractionManager;
using game::ButtonInteractionPanel;
using game::ButtonInteractionType;
using game::StaticIds;
using game::Stock;

std::vector<std::string> heard;

// The callback keeps the pointer, not the text, so the label has to outlive the button; string
// literals do.
engine::Callback<> Note(const char* what) {
    return engine::Unowned([what] { heard.emplace_back(what); });
}

// The name serves as both the button's text and the label its tap records, so a test can tell from
// either which data a button holds.
ButtonInteractionData Free(const char* name, bool canShow = true) {
    return {ButtonInteractionType::Free, Note(name), "Coin", name, canShow};
}

class ButtonInteractionTest : public test::EngineTest {
protected:
    // The canvas comes first because both templates are instantiated under it, and two frames pass
    // before the panel instance is read. A failed ASSERT here makes gtest skip the test body,
    // which uses panel unchecked.
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
        strip = &engine::Templates::Instantiate("Ui/InteractionStrip", &canvas);
        notifications = &engine::Templates::Instantiate("Ui/Notifications", &canvas);
        test::Frames(2);
        panel = ButtonInteractionPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    // The environment variable and the ad result outlive a test, and the ad test changes both;
    // without putting them back, later tests would run with its last settings.
    void TearDown() override {
        setenv("DUSKHOLD_DEVELOPER", "1", 1);
        engine::AdPort::SetStandInResult(engine::AdResult::Completed);
        game::GameNotifications::Reset();
        EngineTest::TearDown();
    }
    // Indexes count from 0 and object names from 1: Button(0) is "Button1".
    engine::Object& Button(int i) const { return *strip->Find("Button" + std::to_string(i + 1)); }
    ButtonInteractionItem& Item(int i) const { return *Button(i).Get<ButtonInteractionItem>(); }
    game::ButtonHold& Hold(int i) const { return *Button(i).Get<game::ButtonHold>(); }
    void Tap(int i) {
        Hold(i).WhenPointerDown({});
        test::Frames(2);
        Hold(i).WhenPointerUp({});
        test::Frames(2);
    }
    // Leaves the pointer down, so the caller decides when to release. The time is cut into steps
    // of 0.05 seconds: 2.2 seconds make 44 frames.
    void Press(int i, float seconds) {
        Hold(i).WhenPointerDown({});
        test::Frames(int(seconds / 0.05f), 0.05f);
    }
    std::vector<bool> Visible() const {
        std::vector<bool> out;
        for (int i = 0; i < panel->ItemCount(); ++i) out.push_back(Button(i).ActiveSelf());
        return out;
    }

    engine::Object* strip = nullptr;
    engine::Object* notifications = nullptr;
    ButtonInteractionPanel* panel = nullptr;
};

TEST_F(ButtonInteractionTest, ShowsOnlyWhatCanShowAndConditionsChangeWithoutARefill) {
    std::vector<ButtonInteractionData> list{Free("first"), Free("second", false)};
    ButtonInteractionManager::Show(list);
    test::Frames(20);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Button(0).Find("Free/Text")->Get<engine::Text>()->text, "first");

    list[1].CanShow = true;
    // No second Show runs between the two checks: this call alone has to bring the hidden button
    // up, at once and with its action in place, as the tap below proves.
    ButtonInteractionManager::UpdateConditions(list);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
    Tap(1);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

// A neighbouring building offered fewer buttons within the last one's fade-out: its extra buttons must not live on.
TEST_F(ButtonInteractionTest, AShowDuringTheHideFadeResetsTheButtonsPastItsList) {
    ButtonInteractionManager::Show({Free("a"), Free("b"), Free("c")});
    test::Frames(20);
    ButtonInteractionManager::Hide();
    test::Frames(3);
    ButtonInteractionManager::Show({Free("next")});
    test::Frames(30);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    // The events go straight to the component, past the hidden state of its object, so an action
    // left over from "c" would be heard.
    Hold(2).WhenPointerDown({});
    Hold(2).WhenPointerUp({});
    EXPECT_TRUE(heard.empty()) << "the old third button still acts";

    ButtonInteractionManager::Hide();
    test::Frames(30);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(panel->ShownCount(), 0);
}

TEST_F(ButtonInteractionTest, AResourceButtonGreysWhenShortAndBrightensOnceTheStockCovers) {
    ButtonInteractionManager::Show(
        {{ButtonInteractionType::Resource, Note("buy"), {}, {StaticIds::Gold, 1500}, "Coin", true, true}});
    test::Frames(2);
    const auto& face = *Button(0).Find("Face")->Get<engine::Image>();
    EXPECT_TRUE(Item(0).LooksShort());
    EXPECT_EQ(face.color, Item(0).NotActiveItemBackColor);
    EXPECT_EQ(Button(0).Find("Resource")->Get<engine::Image>()->sprite.Name(), "BarBack");
    EXPECT_EQ(Button(0).Find("Resource/Count")->Get<engine::Text>()->text, "1.5K");
    EXPECT_TRUE(Button(0).Find("Resource")->ActiveSelf());
    EXPECT_FALSE(Button(0).Find("Free")->ActiveSelf());
    EXPECT_TRUE(Item(0).IsGlowing());

    Stock::Add(StaticIds::Gold, 2000);
    Tap(0);
    EXPECT_EQ(heard, std::vector<std::string>{"buy"});
    EXPECT_FALSE(Item(0).LooksShort());
    EXPECT_EQ(face.color, ButtonInteractionItem::ColorsOf(ButtonInteractionType::Resource).ItemBackColor);
    EXPECT_FALSE(Item(0).IsGlowing()) << "the first tap ends the glow";
}

TEST_F(ButtonInteractionTest, AHoldFillsForTwoSecondsAndOnlyACompleteHoldActs) {
    ButtonInteractionManager::Show(
        {{ButtonInteractionType::Free, Note("tap"), Note("hold"), {}, "Coin", true, false}, Free("plain")});
    test::Frames(2);
    Press(0, 1);
    // One second of the two fills half the bar; the tolerance of 0.05 is 0.1 seconds, or two of
    // the steps in Press.
    EXPECT_NEAR(Item(0).HoldFill(), 0.5f, 0.05f);
    Hold(0).WhenPointerUp({});
    test::Frames(1);
    EXPECT_FLOAT_EQ(Item(0).HoldFill(), 0) << "letting go early empties the bar";
    // One second is too long for a tap as well, so the release runs neither action.
    EXPECT_TRUE(heard.empty());

    Press(0, 2.2f);
    // The release after a full hold must not add "tap" to the list.
    Hold(0).WhenPointerUp({});
    EXPECT_EQ(heard, std::vector<std::string>{"hold"});

    heard.clear();
    // A long press on a button without a hold action must not pass for a tap: the list after the
    // real tap below holds one "plain", not two.
    Press(1, 2.2f);
    Hold(1).WhenPointerUp({});
    EXPECT_FLOAT_EQ(Item(1).HoldFill(), 0);
    Tap(1);
    EXPECT_EQ(heard, std::vector<std::string>{"plain"}) << "without a hold action only the tap acts";
}

TEST_F(ButtonInteractionTest, AnAdButtonPaysOnceAWatchedAdEndsAndSaysSoWhenNoneIsReady) {
    ButtonInteractionData ad{ButtonInteractionType::Ad, Note("paid"), "Coin", true};
    ad.PlacementName = "Booster";
    ButtonInteractionManager::Show({ad});
    test::Frames(2);
    EXPECT_TRUE(Button(0).Find("Ad")->ActiveSelf());
    Tap(0);
    test::Frames(30);
    EXPECT_EQ(heard, std::vector<std::string>{"paid"});

    heard.clear();
    engine::AdPort::SetStandInResult(engine::AdResult::Skipped);
    Tap(0);
    test::Frames(30);
    EXPECT_TRUE(heard.empty()) << "a skipped ad pays nothing";

    setenv("DUSKHOLD_DEVELOPER", "0", 1); // a player's machine: no ad network is bound
    Tap(0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(notifications->Find("Bubble/Text")->Get<engine::Text>()->text, ButtonInteractionItem::kNotReadyText);
}

TEST_F(ButtonInteractionTest, TooLongAListIsCutToTheStripWithAnError) {
    engine::Log::ExpectErrors(1);
    ButtonInteractionManager::Show({Free("1"), Free("2"), Free("3"), Free("4")});
    EXPECT_EQ(panel->ShownCount(), 3);
    // An index past the strip gives the first item, not null.
    EXPECT_EQ(panel->GetItem(7), &Item(0));
}

} // namespace
