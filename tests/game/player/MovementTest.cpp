/*
 * Drives the hero with a virtual joystick and checks how he walks, where the land stops him and
 * how the camera follows. Most tests call the stick's pointer handlers directly and then step
 * frames of a fixed length, so distances can be worked out from speed and time. The last fixture
 * instead uses the authored templates and sends a finger through the input layer. The ground has
 * to exist before the hero walks, since he moves only over walkable surface.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/movement/PlayerController.h"

namespace {

using game::Joystick;
using game::PlayerController;

// Drag offsets are given in radii and scaled by this: {0.3, 0} puts the finger 30 units to the
// right of the press, at (530, 500).
constexpr float kBaseRadius = 100;
constexpr engine::Vec2 kDown{500, 500};

// A 10 x 10 m slab of open land around the origin, a stick whose base is 200 units wide, and the hero.
class MovementTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        engine::Object::Create("Ground").Add<engine::NavSurface>();
        engine::Object& area = engine::Object::Create("Stick");
        area.Add<engine::RectTransform>();
        engine::Object& base = engine::Object::Create("Base", &area);
        engine::RectTransform& baseRect = base.Add<engine::RectTransform>();
        baseRect.sizeDelta = engine::Vec2(2 * kBaseRadius);
        engine::Object& knob = engine::Object::Create("Knob", &base);
        engine::RectTransform& knobRect = knob.Add<engine::RectTransform>();
        joystick = &area.Add<Joystick>();
        joystick->background = &baseRect;
        joystick->handle = &knobRect;
        hero = &engine::Object::Create("Player").Add<PlayerController>();
        hero->speed = 4;
        test::Frames(1);
    }
    // Every drag begins with its own press at the same point, so the offset is measured from kDown
    // whatever the previous drag did. No frame runs here; the caller decides how long the stick is
    // held.
    void Drag(engine::Vec2 offsetInRadii) {
        engine::PointerEvent event;
        event.position = kDown;
        joystick->WhenPointerDown(event);
        event.position = kDown + offsetInRadii * kBaseRadius;
        joystick->WhenDrag(event);
    }
    // An empty event is enough, because a release returns the stick to zero wherever the finger
    // was.
    void Release() { joystick->WhenPointerUp(engine::PointerEvent{}); }
    engine::Vec3 HeroAt() const { return hero->GetTransform().Position(); }

    Joystick* joystick = nullptr;
    PlayerController* hero = nullptr;
};

TEST_F(MovementTest, HalfADeflectionWalksAtFullSpeed) {
    struct Case {
        engine::Vec2 stick;
        float metresPerSecond;
    };
    // The deflection is doubled and capped at 1 before it scales the speed of 4: 0.3 gives 0.6 * 4
    // = 2.4, and 0.5 already gives 4. {1, 1} is longer than 1 but still gives 4, so a diagonal is
    // no faster.
    for (const Case& c : {Case{{0.3f, 0}, 2.4f}, Case{{0.5f, 0}, 4}, Case{{1, 0}, 4}, Case{{1, 1}, 4}}) {
        SCOPED_TRACE(c.stick.x + c.stick.y);
        // Each case starts near a corner: the longest walk is 2 m, so the hero never reaches the
        // edge 5 m from the origin.
        hero->GetTransform().SetPosition(engine::Vec3(-4, 0, -4));
        Drag(c.stick);
        const engine::Vec3 from = HeroAt();
        test::Frames(30, 1.0f / 60);
        // Thirty frames of 1/60 s make half a second, hence the factor 0.5.
        EXPECT_NEAR(glm::distance(from, HeroAt()), c.metresPerSecond * 0.5f, 0.05f);
        Release();
    }
}

TEST_F(MovementTest, TheHeroAnswersTheFrameOfTheDrag) {
    Drag({1, 0});
    // One frame of 0.1 s at speed 4 is 0.4 m, so a walk that began a frame late would still read
    // 0.
    test::Frames(1, 0.1f);
    EXPECT_NEAR(HeroAt().x, 0.4f, 1e-3f);
    EXPECT_GT(hero->GetTransform().Forward().x, 0) << "it turns toward the walk";
    Release();
    EXPECT_FALSE(hero->IsMove());
    test::Frames(5, 0.1f);
    EXPECT_NEAR(HeroAt().x, 0.4f, 1e-3f);
}

TEST_F(MovementTest, WallsAreSlidAlongAndClosedLandStopsTheHero) {
    engine::NavSurface& wall = engine::Object::Create("Wall").Add<engine::NavSurface>();
    // The wall spans z from 1.5 to 2.5 and is as wide as the ground, so the hero cannot walk
    // around it.
    wall.SetSlab(engine::Vec3(0, 0.5f, 2), engine::Vec3(10, 1, 1));
    wall.SetWalkable(false);
    Drag({1, 1});
    test::Frames(60, 1.0f / 60);
    EXPECT_LT(HeroAt().z, 1.5f);
    EXPECT_GT(HeroAt().x, 2) << "pushed diagonally into the wall, the hero slides along it";
    // The diagonal gives about 2.8 m/s along x, which over three seconds would be about 8.5 m; the
    // edge of the land at 5 is what stops him.
    test::Frames(120, 1.0f / 60);
    EXPECT_LE(HeroAt().x, 5.01f) << "beyond the slab there is no land to walk on";
    EXPECT_GT(HeroAt().x, 4);
}

TEST_F(MovementTest, TheStickTrailsTheFingerAndItsDeadZoneOnlyShapesTheKnob) {
    joystick->deadZone = 0.2f;
    // The finger ends at x = 700, two radii out. The value is capped at 1 and the base moves to
    // 600, leaving the finger exactly one radius from its centre.
    Drag({2, 0});
    EXPECT_EQ(joystick->Horizontal(), 1);
    EXPECT_EQ(joystick->Vertical(), 0);
    EXPECT_NEAR(joystick->background->anchoredPosition.x, kDown.x + kBaseRadius, 1e-3f)
        << "the base slides one radius after the finger";
    Release();
    Drag({0.1f, 0});
    // The dead zone of 0.2 does not touch the value that is read: 0.1 still comes through while
    // the knob rests at the centre.
    EXPECT_NEAR(joystick->Horizontal(), 0.1f, 1e-5f);
    EXPECT_EQ(joystick->handle->anchoredPosition, engine::Vec2(0)) << "inside the dead zone the knob stays put";
    Release();
    EXPECT_EQ(joystick->Direction(), engine::Vec2(0));
}

TEST_F(MovementTest, TheStickShowsByDefaultAndItsSettingIsSaved) {
    EXPECT_TRUE(Joystick::JoystickShow());
    Joystick::SetJoystickShow(false);
    game::ApplicationLoader::SaveEvent.Raise();
    // Reads the saved record and not JoystickShow, so the flag held in memory cannot satisfy the
    // check. The record is written when the save event is raised.
    EXPECT_FALSE(game::SaveLoadDataManager::LoadValue<game::JoystickSave>(Joystick::SaveKey).Show);
}

TEST_F(MovementTest, TheCameraKeepsItsOffsetSnapsAfterATeleportAndLeansWithTheStick) {
    engine::Object& view = engine::Object::Create("Camera");
    // The camera is placed before its component is added, because the offset is taken from where
    // it stands relative to the hero, here at the origin.
    view.GetTransform().SetPosition(engine::Vec3(0, 10, -8));
    view.GetTransform().SetEulerAngles(engine::Vec3(50, 0, 0));
    game::PlayerCamera& camera = view.Add<game::PlayerCamera>();
    EXPECT_EQ(camera.Offset(), engine::Vec3(0, 10, -8));
    Drag({1, 0});
    test::Frames(60, 1.0f / 60);
    Release();
    // Two seconds at rest let the camera catch up with the hero; while he walks it may trail
    // behind.
    test::Frames(120, 1.0f / 60);
    EXPECT_NEAR(glm::distance(view.GetTransform().Position(), HeroAt() + camera.Offset()), 0, 0.01f);
    hero->GetTransform().SetPosition(engine::Vec3(-3, 0, 3));
    camera.FastUpdatePosition();
    // The new position is (-3, 0, 3) plus the offset (0, 10, -8). The comparison is exact and no
    // frame runs, so the snap has to be immediate.
    EXPECT_EQ(view.GetTransform().Position(), engine::Vec3(-3, 10, -5));

    Drag({1, 0});
    test::Frames(240, 1.0f / 60);
    // DeltaAngle reads the yaw as a signed difference, so 359.95 counts as -0.05 and not as a
    // large lean.
    EXPECT_NEAR(engine::DeltaAngle(0, view.GetTransform().EulerAnglesWorld().y), 5, 0.1f);
    Release();
    test::Frames(240, 1.0f / 60);
    EXPECT_NEAR(engine::DeltaAngle(0, view.GetTransform().EulerAnglesWorld().y), 0, 0.1f);
}

} // namespace

namespace {

// The authored wizard and stick, driven by a finger as the window drives them.
class AuthoredHeroTest : public test::EngineTest {};

TEST_F(AuthoredHeroTest, AFingerDraggedRightWalksTheWizardRight) {
    engine::Object::Create("Ground").Add<engine::NavSurface>();
    engine::Object& wizard = engine::Templates::Instantiate("Hero");
    engine::Templates::Instantiate("Ui/Joystick");
    test::Frames(2);
    engine::Input::PressFinger(0, {300, 300});
    // A frame between press and move lets the stick receive the press first, which fixes the point
    // the drag is measured from.
    test::Frames(1);
    engine::Input::MoveFinger(0, {400, 300});
    test::Frames(30, 1.0f / 30);
    EXPECT_GT(wizard.GetTransform().Position().x, 2);
    EXPECT_NEAR(wizard.GetTransform().Position().z, 0, 0.05f);
    engine::Input::ReleaseFinger(0, {400, 300});
    // The release is handled in this frame, so the position is recorded only afterwards; from then
    // on it must not change at all.
    test::Frames(1);
    const float stopped = wizard.GetTransform().Position().x;
    test::Frames(10);
    EXPECT_EQ(wizard.GetTransform().Position().x, stopped);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0);
}

} // namespace
