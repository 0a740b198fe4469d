/*
 * Runs coroutine routines on a component and checks at which frame each wait lets them go on.
 * Walker's routines append to steps whenever they pass a point, so a test can count frames and
 * read how far a routine has come. StartRoutine runs the body up to its first wait at once; after
 * that only test::Frames moves it on.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace {

class Walker final : public engine::Component {
public:
    std::vector<std::string> steps;
    bool go = false;

    engine::Routine Walk() {
        steps.push_back("begin");
        // A wait of zero seconds still gives up the rest of the frame, so the next step comes one
        // frame later.
        co_await engine::Seconds(0);
        steps.push_back("after a frame");
        co_await engine::Seconds(1);
        steps.push_back("after a second");
        // The lambda reads go through this, so a change made by the test is seen the next time the
        // condition is checked.
        co_await engine::Until([this] { return go; });
        steps.push_back("after the condition");
        co_await Child();
        steps.push_back("after the child");
    }

    engine::Routine Child() {
        steps.push_back("child");
        co_await engine::NextFrame();
        steps.push_back("child done");
    }

    engine::Routine StopsEverything() {
        steps.push_back("stopping");
        // Stops the very routine that is running. The body still goes on to its next wait, and
        // from there it is never resumed.
        StopAllRoutines();
        co_await engine::NextFrame();
        steps.push_back("never");
    }

    engine::Routine Fails() {
        // Puts the throw in a later frame, so that it comes out of the frame loop and not out of
        // StartRoutine.
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    }

    engine::Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await engine::NextFrame();
        }
    }
};

using RoutineTest = test::EngineTest;

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenByTheClock) {
    auto& walker = engine::Object::Create("walker").Add<Walker>();
    walker.StartRoutine(walker.Walk());
    EXPECT_EQ(walker.steps, std::vector<std::string>{"begin"});
    test::Frames(1);
    EXPECT_EQ(walker.steps.back(), "after a frame");
    // The one-second wait began in the frame before. After 59 more frames of a sixtieth it is not
    // yet over; the 60th ends it.
    test::Frames(59);
    EXPECT_EQ(walker.steps.back(), "after a frame");
    test::Frames(1);
    EXPECT_EQ(walker.steps.back(), "after a second");
    test::Frames(5);
    EXPECT_EQ(walker.steps.back(), "after a second");
    walker.go = true;
    test::Frames(1);
    // The condition is met and the child begins within one frame, as an awaited routine also runs
    // at once to its first wait.
    EXPECT_EQ(walker.steps.back(), "child");
    test::Frames(1);
    // The child's end and the parent's next step fall in the same frame, with no frame lost on the
    // return.
    EXPECT_EQ(walker.steps.back(), "after the child");
}

TEST_F(RoutineTest, ScaledWaitsStopWhilePausedRealWaitsDoNot) {
    class Timer final : public engine::Component {
    public:
        int scaled = 0, real = 0;
        engine::Routine Scaled() {
            co_await engine::Seconds(0.5f);
            ++scaled;
        }
        engine::Routine Real() {
            co_await engine::RealSeconds(0.5f);
            ++real;
        }
    };
    auto& timer = engine::Object::Create("timer").Add<Timer>();
    timer.StartRoutine(timer.Scaled());
    timer.StartRoutine(timer.Real());
    engine::Time::SetScale(0);
    // About one second of real time passes, twice the real wait, while scaled time stands still.
    test::Frames(60);
    EXPECT_EQ(timer.scaled, 0);
    EXPECT_EQ(timer.real, 1);
    engine::Time::SetScale(1);
    // Half a second is 30 frames; the extra one absorbs rounding in the summed frame times.
    test::Frames(31);
    EXPECT_EQ(timer.scaled, 1);
}

TEST_F(RoutineTest, StopsItselfEndsOnDeactivationAndContainsFailures) {
    auto& walker = engine::Object::Create("walker").Add<Walker>();
    walker.StartRoutine(walker.StopsEverything());
    test::Frames(2);
    EXPECT_EQ(walker.steps, std::vector<std::string>{"stopping"});

    walker.steps.clear();
    walker.StartRoutine(walker.Forever());
    test::Frames(2);
    walker.GetObject().SetActive(false);
    walker.GetObject().SetActive(true);
    test::Frames(3);
    // One tick at the start and one in each of two frames make 3. Had the routine come back with
    // the object, the last three frames would have added more.
    EXPECT_EQ(walker.steps.size(), 3u) << "deactivation ends the routine for good";

    engine::Log::ExpectErrors(1);
    walker.StartRoutine(walker.Fails());
    test::Frames(2);
    EXPECT_NE(engine::Log::LastError().find("routine failed"), std::string::npos);
    EXPECT_NE(engine::Log::LastError().find("walker"), std::string::npos);
}

TEST_F(RoutineTest, StopsOneRoutineByItsIdAmongMany) {
    auto& a = engine::Object::Create("a").Add<Walker>();
    auto& b = engine::Object::Create("b").Add<Walker>();
    std::vector<engine::RoutineId> ids;
    for (int i = 0; i < 6; ++i) {
        Walker& owner = i % 2 ? b : a;
        // Walker a owns ids 0, 2 and 4, and b owns 1, 3 and 5; the third routine is the short
        // child, the rest run without end.
        ids.push_back(owner.StartRoutine(i == 2 ? owner.Child() : owner.Forever()));
    }
    test::Frames(3); // the child's routine has finished and left the list
    a.steps.clear();
    b.steps.clear();
    // An id counts only on the component that started it. Foreign, finished, unknown and already
    // stopped ids are ignored, so of these six calls just two stop something: ids 4 and 3.
    b.StopRoutine(ids[0]); // a's, not b's
    a.StopRoutine(ids[2]); // finished
    a.StopRoutine(engine::RoutineId{999999});
    a.StopRoutine(ids[4]);
    b.StopRoutine(ids[3]);
    b.StopRoutine(ids[3]);
    test::Frames(1);
    // Routine 0 is left on a, and routines 1 and 5 on b.
    EXPECT_EQ(a.steps, std::vector<std::string>{"tick"});
    EXPECT_EQ(b.steps, (std::vector<std::string>{"tick", "tick"}));
}

TEST_F(RoutineTest, EndsWithItsComponent) {
    auto& walker = engine::Object::Create("walker").Add<Walker>();
    walker.StartRoutine(walker.Forever());
    // The component goes with its object, so walker must not be used after the frames below.
    engine::Object::Destroy(walker.GetObject());
    test::Frames(3);
    // Nothing ran on the destroyed walker; the sanitizers check that nothing touched its memory.
    SUCCEED();
}

} // namespace
