/*
 * Checks when clip events fire and whom they reach. An event with a name goes to the listeners of
 * ClipEvents, which the fixture counts in a map; an event with a call runs an action on a
 * component of the animated object, which Tally counts apart. Each test registers a clip, builds
 * an object that plays it through a one-state controller, runs a known stretch of time and
 * compares the counts.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/Type.h"

namespace {

using engine::Animations;
using engine::Animator;
using engine::Object;

/// Counts the calls that clip events make, by argument.
class Tally final : public engine::Component {
public:
    // The action's name here is the part after the dot in a clip's "call: Tally.Count"; the
    // event's "with" text arrives as the argument.
    static void Describe(engine::Type<Tally>& type) { type.Action("Count", &Tally::Count); }
    void Count(const std::string& what) { ++counts[what]; }
    std::map<std::string, int> counts;
};

} // namespace

ENGINE_REGISTER(Tally);

namespace {

class ClipEventTest : public test::EngineTest {
protected:
    // Builds a new object that plays the clip, which must be registered beforehand. The controller
    // is registered under the same name on every call, so the latest clip is the one fetched
    // below. The object owns the listener, so destroying it ends the counting for that animator.
    Animator& Animated(const std::string& clip) {
        Animations::AddController("Swing", engine::Content::Parse("layers:\n"
                                                                  "  - states:\n"
                                                                  "      Swing: {clip: " +
                                                                      clip + "}\n",
                                                                  "test"));
        Object& object = Object::Create("Swinger");
        auto& animator = object.Add<Animator>();
        animator.SetController(Animations::Controller("Swing"));
        animator.ClipEvents().Add({&object, [this](const std::string& name) { ++heard[name]; }});
        return animator;
    }
    std::map<std::string, int> heard;
};

// Every event once a pass, whatever the frame length: slow frames span several events, fast ones none.
TEST_F(ClipEventTest, EventsFireExactlyOnceAPassAtAnyFrameRate) {
    Animations::AddClip("Swing/Loop", engine::Content::Parse("length: 1\n"
                                                             "events:\n"
                                                             "  - {time: 0, name: Start}\n"
                                                             "  - {time: 0.3, name: Hit}\n"
                                                             "  - {time: 0.3, call: Tally.Count, with: Hit}\n"
                                                             "  - {time: 0.7, name: Late}\n",
                                                             "test"));
    Animations::AddClip("Swing/Quick", engine::Content::Parse("length: 0.04\n"
                                                              "events: [{time: 0.01, name: Hit}]\n",
                                                              "test"));
    struct Case {
        const char* clip;
        int framesPerSecond;
        std::map<std::string, int> expected;
    };
    // Each case lasts 2.5 seconds. In the one-second loop, Start falls at 0, 1 and 2 and Hit at
    // 0.3, 1.3 and 2.3, but Late only at 0.7 and 1.7. The 0.04-second clip makes 62.5 passes, and
    // the half pass that begins at 2.48 still reaches its event at 2.49, hence 63.
    const Case cases[] = {
        {"Swing/Loop", 10, {{"Start", 3}, {"Hit", 3}, {"Late", 2}}},
        {"Swing/Loop", 240, {{"Start", 3}, {"Hit", 3}, {"Late", 2}}},
        {"Swing/Loop", 7, {{"Start", 3}, {"Hit", 3}, {"Late", 2}}},
        // Two and a half passes in every frame of a tenth of a second.
        {"Swing/Quick", 10, {{"Hit", 63}}},
        {"Swing/Quick", 240, {{"Hit", 63}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " at " << c.framesPerSecond << " fps");
        heard.clear();
        Animator& animator = Animated(c.clip);
        auto& tally = animator.GetObject().Add<Tally>();
        const int frames = engine::RoundToInt(2.5f * static_cast<float>(c.framesPerSecond));
        // The frame length comes from the rounded count, so the total stays 2.5 seconds even at 7
        // fps, where 17.5 frames are not a whole number.
        test::Frames(frames, 2.5f / static_cast<float>(frames));
        EXPECT_EQ(heard, c.expected);
        // Only the loop clip has a call event, so the factor is 1 for it and 0 for Quick. The call
        // is not heard by name as well, or Hit would be 6 in the map.
        EXPECT_EQ(tally.counts["Hit"], c.expected.at("Hit") * (c.clip == std::string("Swing/Loop")));
        // The animator must go before the next case, or its events would be added to the same map.
        Object::DestroyImmediate(animator.GetObject());
    }
}

TEST_F(ClipEventTest, AClipThatDoesNotLoopFiresItsEndOnceAndNothingAfter) {
    Animations::AddClip("Swing/Once",
                        engine::Content::Parse("length: 0.5\n"
                                               "loop: false\n"
                                               "events: [{time: 0.2, name: Hit}, {time: 0.5, name: End}]\n",
                                               "test"));
    Animator& animator = Animated("Swing/Once");
    // Two seconds are four times the clip's length, so a repeat would show. End sits exactly on
    // the length and must still fire.
    test::Frames(60, 1.0f / 30);
    EXPECT_EQ(heard, (std::map<std::string, int>{{"Hit", 1}, {"End", 1}}));
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
}

TEST_F(ClipEventTest, AListenerMaySwitchTheAnimatorOffAndHearsNothingMore) {
    Animations::AddClip("Swing/Loop", engine::Content::Parse("length: 1\n"
                                                             "events: [{time: 0.1, name: A}, {time: 0.2, name: B}]\n",
                                                             "test"));
    Animator& animator = Animated("Swing/Loop");
    animator.ClipEvents().Add({&animator, [&](const std::string&) { animator.SetEnabled(false); }});
    // This single frame covers both events, so B is held back by the switching off during A and
    // not by a lack of time.
    test::Frames(1, 0.3f);
    EXPECT_EQ(heard, (std::map<std::string, int>{{"A", 1}}));
}

TEST_F(ClipEventTest, AnEventCallingAnActionNoComponentHasIsReported) {
    Animations::AddClip("Swing/Wrong", engine::Content::Parse("length: 1\n"
                                                              "events: [{time: 0.1, call: Nobody.Count}]\n",
                                                              "test"));
    Animated("Swing/Wrong");
    // The clip is accepted when it is added; the error comes when the event fires, once in this
    // frame.
    engine::Log::ExpectErrors(1);
    test::Frames(1, 0.2f);
    EXPECT_EQ(ErrorsLogged(), 1);
}

} // namespace
