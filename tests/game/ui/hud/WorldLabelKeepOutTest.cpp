#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/WorldLabelKeepOut.h"

namespace {

// A card faded out to nothing (the quest card while a cut-scene or the intro has the game) keeps no label and no
// bubble out of its corner, whichever group above it did the fading; a half-faded one still does. Nor does a panel
// whose parts are all switched off (the train's level while the hero is off the train): it draws nothing.
class WorldLabelKeepOutTest : public test::EngineTest {};

TEST_F(WorldLabelKeepOutTest, APanelFadedOutToNothingKeepsNothingOut) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& root = engine::Object::Create("Card root");
    root.SetActive(false);
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>();
    auto& rootGroup = root.Add<engine::CanvasGroup>();
    engine::Object& card = engine::Object::Create("Card", &root);
    auto& rect = card.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = {500, 200};
    auto& cardGroup = card.Add<engine::CanvasGroup>();
    engine::Object& face = engine::Object::Create("Face", &card);
    face.Add<engine::RectTransform>();
    face.Add<engine::Image>();
    root.Add<game::WorldLabelKeepOut>().areas = {rect};
    root.SetActive(true);

    struct Case {
        const char* what;
        float root, card;
        bool faceShown;
        bool keepsOut;
    };
    for (const Case& c :
         {Case{"shown", 1, 1, true, true}, Case{"half faded", 1, 0.5f, true, true},
          Case{"faded by its own group", 1, 0, true, false}, Case{"faded from above", 0, 1, true, false},
          Case{"shown with its parts switched off", 1, 1, false, false}}) {
        rootGroup.alpha = c.root;
        cardGroup.alpha = c.card;
        face.SetActive(c.faceShown);
        test::Frames(1);
        EXPECT_EQ(engine::LabelKeepOut::Areas().size(), c.keepsOut ? 1u : 0u) << c.what;
    }
}

// A row laid out wider than what it shows (the spell buttons with a slot still to come) keeps out only round the
// parts that show, so an edge marker or a label beside its empty end is not pushed away by nothing.
TEST_F(WorldLabelKeepOutTest, ARowKeepsOutOnlyRoundWhatItShows) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& root = engine::Object::Create("Row root");
    root.SetActive(false);
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>();
    engine::Object& row = engine::Object::Create("Row", &root);
    auto& rect = row.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {600, 200};
    engine::Object& slot = engine::Object::Create("Slot", &row);
    auto& slotRect = slot.Add<engine::RectTransform>();
    slotRect.anchorMin = slotRect.anchorMax = {0, 0};
    slotRect.pivot = {0, 0};
    slotRect.anchoredPosition = {100, 20};
    slotRect.sizeDelta = {150, 150};
    slot.Add<engine::Image>();
    auto& keepOut = root.Add<game::WorldLabelKeepOut>();
    keepOut.areas = {rect};
    keepOut.margin = 0;
    root.SetActive(true);
    test::Frames(1);
    const std::vector<engine::PixelRect> areas = engine::LabelKeepOut::Areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0].min.x, 100, 0.5f);
    EXPECT_NEAR(areas[0].max.x, 250, 0.5f);
    EXPECT_NEAR(areas[0].min.y, 20, 0.5f);
    EXPECT_NEAR(areas[0].max.y, 170, 0.5f);
}

// A short message's bubble fades the labels under it, but the world promo window does not slide away from it: a
// note over the window's ad button once pushed the window under the side buttons, over its own CLAIM.
TEST_F(WorldLabelKeepOutTest, APassingMessageFadesLabelsButMovesNoWindow) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& root = engine::Object::Create("Notes");
    root.SetActive(false);
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>();
    engine::Object& note = engine::Object::Create("Bubble", &root);
    auto& rect = note.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {400, 120};
    note.Add<engine::Image>();
    auto& keepOut = root.Add<game::WorldLabelKeepOut>();
    keepOut.areas = {rect};
    keepOut.passing = true;
    root.SetActive(true);
    test::Frames(1);

    const engine::PixelRect label{{530, 950}, {550, 970}};
    EXPECT_EQ(engine::LabelKeepOut::Alpha(label), 0) << "a label under the note fades";
    ASSERT_EQ(engine::LabelKeepOut::Areas().size(), 1u);
    EXPECT_TRUE(engine::LabelKeepOut::LastingAreas().empty());

    keepOut.passing = false;
    test::Frames(1);
    EXPECT_EQ(engine::LabelKeepOut::LastingAreas().size(), 1u) << "a lasting panel moves the window";
}

} // namespace

namespace {

// A price drawn as an icon and a count goes as one: half the icon off the screen's edge takes the count with it on
// the same frame, and both come back together once the icon is whole again; a label of its own is left alone.
TEST_F(WorldLabelKeepOutTest, ALabelsIconAndCountFadeAsOne) {
    using engine::LabelKeepOut;
    engine::Draw2D::SetScreenSize({540, 960});
    LabelKeepOut::ResetGroups();
    const std::uintptr_t price = 7;
    const std::uintptr_t other = 9;
    const engine::PixelRect cutIcon{{520, 400}, {560, 440}};
    const engine::PixelRect wholeIcon{{480, 400}, {520, 440}};
    const engine::PixelRect count{{470, 360}, {530, 390}};
    // Sprites are drawn before texts on each frame.
    const auto frame = [&](const engine::PixelRect& icon) {
        const float iconShown = LabelKeepOut::Together({price, 0}, LabelKeepOut::Alpha(icon));
        const float countShown = LabelKeepOut::Together({price}, LabelKeepOut::Alpha(count));
        test::Frames(1);
        return std::pair{iconShown, countShown};
    };

    EXPECT_EQ(frame(wholeIcon), std::pair(1.0f, 1.0f));
    EXPECT_EQ(frame(cutIcon), std::pair(0.0f, 0.0f)) << "the count goes with its icon";
    EXPECT_EQ(frame(wholeIcon), std::pair(0.0f, 0.0f)) << "a frame to come back";
    EXPECT_FLOAT_EQ(LabelKeepOut::Together({other}, LabelKeepOut::Alpha(count)), 1);
    EXPECT_EQ(frame(wholeIcon), std::pair(1.0f, 1.0f));
}

} // namespace
