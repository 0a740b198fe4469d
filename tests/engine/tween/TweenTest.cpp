/*
 * Runs tweens frame by frame and compares the values they write and the callbacks they fire with
 * numbers worked out by hand. A typical test starts a tween on the fixture's Gauge or Transform,
 * advances time with Quarters, then reads the value and the journal in heard. Values change when
 * frames run and not when a tween is made, so the number of frames between two checks decides what
 * each check expects. Several tests finish by requiring ActiveCount to be zero, which shows that
 * ended and killed tweens are really let go.
 */
#include "TweenFixture.h"

namespace {

using namespace engine;
using test::Gauge;
using test::Quarters;
using test::TweenTest;

TEST(EaseTest, EndsAreExactAndShapesAreTheNamedOnes) {
    // Walks the enumerators from 0 up to InOutBounce, so an easing declared after that one would
    // escape these checks. Times outside 0..1 must clamp to the exact end values.
    for (int i = 0; i <= static_cast<int>(Easing::InOutBounce); ++i) {
        const auto easing = static_cast<Easing>(i);
        EXPECT_EQ(Ease(easing, 0.0f), 0.0f) << i;
        EXPECT_EQ(Ease(easing, 1.0f), 1.0f) << i;
        EXPECT_EQ(Ease(easing, -3.0f), 0.0f) << i;
        EXPECT_EQ(Ease(easing, 7.0f), 1.0f) << i;
    }
    struct Case {
        Easing easing;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Easing::Linear, 0.3f, 0.3f},        {Easing::InQuad, 0.5f, 0.25f},       {Easing::OutQuad, 0.5f, 0.75f},
        {Easing::InOutQuad, 0.25f, 0.125f},  {Easing::InCubic, 0.5f, 0.125f},     {Easing::OutCubic, 0.5f, 0.875f},
        {Easing::InQuart, 0.5f, 0.0625f},    {Easing::OutQuint, 0.5f, 0.96875f},  {Easing::InSine, 0.5f, 0.29289f},
        {Easing::InOutSine, 0.5f, 0.5f},     {Easing::InExpo, 0.5f, 0.03125f},    {Easing::OutCirc, 0.5f, 0.86603f},
        {Easing::OutBounce, 0.5f, 0.71875f}, {Easing::InBack, 0.5f, -0.0876975f}, {Easing::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Ease(c.easing, c.t), c.expected, 1e-4f) << static_cast<int>(c.easing);
    float lowest = 1, highest = 0;
    // The elastic curves have to leave the 0..1 range between their ends, so they are sampled
    // along the way instead of being checked at one point.
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min(lowest, Ease(Easing::InElastic, t));
        highest = std::max(highest, Ease(Easing::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.01f);
    EXPECT_GT(highest, 1.01f);
}

TEST_F(TweenTest, LoopTypesAtChosenTimes) {
    struct Case {
        tween::LoopType type;
        int quarters;
        float expected;
    };
    // Three loops of one second from 0 to 1, linear.
    const Case cases[] = {
        {tween::LoopType::Restart, 2, 0.5f},      {tween::LoopType::Restart, 5, 0.25f},
        {tween::LoopType::Restart, 11, 0.75f},    {tween::LoopType::Restart, 14, 1.0f},
        {tween::LoopType::Yoyo, 2, 0.5f},         {tween::LoopType::Yoyo, 5, 0.75f},
        {tween::LoopType::Yoyo, 9, 0.25f},        {tween::LoopType::Yoyo, 14, 1.0f},
        {tween::LoopType::Incremental, 5, 1.25f}, {tween::LoopType::Incremental, 11, 2.75f},
        {tween::LoopType::Incremental, 14, 3.0f},
    };
    // Yoyo after 5 quarters is 0.25 into its second loop, running back from 1, hence 0.75;
    // Incremental at the same time is 1 + 0.25. After 14 quarters the three seconds are over and
    // the final value must hold.
    for (const Case& c : cases) {
        gauge->value = 0;
        gauge->heard.clear();
        gauge->To(1, 1).Ease(Easing::Linear).Loops(3, c.type).OnStep({gauge, &Gauge::Stepped});
        Quarters(c.quarters);
        EXPECT_FLOAT_EQ(gauge->value, c.expected) << static_cast<int>(c.type) << " after " << c.quarters;
        // One step is due per finished loop, the last included: 11 quarters give 2, and 14 give 3
        // because the count stops with the third loop.
        EXPECT_EQ(gauge->heard.size(), std::min<std::size_t>(c.quarters / 4, 3)) << static_cast<int>(c.type);
        // The cases share one gauge, so the tween is ended and given a frame to go before the next
        // case resets the value.
        tween::Kill(*gauge);
        Quarters(1);
    }
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessLoopsStaySmoothAfterADayAndMore) {
    tween::Sequence().Append(gauge->To(1, 0.5f).Ease(Easing::Linear)).Loops(-1, tween::LoopType::Yoyo);
    Ref<tween::Tween> alone = &tween::MoveX(Transform(), 1, 0.5f).Ease(Easing::Linear).Loops(-1, tween::LoopType::Yoyo);
    alone->OnStep({gauge, &Gauge::Stepped});
    // Forty hours in long frames, each a whole number of loop pairs; then frames as the game has them.
    Time::SetMaxDelta(10);
    // 14,400 frames of ten seconds make 144,000 seconds. One out-and-back pair lasts a second, so
    // each frame covers ten pairs and the phase comes back to where it was.
    test::Frames(40 * 360, 10);
    gauge->heard.clear();
    int even = 0;
    for (int frame = 0; frame < 61; ++frame) {
        const float before = gauge->value;
        test::Frames(1, 1.0f / 60);
        // Frames where the yoyo turns move less; every other one moves by a frame's worth.
        even += std::abs(std::abs(gauge->value - before) - 2.0f / 60) < 1e-4f;
    }
    // The value travels 1 in half a second, which is 2/60 per frame. Of the 61 frames, four may
    // fall short of that at the turns.
    EXPECT_GE(even, 57);
    // With 144,000 seconds behind it, the tween passes only if its elapsed time is folded back
    // instead of growing, since a large float would lose the small frame steps.
    EXPECT_LT(alone->Elapsed(), 1000.0f);
    // The 61st frame carries the run just past one second, so two half-second loops have ended
    // despite rounding.
    EXPECT_EQ(gauge->heard.size(), 2u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCallbacksComeInOrder) {
    gauge->To(4, 1).OnUpdate({gauge, &Gauge::Updated}).OnComplete({gauge, &Gauge::Completed});
    Quarters(2);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 = 3.
    EXPECT_FLOAT_EQ(gauge->value, 3.0f);
    Quarters(4);
    EXPECT_FLOAT_EQ(gauge->value, 4.0f);
    // Six quarters have run, yet four updates are expected: the one that reaches the end comes
    // before complete, and nothing follows it.
    EXPECT_EQ(gauge->heard, (std::vector<std::string>{"update", "update", "update", "update", "complete"}));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    Transform().SetPosition({0, 0, 0});
    tween::MoveX(Transform(), 10, 1).Delay(1).Ease(Easing::Linear);
    Quarters(2);
    // Moved during the delay, so the tween must start from 4 and not from 0. Half a second after
    // the delay x is 4 + (10 - 4) * 0.5 = 7, and y is left alone.
    Transform().SetPosition({4, 2, 0});
    Quarters(4);
    EXPECT_FLOAT_EQ(Transform().Position().x, 7.0f);
    EXPECT_FLOAT_EQ(Transform().Position().y, 2.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextUpdateWithItsCallbacks) {
    gauge->To(5, 0).OnComplete({gauge, &Gauge::Completed});
    EXPECT_EQ(gauge->value, 0.0f);
    test::Frames(1);
    EXPECT_EQ(gauge->value, 5.0f);
    EXPECT_EQ(gauge->heard, std::vector<std::string>{"complete"});

    gauge->To(9, 0).Delay(0.5f);
    Quarters(1);
    EXPECT_EQ(gauge->value, 5.0f);
    // The delay runs out exactly here, and the zero duration must finish within the same frame.
    Quarters(1);
    EXPECT_EQ(gauge->value, 9.0f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTimeStands) {
    Time::SetScale(0);
    auto& other = Object::Create("other").Add<Gauge>();
    gauge->To(1, 1).Ease(Easing::Linear).SetRealTime();
    other.To(1, 1).Ease(Easing::Linear);
    Quarters(2);
    EXPECT_FLOAT_EQ(gauge->value, 0.5f);
    EXPECT_EQ(other.value, 0.0f);
    Time::SetScale(1);
}

TEST_F(TweenTest, PauseHoldsAndRestartReplaysAKeptTween) {
    Ref<tween::Tween> held = &gauge->To(1, 1).Ease(Easing::Linear).KeepWhenComplete();
    Quarters(1);
    held->Pause();
    Quarters(4);
    EXPECT_FLOAT_EQ(gauge->value, 0.25f);
    held->Play();
    Quarters(4);
    EXPECT_FLOAT_EQ(gauge->value, 1.0f);
    // KeepWhenComplete is what lets the reference outlive completion. Without a live tween, the
    // Restart below would have nothing to replay.
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsComplete());

    held->Restart();
    EXPECT_EQ(gauge->value, 0.0f);
    Quarters(2);
    EXPECT_FLOAT_EQ(gauge->value, 0.5f);
    held->Kill();
    Quarters(1);
    EXPECT_FALSE(held);
}

TEST_F(TweenTest, KillByTargetOrObjectEndsOnlyThoseWithoutCompleting) {
    auto& other = Object::Create("other").Add<Gauge>();
    gauge->To(1, 1).OnComplete({gauge, &Gauge::Completed});
    tween::Scale(Transform(), 2.0f, 1);
    other.To(1, 1);
    Quarters(1);
    EXPECT_TRUE(tween::IsTweening(*object));
    // The two are the gauge's tween and the transform's, both being parts of this object; the
    // tween on the other object must run on to 1.
    EXPECT_EQ(tween::Kill(*object), 2);
    EXPECT_FALSE(tween::IsTweening(*gauge));
    const float stopped = gauge->value;
    Quarters(4);
    EXPECT_EQ(gauge->value, stopped);
    EXPECT_TRUE(gauge->heard.empty());
    EXPECT_EQ(other.value, 1.0f);

    gauge->To(3, 1).OnComplete({gauge, &Gauge::Completed});
    // The second argument asks for completion: the value jumps to its end and the callback fires
    // at once, with no frame in between.
    EXPECT_EQ(tween::Kill(*gauge, true), 1);
    EXPECT_EQ(gauge->value, 3.0f);
    EXPECT_EQ(gauge->heard, std::vector<std::string>{"complete"});
}

// Kills itself from its own callbacks, at each of the places a callback is called.
class Quitter final : public Component {
public:
    int updates = 0;
    bool completed = false;
    void QuitOnSecondUpdate() {
        if (++updates == 2) tween::Kill(*this);
    }
    void QuitOnStep() { tween::Kill(*this); }
    void Complete() { completed = true; }
    tween::Tween& Run() {
        // The getter and setter do nothing, as these tests look at the callbacks alone.
        return tween::To<float>(*this, [] { return 0.0f; }, [](float) {}, 1, 1).OnComplete({this, &Quitter::Complete});
    }
};

TEST_F(TweenTest, KillingFromItsOwnCallbackIsSafe) {
    auto& quitter = object->Add<Quitter>();
    quitter.Run().OnUpdate({&quitter, &Quitter::QuitOnSecondUpdate});
    Quarters(8);
    EXPECT_EQ(quitter.updates, 2);
    EXPECT_FALSE(quitter.completed);

    quitter.Run().Loops(3).OnStep({&quitter, &Quitter::QuitOnStep});
    // Three loops would fill these 12 quarters, but the kill at the first step must also cancel
    // the completion.
    Quarters(12);
    EXPECT_FALSE(quitter.completed);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// Interface elements keep their state in plain fields, as the widgets do.
class Shape : public Component {
public:
    Color color{1, 0.5f, 0.25f, 1};
};

class Panel final : public Shape {
public:
    float fill = 0;
    Vec2 offset{0};
};

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    gauge->To(1, 1).OnComplete({gauge, &Gauge::Completed});
    tween::Move(Transform(), {5, 0, 0}, 1);
    tween::Sequence().Append(tween::Scale(Transform(), 3.0f, 1)).AppendCallback(Unowned([] { FAIL(); }));
    // Finishes in the first quarter and is kept, so it stays until its target is destroyed. The
    // paused tween below likewise never reaches an end of its own.
    tween::Field(object->Add<Panel>(), &Panel::fill, 1, 0.25f).KeepWhenComplete();
    tween::Scale(Transform(), 0.5f, 1).Pause();
    Quarters(1);
    Object::Destroy(*object);
    Quarters(8);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AFailingSetterEndsItsTweenWithOneError) {
    int calls = 0;
    tween::To<float>(
        *gauge, [] { return 0.0f; },
        [&calls](float) {
            ++calls;
            throw std::runtime_error("broken setter");
        },
        1, 1);
    // Must be announced before the frames run, as the error is raised inside an update.
    Log::ExpectErrors(1);
    Quarters(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweensHandTheirValueToTheOwner) {
    std::vector<Vec2> seen;
    tween::Value<Vec2>({0, 0}, {4, 8}, 1, {gauge, [&seen](Vec2 v) { seen.push_back(v); }}).Ease(Easing::Linear);
    Quarters(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], Vec2(2, 4));
    Object::DestroyImmediate(*object);
    Quarters(4);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TweenTest, FieldsOfElementsTweenInPlace) {
    auto& panel = object->Add<Panel>();
    tween::Alpha(panel, &Shape::color, 0, 0.5f).Ease(Easing::Linear);
    tween::Field(panel, &Panel::fill, 1, 1).Ease(Easing::Linear);
    tween::Field(panel, &Panel::offset, {10, -20}, 1).Ease(Easing::Linear);
    Quarters(1);
    // Changed between two frames of the alpha tween. The red must still be 0 afterwards, so the
    // tween may write alpha alone and not a colour remembered from its start.
    panel.color.r = 0;
    Quarters(1);
    EXPECT_EQ(panel.color, (Color{0, 0.5f, 0.25f, 0}));
    EXPECT_EQ(panel.fill, 0.5f);
    EXPECT_EQ(panel.offset, Vec2(5, -10));
    EXPECT_TRUE(tween::IsTweening(panel));
}

} // namespace
