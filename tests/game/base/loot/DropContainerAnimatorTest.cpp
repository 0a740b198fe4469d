/*
 * Ties a chest's loot to the movement of its lid. The fixture registers a short clip and a small
 * state machine, then builds a chest whose child model carries the animator. OpenContainer starts
 * the clip, an event inside the clip releases the loot, and later the lid shuts and the chest is
 * hidden. The last test uses the lid component alone, with no animator to send the event.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "game/base/loot/DropContainer.h"
#include "game/base/loot/DropContainerAnimator.h"

namespace {

// The event comes at 0.4 s, before the clip ends at 0.5 s, so the loot falls while the lid is
// still moving.
const char* const kOpenClip = "length: 0.5\nevents: [{time: 0.4, name: OnOpenAnimEvent}]";
// Opening leads to Opened by itself when the clip has played through, but only the Close trigger
// leads back to Shut. A lid that is never told to close stays up.
const char* const kChestController = R"(
parameters:
  Open: trigger
  Close: trigger
layers:
  - name: Base
    default: Shut
    states:
      Shut: {}
      Opening: {clip: TestChestOpen}
      Opened: {}
    transitions:
      - {from: Shut, to: Opening, when: [Open]}
      - {from: Opening, to: Opened, exitTime: 1}
      - {from: Opened, to: Shut, when: [Close]}
)";

class DropContainerAnimatorTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Animations::AddClip("TestChestOpen", engine::Content::Parse(kOpenClip, "test"));
        engine::Animations::AddController("TestChest", engine::Content::Parse(kChestController, "test"));
    }
    game::DropContainer& Chest() {
        engine::Object& chest = engine::Object::Create("Chest");
        // Kept inactive while it is put together, so that its parts wake with the unit id and the
        // model already in place.
        chest.SetActive(false);
        auto& container = chest.Add<game::DropContainer>();
        container.unitId = 7;
        engine::Object& model = engine::Object::Create("View", &chest);
        model.Add<engine::Animator>().SetControllerByName("TestChest");
        model.Add<game::DropContainerAnimator>();
        chest.SetActive(true);
        container.onOpen.Add(engine::Unowned([this] { ++opened; }));
        return container;
    }
    int opened = 0;
};

// The loot waits for the lid: nothing drops when the bar fills, everything at the clip's open moment, once.
TEST_F(DropContainerAnimatorTest, TheChestDropsAtTheLidsOpenMomentAndClosesLater) {
    game::DropContainer& chest = Chest();
    test::Frames(1);
    auto& animator = *chest.GetObject().FindChild("View")->Get<engine::Animator>();
    chest.OpenContainer();
    // This makes 0.3 s, just short of the event at 0.4 s. The next three frames bring it to 0.6 s
    // and past it.
    test::Frames(3, 0.1f);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(chest.IsAlreadyTake());
    EXPECT_TRUE(animator.IsInState("Opening"));
    test::Frames(3, 0.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(chest.IsAlreadyTake());
    // A second opening while the first is still running its course must not drop the loot again.
    chest.OpenContainer();
    // After these 2.4 s the lid is shut, and after as many again the chest object itself is
    // switched off.
    test::Frames(12, 0.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(animator.IsInState("Shut"));
    test::Frames(12, 0.2f);
    EXPECT_FALSE(chest.GetObject().ActiveSelf());
}

// A bare model without an animator still opens, at once, so a chest is never stuck shut.
TEST_F(DropContainerAnimatorTest, WithoutAnAnimatorTheOpenMomentComesAtOnce) {
    engine::Object& model = engine::Object::Create("Model");
    auto& lid = model.Add<game::DropContainerAnimator>();
    int moments = 0;
    // Called before Init, so there is nobody to tell and the moment is lost, not saved up. The
    // single moment counted comes from the second call, and closing adds none.
    lid.PlayOpenAnim();
    lid.Init(engine::Unowned([&moments] { ++moments; }));
    lid.PlayOpenAnim();
    lid.PlayeCloseAnim();
    EXPECT_EQ(moments, 1);
}

} // namespace
