/*
 * Drives the shared frame clock with chosen frame lengths and counts which of its events fire.
 * Listeners added through the public events (OnUpdate and its like) bring the clock into being,
 * while the raw lists (onUpdate and its like) only hold listeners. Those lists are static and
 * outlast each test, so the fixture empties them and the counters before a test and resets engine
 * time after it. The short ticks fire on the clock's first frame, so many tests spend one frame
 * first and then measure from there.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace {

using game::FrameUpdateEvent;

// Kept as one struct so that a test can zero all counters at once or copy them as a snapshot.
struct Counts {
    int update = 0, second = 0, half = 0, minute = 0;
};

Counts counts;

class Listener final : public engine::Component {
public:
    void Update() { ++counts.update; }
    void Second() { ++counts.second; }
};

class FrameUpdateEventTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lists outlive the clock: an earlier test's listeners would be heard here.
        using F = FrameUpdateEvent;
        for (engine::Event<>* list : {&F::onUpdate, &F::onLateUpdate, &F::onFixedUpdate, &F::onSecondTick,
                                      &F::onHalfSecondTick, &F::onMinuteTick})
            list->Clear();
        counts = {};
        // The longest frame used below is 2.5 s, so the cap on a single frame's time is raised
        // above it.
        engine::Time::SetMaxDelta(3);
    }
    void TearDown() override {
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    static void Subscribe() {
        FrameUpdateEvent::OnUpdate.Add([] { ++counts.update; });
        FrameUpdateEvent::OnSecondTick.Add([] { ++counts.second; });
        FrameUpdateEvent::OnHalfSecondTick.Add([] { ++counts.half; });
        FrameUpdateEvent::OnMinuteTick.Add([] { ++counts.minute; });
    }
};

TEST_F(FrameUpdateEventTest, TheFirstPublicAddMakesOneLastingClockAndRawListsMakeNone) {
    FrameUpdateEvent::onUpdate.Add([] {});
    // Removing through a public event must not create the clock; only Add does.
    FrameUpdateEvent::OnSecondTick.Remove([] {});
    EXPECT_EQ(FrameUpdateEvent::Instance(), nullptr);

    FrameUpdateEvent::OnSecondTick.Add([] {});
    FrameUpdateEvent* clock = FrameUpdateEvent::Instance();
    ASSERT_NE(clock, nullptr);
    FrameUpdateEvent::OnUpdate.Add([] {});
    EXPECT_EQ(FrameUpdateEvent::Instance(), clock);
    EXPECT_EQ(engine::FindAll<FrameUpdateEvent>().size(), 1u);
    EXPECT_TRUE(clock->GetObject().GetScene().IsLasting());
}

TEST_F(FrameUpdateEventTest, ALongFrameGivesOneTickOfEachAndDropsTheOvershoot) {
    Subscribe();
    test::Frames(1); // the clock starts, and both short ticks fire on its first frame
    EXPECT_EQ(counts.second, 1);
    EXPECT_EQ(counts.half, 1);

    // A 2.5 s frame gives one second tick, not two, and the 1.5 s left over are forgotten. If they
    // were carried over, the short frames that follow would tick at once instead of after eight
    // steps of 0.125 s.
    test::Frames(1, 2.5f);
    EXPECT_EQ(counts.second, 2);
    EXPECT_EQ(counts.half, 2);

    test::Frames(7, 0.125f); // 0.875 s: not yet a second since the long frame's tick
    EXPECT_EQ(counts.second, 2);
    test::Frames(1, 0.125f);
    EXPECT_EQ(counts.second, 3);
    // Updates are not tied to ticks: 1 + 1 + 7 + 1 frames make 10.
    EXPECT_EQ(counts.update, 10);
}

TEST_F(FrameUpdateEventTest, MinuteTickComesSixtySecondsAfterTheClockIsMade) {
    Subscribe();
    // 118 frames of 0.5 s are 59 s, and the next three reach 60.5 s. Unlike the short ticks, the
    // minute tick does not fire on the first frame.
    test::Frames(59 * 2, 0.5f);
    EXPECT_EQ(counts.minute, 0);
    test::Frames(3, 0.5f);
    EXPECT_EQ(counts.minute, 1);
}

TEST_F(FrameUpdateEventTest, NoTicksAtTimeScaleZeroButEveryFrameStillRuns) {
    Subscribe();
    test::Frames(1);
    engine::Time::SetScale(0);
    // Fifty real seconds pass here without game time moving, so the ticks stay at their first one
    // while updates rise from 1 to 201.
    test::Frames(200, 0.25f);
    EXPECT_EQ(counts.second, 1);
    EXPECT_EQ(counts.half, 1);
    EXPECT_EQ(counts.update, 201);
    engine::Time::SetScale(0.5f);
    test::Frames(8, 0.25f); // two real seconds at half speed are one second of game time
    EXPECT_EQ(counts.second, 2);
}

TEST_F(FrameUpdateEventTest, DuplicatesCountTwiceAndOneRemoveLeavesOne) {
    // The same callable goes to Add and Remove so that Remove can find its match. The first frame
    // counts 2, the next adds only 1, giving 3.
    auto tick = [] { ++counts.second; };
    FrameUpdateEvent::OnSecondTick.Add(tick);
    FrameUpdateEvent::OnSecondTick.Add(tick);
    test::Frames(1);
    EXPECT_EQ(counts.second, 2);
    FrameUpdateEvent::OnSecondTick.Remove(tick);
    test::Frames(1, 1.0f);
    EXPECT_EQ(counts.second, 3);
}

TEST_F(FrameUpdateEventTest, AListenerAddedDuringATickWaitsForTheNext) {
    static int late = 0;
    late = 0;
    FrameUpdateEvent::OnSecondTick.Add([] {
        ++counts.second;
        // The list grows while it is being walked; the new entry must not be reached in the same
        // walk. The check on the count keeps it to one added listener.
        if (counts.second == 1) FrameUpdateEvent::OnSecondTick.Add([] { ++late; });
    });
    test::Frames(1);
    EXPECT_EQ(late, 0);
    test::Frames(1, 1.0f);
    EXPECT_EQ(late, 1);
}

TEST_F(FrameUpdateEventTest, ListenersLeftByADestroyedObjectAreSkipped) {
    engine::Object& holder = engine::Object::Create("holder");
    Listener& listener = holder.Add<Listener>();
    FrameUpdateEvent::OnUpdate.Add({&listener, &Listener::Update});
    FrameUpdateEvent::OnSecondTick.Add({&listener, &Listener::Second});
    test::Frames(1);
    EXPECT_EQ(counts.update, 1);
    engine::Object::Destroy(holder);
    test::Frames(1); // destruction takes effect at the end of this frame
    // The listeners may still be heard in the frame that destroys their object, so the comparison
    // starts from the counts after it. The three one-second frames that follow would give ticks as
    // well as updates.
    const Counts atDestruction = counts;
    test::Frames(3, 1.0f);
    EXPECT_EQ(counts.update, atDestruction.update);
    EXPECT_EQ(counts.second, atDestruction.second);
}

TEST_F(FrameUpdateEventTest, TicksAndListenersSurviveASingleSceneLoad) {
    Subscribe();
    test::Frames(1);
    engine::Scenes::Register("Elsewhere", [](engine::Scene&) {});
    // A Single load replaces the loaded scene, but the clock lives in a lasting one, so the next
    // full second brings the second tick.
    engine::Scenes::LoadNow("Elsewhere", engine::LoadMode::Single);
    test::Frames(1, 1.0f);
    EXPECT_EQ(counts.second, 2);
    EXPECT_NE(FrameUpdateEvent::Instance(), nullptr);
}

TEST_F(FrameUpdateEventTest, AFailingListenerEndsThatFramesStepAndTheClockGoesOn) {
    FrameUpdateEvent::OnUpdate.Add([] {
        ++counts.update;
        if (counts.update == 1) throw std::runtime_error("broken");
    });
    FrameUpdateEvent::OnSecondTick.Add([] { ++counts.second; });
    // The throw comes in the update step, which runs before the ticks, so the first frame logs one
    // error and gives no second tick. That tick is not lost: it comes on the next frame.
    engine::Log::ExpectErrors(1);
    test::Frames(1);
    EXPECT_EQ(counts.second, 0);
    test::Frames(1);
    EXPECT_EQ(counts.second, 1);
}

} // namespace
