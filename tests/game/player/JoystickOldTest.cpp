/*
 * Hands pointer events straight to an on-screen stick and reads back its input and the knob's
 * place. A press puts the base under the finger, drags are then measured from that point, and a
 * release zeroes the input and the knob but leaves the base where it is. The last test uses no
 * pointer: it changes the show setting and reads it back from the saved data.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/joystick/JoystickOld.h"

namespace {

using game::JoystickOld;

constexpr float kBaseRadius = 100;
constexpr engine::Vec2 kDown{500, 500};

// A touch area with a base 200 units wide and its knob.
class JoystickOldTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        engine::Object& area = engine::Object::Create("Stick");
        area.Add<engine::RectTransform>();
        engine::Object& base = engine::Object::Create("Base", &area);
        engine::RectTransform& baseRect = base.Add<engine::RectTransform>();
        baseRect.sizeDelta = engine::Vec2(2 * kBaseRadius);
        engine::Object& knob = engine::Object::Create("Knob", &base);
        stick = &area.Add<JoystickOld>();
        stick->background = &baseRect;
        stick->handle = &knob.Add<engine::RectTransform>();
        // The frame comes after the base and the knob are assigned, so the stick has both from its
        // first frame on.
        test::Frames(1);
    }
    void Down() {
        engine::PointerEvent event;
        event.position = kDown;
        stick->WhenPointerDown(event);
    }
    void DragTo(engine::Vec2 offsetInRadii) {
        engine::PointerEvent event;
        // Offsets are given in base radii so that they read like input values: {0.5, 0} puts the
        // finger at (550, 500), half way to the rim.
        event.position = kDown + offsetInRadii * kBaseRadius;
        stick->WhenDrag(event);
    }

    JoystickOld* stick = nullptr;
};

TEST_F(JoystickOldTest, TheInputIsTheOffsetFromTheBaseAndTheBaseNeverFollows) {
    struct Case {
        engine::Vec2 finger;
        float handleRange;
        engine::Vec2 input;
        engine::Vec2 knob;
    };
    // In the third case the input reaches full value on both axes while the knob stays on the
    // circle: (-1, 1) / 1.414 * 100 is about (-70.7, 70.7).
    const Case cases[] = {
        {{0.5f, 0}, 1, {0.5f, 0}, {50, 0}},
        {{2, 0}, 1, {1, 0}, {100, 0}},
        {{-3, 3}, 1, {-1, 1}, engine::Vec2(-1, 1) / std::sqrt(2.0f) * kBaseRadius},
        // The range only stretches the knob; unlike the newer stick it does not divide the input.
        {{0.5f, 0}, 2, {0.5f, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        // Gives each case a number of its own in a failure message: 10.5, 12, 7 and 20.5.
        SCOPED_TRACE(c.finger.x + 10 * c.handleRange);
        stick->handleRange = c.handleRange;
        Down();
        DragTo(c.finger);
        EXPECT_NEAR(stick->Horizontal(), c.input.x, 1e-5f);
        EXPECT_NEAR(stick->Vertical(), c.input.y, 1e-5f);
        EXPECT_NEAR(glm::distance(stick->handle->anchoredPosition, c.knob), 0, 1e-3f);
        EXPECT_EQ(stick->background->anchoredPosition, kDown) << "the base stays where the finger went down";
        stick->WhenPointerUp(engine::PointerEvent{});
        EXPECT_EQ(stick->Direction(), engine::Vec2(0));
        EXPECT_EQ(stick->handle->anchoredPosition, engine::Vec2(0));
    }
}

TEST_F(JoystickOldTest, ADeadZoneKeepsTheKnobAndADragWithoutAPressIsRead) {
    stick->deadZone = 0.2f;
    Down();
    // A tenth of the radius lies inside the dead zone of 0.2. The input still reports it; only the
    // knob ignores it.
    DragTo({0.1f, 0});
    EXPECT_NEAR(stick->Horizontal(), 0.1f, 1e-5f);
    EXPECT_EQ(stick->handle->anchoredPosition, engine::Vec2(0));
    stick->WhenPointerUp(engine::PointerEvent{});
    DragTo({0, -0.5f});
    EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-5f) << "the base is still where the last press left it";
}

TEST_F(JoystickOldTest, ItsSettingIsSavedUnderTheStickKey) {
    EXPECT_TRUE(JoystickOld::JoystickShow());
    JoystickOld::SetJoystickShow(false);
    // Raised by hand in place of a real save, so it has to come between the change and the load.
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_FALSE(game::SaveLoadDataManager::LoadValue<game::JoystickSave>(game::Joystick::SaveKey).Show);
}

} // namespace
