#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/GivesWayToLines.h"

namespace {

class GivesWayToLinesTest : public test::EngineTest {};

// The offers' row, 400 x 200 from (100, 1000), with one offer shown at its left end: a line said over the offer
// fades it and takes its touches until the line is read; a line over the row's empty end leaves it be.
TEST_F(GivesWayToLinesTest, AnOfferUnderALineFadesUntilItIsRead) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& root = engine::Object::Create("Hud");
    root.Add<engine::RectTransform>();
    root.Add<engine::Canvas>();
    engine::Object& row = engine::Object::Create("Offers", &root);
    auto& rect = row.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {100, 1000};
    rect.sizeDelta = {400, 200};
    auto& group = row.Add<engine::CanvasGroup>();
    engine::Object& offer = engine::Object::Create("Offer1", &row);
    auto& offerRect = offer.Add<engine::RectTransform>();
    offerRect.anchorMin = offerRect.anchorMax = offerRect.pivot = {0, 0};
    offerRect.sizeDelta = {150, 200};
    offer.Add<engine::Image>();
    row.Add<game::GivesWayToLines>();

    const auto say = [](engine::PixelRect line) {
        engine::LabelKeepOut::Set(5, {line}, engine::KeepOutStay::Spoken, true);
        test::Frames(30);
    };
    say({{400, 1100}, {900, 1300}});
    EXPECT_FLOAT_EQ(group.alpha, 1) << "a line over the row's empty end";
    EXPECT_TRUE(group.interactable);
    say({{200, 1100}, {700, 1300}});
    EXPECT_FLOAT_EQ(group.alpha, 0) << "a line over the offer";
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksTouches);
    engine::LabelKeepOut::Clear(5);
    test::Frames(30);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "the line read";
    EXPECT_TRUE(group.interactable);
}

} // namespace
