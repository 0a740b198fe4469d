/*
 * Checks how an event calls, removes and drops its listeners: order and duplicates, changes made
 * while a raise is running, owners destroyed before or during one, and listeners that throw. Plain
 * functions have no object to record into, so they write through one file-wide pointer, which the
 * fixture aims at its own log before each test body. Tests with owned listeners use a small
 * component that keeps the values it heard.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace {

using engine::Callback;
using engine::Event;

// Set anew by SetUp for each test, so the functions below may only be called while an EventTest is
// running.
std::vector<std::string>* calls = nullptr;

void First() { calls->push_back("first"); }
void Second() { calls->push_back("second"); }

class Listener final : public engine::Component {
public:
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

class EventTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls = &log;
    }
    std::vector<std::string> log;
};

TEST_F(EventTest, DuplicatesAreCalledTwiceAndRemovalTakesTheLatest) {
    Event<> event;
    event.Add(&First);
    event.Add(&Second);
    event.Add(&First);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));

    log.clear();
    // The list is first, second, first. Removing the latest match leaves first, second; removing
    // the earliest would leave second, first, which the next check would catch.
    event.Remove(&First);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    event.Remove(&Second);
    event.Remove(&Second); // not there any more: nothing happens
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ARaiseCallsTheListAsItStoodWhenItBegan) {
    // Static so that the captureless lambdas below can name them. Statics outlive the test body,
    // so both are reset first, or a repeated run in the same process would start with old
    // listeners.
    static Event<> event;
    static int added = 0;
    added = 0;
    event.Clear();
    event.Add([] {
        calls->push_back("adder");
        event.Add([] { ++added; });
        event.Remove(&Second);
    });
    event.Add(&Second);
    event.Raise();
    // Second was removed during the raise but is still called by it; the added listener waits for the next.
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "second"}));
    EXPECT_EQ(added, 0);
    log.clear();
    // This raise begins with the adder and one counting listener. The adder adds another, which
    // again has to wait, so added ends at 1 and not 2.
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    EXPECT_EQ(added, 1);
}

TEST_F(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
    static Event<int> event;
    static std::vector<int> order;
    order.clear();
    event.Clear();
    event.Add([](int depth) {
        order.push_back(depth);
        if (depth == 0) {
            event.Add([](int d) { order.push_back(100 + d); });
            // The nested raise starts with both listeners and records 1 and 101. The outer raise
            // began with one listener, so 100 is never recorded.
            event.Raise(1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 101}));
}

TEST_F(EventTest, ListenerOfADestroyedOwnerIsSkippedEvenMidRaise) {
    auto& a = engine::Object::Create("A").Add<Listener>();
    auto& b = engine::Object::Create("B").Add<Listener>();
    Event<int> event;
    // Owned by a and added before b's entry, so b is already destroyed when its turn comes.
    event.Add({&a, [&](int value) {
                   a.Hear(value);
                   engine::Object::DestroyImmediate(b.GetObject());
               }});
    event.Add({&b, &Listener::Hear});
    engine::Ref<Listener> bRef = &b;
    event.Raise(7);
    EXPECT_EQ(a.heard, std::vector<int>{7});
    EXPECT_FALSE(bRef); // b went in the middle of the raise and was not called on
    EXPECT_EQ(event.Count(), 1u);
}

// A program-wide event that is never raised, heard by objects that come and go (a station's units), must not
// keep every listener that ever joined.
TEST_F(EventTest, AnEventNeverRaisedDropsTheListenersOfGoneOwners) {
    Event<int> event;
    // These counters are static and may already include entries of other events, so only the
    // differences are compared.
    const std::size_t entriesBefore = engine::EventStats::Entries();
    const std::size_t liveBefore = engine::EventStats::LiveEntries();
    auto& lasting = engine::Object::Create("Lasting").Add<Listener>();
    event.Add({&lasting, &Listener::Hear});
    for (int round = 0; round < 1000; ++round) {
        auto& passing = engine::Object::Create("Passing").Add<Listener>();
        event.Add({&passing, &Listener::Hear});
        engine::Object::DestroyImmediate(passing.GetObject());
    }
    // Without a raise, some dead entries may still wait to be dropped, hence a bound instead of an
    // exact count. The live count further down must be exact.
    EXPECT_LE(event.Count(), 40u);
    EXPECT_LE(engine::EventStats::Entries() - entriesBefore, 40u);
    EXPECT_EQ(engine::EventStats::LiveEntries() - liveBefore, 1u) << "only the lasting listener can still be called";
    event.Raise(3);
    EXPECT_EQ(lasting.heard, std::vector<int>{3});
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, CallbacksCompareByOwnerAndMethod) {
    auto& a = engine::Object::Create("A").Add<Listener>();
    auto& b = engine::Object::Create("B").Add<Listener>();
    // Both sides are built separately, so equality rests on owner and method alone. Remove depends
    // on this, as it is handed a fresh callback. The extra parentheses keep the macro from
    // splitting its argument at the commas inside the braces.
    EXPECT_TRUE((Callback<int>{&a, &Listener::Hear} == Callback<int>{&a, &Listener::Hear}));
    EXPECT_FALSE((Callback<int>{&a, &Listener::Hear} == Callback<int>{&b, &Listener::Hear}));
    Event<int> event;
    event.Add({&a, &Listener::Hear});
    event.Add({&b, &Listener::Hear});
    event.Remove({&a, &Listener::Hear});
    event.Raise(3);
    EXPECT_TRUE(a.heard.empty());
    EXPECT_EQ(b.heard, std::vector<int>{3});
}

TEST_F(EventTest, PlainRaiseStopsAtAFailureAndGuardedRaiseGoesOn) {
    Event<> event;
    event.Add(&First);
    event.Add([] { throw std::runtime_error("broken listener"); });
    event.Add(&Second);
    // The exception leaves Raise before Second is reached, so the log holds one entry.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    engine::Log::ExpectErrors(1);
    event.RaiseGuarded();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(engine::Log::LastError().find("broken listener"), std::string::npos);

    int failures = 0;
    // One of the three listeners throws, so the handler runs once, with that listener's exception.
    event.RaiseEach([&](const std::exception&) { ++failures; });
    EXPECT_EQ(failures, 1);
}

} // namespace
