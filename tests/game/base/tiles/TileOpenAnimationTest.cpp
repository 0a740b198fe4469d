#include <gtest/gtest.h>

#include "Support.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "game/base/tiles/TileOpenAnimation.h"

namespace {

const char* const kGateController = R"(
parameters:
  Open: bool
layers:
  - name: Base
    default: Shut
    states:
      Shut: {}
)";

class TileOpenAnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animations::AddController("TestDoor", engine::Content::Parse(kGateController, "test"));
    }
};

// A tile's opening reaches its scenery through the authored binding, and only then does the scenery move.
TEST_F(TileOpenAnimationTest, ATilesOpeningSetsItsSceneryMoving) {
    // Fields are set while the object is inactive, as content sets them; the animator is authored switched on.
    engine::Object& gate = engine::Object::Create("Gate");
    gate.SetActive(false);
    auto& animator = gate.Add<engine::Animator>();
    animator.SetControllerByName("TestDoor");
    auto& scenery = gate.Add<game::TileOpenAnimation>();
    scenery.animator = &animator;
    gate.SetActive(true);
    test::Frames(2);
    EXPECT_FALSE(animator.Enabled());
    scenery.StartOpenAnimation();
    EXPECT_TRUE(animator.Enabled());
    scenery.animator = nullptr;
    scenery.StartOpenAnimation();
}

} // namespace
