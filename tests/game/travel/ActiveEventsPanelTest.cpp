#include <gtest/gtest.h>

#include <optional>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/travel/events/ActiveEventsPanel.h"

namespace {

class ActiveEventsPanelTest : public test::EngineTest {};

// The event's title and the line under it come in from the sides: on every frame of their entrance, on a tall, a
// taller and a wide screen, both stand whole on the screen, and the line reads on one line.
TEST_F(ActiveEventsPanelTest, TheStartBannerStandsWholeOnScreenThroughItsEntrance) {
    for (const engine::IVec2 screen :
         {engine::IVec2(1080, 1920), engine::IVec2(1080, 2520), engine::IVec2(1920, 1080)}) {
        engine::Draw2D::SetScreenSize(screen);
        engine::Canvas::SetSafeArea(std::nullopt);
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
        engine::Object& hud = engine::Templates::Instantiate("Ui/ActiveEventsPanel", &canvas);
        test::Frames(1);
        hud.Get<game::ActiveEventsPanel>()->StartEvent();
        const engine::Text& title = *hud.Find("Start/Title")->Get<engine::Text>();
        const engine::Text& line = *hud.Find("Start/Subtitle")->Get<engine::Text>();
        for (int frame = 0; frame < 40; ++frame) {
            test::Frames(1);
            for (const engine::Text* text : {&title, &line}) {
                const engine::PixelRect rect = text->GetObject().Get<engine::RectTransform>()->ScreenRect();
                ASSERT_GE(rect.min.x, -0.5f) << text->text << " at " << screen.x << "x" << screen.y << ", " << frame;
                ASSERT_LE(rect.max.x, float(screen.x) + 0.5f)
                    << text->text << " at " << screen.x << "x" << screen.y << ", " << frame;
            }
        }
        const engine::Vec2 size = line.PreferredSize() * (line.UsedFontSize() / line.fontSize);
        const engine::Vec2 room = line.GetObject().Get<engine::RectTransform>()->Size();
        EXPECT_LE(size.x, room.x + 1) << "one line, shrunk to fit";
        EXPECT_LE(size.y, room.y + 1);
        engine::Object::DestroyImmediate(canvas);
        test::Frames(1);
    }
}

} // namespace
