#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/StaysClearOfHud.h"

namespace {

using engine::PixelRect;

// An event's title, 680 x 400 over the middle of a 1080 x 1920 screen, and what stands across its width: the hero
// under it, the offers' row and the class level down the left; each case is what the middle's height becomes.
TEST(HeightClearOf, AMiddleMessageTakesTheNearestHeightClearOfTheHeroAndThePanels) {
    const PixelRect title{{200, 760}, {880, 1160}};
    const PixelRect hero{{480, 800}, {600, 1060}};
    const PixelRect offers{{190, 980}, {510, 1150}};
    const PixelRect classLevel{{190, 860}, {520, 970}};
    const PixelRect card{{0, 1400}, {620, 1900}};
    const PixelRect column{{30, 300}, {170, 1460}};
    const PixelRect bars{{260, 0}, {900, 420}};
    struct Case {
        const char* what;
        std::vector<PixelRect> keepOff;
        std::optional<float> middle;
    };
    const Case cases[] = {
        {"nothing in the way: where it is", {}, 960},
        {"a column beside it is not in its way", {column}, 960},
        {"the hero under it: just above him", {hero}, 1276},
        {"the quest card over him: just below him", {hero, card}, 584},
        {"the offers and the class level too: below them all", {hero, offers, classLevel, card}, 584},
        {"no room between the bars and the card", {{{0, 400}, {1080, 1600}}, bars, card}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> middle = game::HeightClearOf(title, c.keepOff, 1920, 16);
        ASSERT_EQ(middle.has_value(), c.middle.has_value());
        if (middle) EXPECT_FLOAT_EQ(*middle, *c.middle);
    }
}

class StaysClearOfHudTest : public test::EngineTest {};

// On the screen's canvas the message moves at once as it shows, goes back toward its own place once the panel that
// was in its way has gone, and covers the hero rather than the HUD where it must cover one.
TEST_F(StaysClearOfHudTest, TheMessageMovesOffAPanelAndBackOnceItIsGone) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& root = engine::Object::Create("Hud");
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>();
    engine::Object& title = engine::Object::Create("Start", &root);
    title.SetActive(false);
    auto& rect = title.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {680, 400};
    title.Add<game::StaysClearOfHud>();
    engine::LabelKeepOut::Set(9, {PixelRect{{190, 980}, {510, 1150}}});
    title.SetActive(true);
    EXPECT_NEAR(rect.anchoredPosition.y, 980 - 16 - 200 - 960, 0.5f) << "under the offers at once";
    engine::LabelKeepOut::Clear(9);
    test::Frames(60);
    EXPECT_NEAR(rect.anchoredPosition.y, 0, 0.5f) << "back in its place";

    // A short screen: the room between the HUD's bands holds it only over the hero, so it stands over him.
    engine::LabelKeepOut::Set(9, {PixelRect{{0, 0}, {1080, 600}}, PixelRect{{0, 1100}, {1080, 1920}}});
    engine::LabelKeepOut::SetFigures(10, {PixelRect{{480, 800}, {600, 1060}}});
    test::Frames(60);
    EXPECT_NEAR(rect.anchoredPosition.y, 1100 - 16 - 200 - 960, 0.5f) << "clear of the bands, over him";
    engine::LabelKeepOut::Clear(9);
    engine::LabelKeepOut::ClearFigures(10);
}

} // namespace
