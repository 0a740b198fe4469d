#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/WorldLabelKeepOut.h"

namespace {

// A card faded out to nothing (the quest card while a cut-scene or the intro has the game) keeps no label and no
// bubble out of its corner, whichever group above it did the fading; a half-faded one still does.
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
    root.Add<game::WorldLabelKeepOut>().areas = {rect};
    root.SetActive(true);

    struct Case {
        const char* what;
        float root, card;
        bool keepsOut;
    };
    for (const Case& c : {Case{"shown", 1, 1, true}, Case{"half faded", 1, 0.5f, true},
                          Case{"faded by its own group", 1, 0, false}, Case{"faded from above", 0, 1, false}}) {
        rootGroup.alpha = c.root;
        cardGroup.alpha = c.card;
        test::Frames(1);
        EXPECT_EQ(engine::LabelKeepOut::Areas().size(), c.keepsOut ? 1u : 0u) << c.what;
    }
}

} // namespace
