/*
 * Plays tween sequences in steps of a quarter second and compares the values they set with those
 * worked out by hand, mostly under linear easing. Append and AppendInterval lengthen the timeline,
 * Join puts a part beside the one appended last, and InsertCallback names its own time. The gauge
 * notes callbacks together with their time, which shows order and number of calls. Finished
 * sequences leave the active tweens by themselves unless told to stay.
 */
#include "TweenFixture.h"

namespace {

using namespace engine;
using test::Gauge;
using test::Quarters;
using SequenceTest = test::TweenTest;

// A step of one second to x = 10, a pause, and a step back with a scale joined to it.
tween::SequenceTween& OutAndBack(Transform& transform, Gauge& gauge) {
    auto& sequence = tween::Sequence();
    // The timeline is: out from 0 to 1, pause to 1.5, then back and scaling together to 2.5. The
    // callback added last plays first, at 0.25.
    sequence.Append(tween::MoveX(transform, 10, 1).Ease(Easing::Linear))
        .AppendCallback({&gauge, [&gauge] { gauge.Note("out"); }})
        .AppendInterval(0.5f)
        .AppendCallback({&gauge, [&gauge] { gauge.Note("paused"); }})
        .Append(tween::MoveX(transform, 0, 1).Ease(Easing::Linear))
        .Join(tween::Scale(transform, 3.0f, 1).Ease(Easing::Linear))
        .InsertCallback(0.25f, {&gauge, [&gauge] { gauge.Note("early"); }});
    return sequence;
}

TEST_F(SequenceTest, PartsPlayInTurnAndCallbacksComeInOrder) {
    auto& sequence = OutAndBack(Transform(), *gauge);
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    sequence.OnComplete({gauge, [this] { gauge->Note("done"); }});
    // Checked at 0.5, 1.25, 2.0 and finally 3.0 seconds. At 2.0 the way back is half done, so x is
    // 5 again and the scale is halfway from 1 to 3.
    Quarters(2);
    EXPECT_FLOAT_EQ(Transform().Position().x, 5.0f);
    Quarters(3);
    EXPECT_FLOAT_EQ(Transform().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(Transform().LocalScale().x, 1.0f);
    Quarters(3);
    EXPECT_FLOAT_EQ(Transform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(Transform().LocalScale().x, 2.0f);
    Quarters(4);
    EXPECT_FLOAT_EQ(Transform().Position().x, 0.0f);
    EXPECT_EQ(gauge->heard,
              (std::vector<std::string>{"early@0.250000", "out@1.000000", "paused@1.500000", "done@2.500000"}));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, AFrameThatJumpsALoopsEndStillCallsItsCallbacksOnce) {
    auto& sequence = tween::Sequence();
    sequence.Append(gauge->To(1, 0.3f).Ease(Easing::Linear)).AppendCallback({gauge, [this] { gauge->Note("end"); }});
    sequence.Loops(3, tween::LoopType::Restart);
    // A loop lasts 0.3 seconds. The second step ends at 0.5, past the first loop's end and its
    // callback, and stands 0.2 into the second loop; the time left over is carried on, not lost.
    Quarters(1);
    EXPECT_FLOAT_EQ(gauge->value, 0.25f / 0.3f);
    Quarters(1);
    EXPECT_EQ(gauge->heard.size(), 1u);
    EXPECT_FLOAT_EQ(gauge->value, 0.2f / 0.3f);
    // At 1.5 seconds all three loops, 0.9 in total, are over: one call for each, and the value
    // rests at its end.
    Quarters(4);
    EXPECT_EQ(gauge->heard.size(), 3u);
    EXPECT_EQ(gauge->value, 1.0f);
}

TEST_F(SequenceTest, YoyoPlaysThePartsBackward) {
    auto& sequence = tween::Sequence();
    sequence.Append(tween::MoveX(Transform(), 4, 1).Ease(Easing::Linear))
        .Append(tween::MoveY(Transform(), 8, 1).Ease(Easing::Linear));
    sequence.Loops(2, tween::LoopType::Yoyo);
    // Forward takes 2 seconds. At 1.5 y is half done; at 2.5 the way back passes the same place;
    // at 3.25 it stands at 0.75 of the timeline, where x is 3 and y is back at 0.
    Quarters(6);
    EXPECT_EQ(Transform().Position(), Vec3(4, 4, 0));
    Quarters(4);
    EXPECT_EQ(Transform().Position(), Vec3(4, 4, 0));
    Quarters(3);
    EXPECT_EQ(Transform().Position(), Vec3(3, 0, 0));
    Quarters(4);
    EXPECT_EQ(Transform().Position(), Vec3(0, 0, 0));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, PartsReadTheirStartWhenTheTimelineReachesThem) {
    auto& sequence = tween::Sequence();
    sequence.AppendInterval(1).Append(tween::MoveX(Transform(), 10, 1).Ease(Easing::Linear));
    Quarters(2);
    // Moved during the interval, before the part begins. It then runs from 6 to 10 and is at 8
    // halfway; a start read when the part was appended would give 5.
    Transform().SetPosition({6, 0, 0});
    Quarters(4);
    EXPECT_FLOAT_EQ(Transform().Position().x, 8.0f);
}

TEST_F(SequenceTest, KilledWithItsPartsAndFromItsOwnCallback) {
    auto& sequence = tween::Sequence();
    // Held as a Ref to see that the part dies with the sequence that took it in.
    Ref<tween::Tween> part = &gauge->To(1, 1);
    sequence.Append(*part).AppendCallback({gauge, [this] { gauge->Note("never"); }});
    Quarters(1);
    sequence.Kill();
    Quarters(1);
    EXPECT_FALSE(part);

    auto& quitting = tween::Sequence();
    // This callback stands at the very start, so the sequence is killed from inside its own
    // update, and neither the tween nor the callback behind it may run any more.
    quitting.AppendCallback({gauge, [&quitting] { quitting.Kill(); }})
        .Append(gauge->To(5, 1))
        .AppendCallback({gauge, [this] { gauge->Note("never"); }});
    Quarters(8);
    EXPECT_TRUE(gauge->heard.empty());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartPutsEveryPartBack) {
    auto& sequence = tween::Sequence();
    sequence.Append(tween::MoveX(Transform(), 2, 1)).Append(tween::MoveZ(Transform(), 3, 1));
    // Without KeepWhenComplete the sequence would be gone after its end, and there would be
    // nothing left to restart.
    sequence.AppendCallback({gauge, [this] { gauge->Note("end"); }}).KeepWhenComplete();
    Quarters(9);
    EXPECT_EQ(Transform().Position(), Vec3(2, 0, 3));
    sequence.Restart();
    // Restart puts both axes back at once, before another frame runs.
    EXPECT_EQ(Transform().Position(), Vec3(0, 0, 0));
    Quarters(9);
    EXPECT_EQ(Transform().Position(), Vec3(2, 0, 3));
    EXPECT_EQ(gauge->heard.size(), 2u);
}

TEST_F(SequenceTest, SequencesNestAndLoopAsParts) {
    auto& inner = tween::Sequence();
    inner.Append(tween::MoveX(Transform(), 1, 0.5f).Ease(Easing::Linear)).AppendCallback({gauge, [this] {
                                                                                              gauge->Note("inner");
                                                                                          }});
    inner.Loops(2, tween::LoopType::Restart);
    auto& outer = tween::Sequence();
    // The inner sequence counts with its loops, 2 times 0.5, and the delay of the second part
    // counts too: 1 + 0.5 + 1 = 2.5.
    outer.Append(inner).Append(tween::MoveY(Transform(), 2, 1).Ease(Easing::Linear).Delay(0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    // At 0.75 the inner sequence is halfway through its second loop. At 1.5 the delay has just run
    // out, so y has not moved yet.
    Quarters(3);
    EXPECT_FLOAT_EQ(Transform().Position().x, 0.5f);
    Quarters(3);
    EXPECT_EQ(Transform().Position(), Vec3(1, 0, 0));
    Quarters(4);
    EXPECT_EQ(Transform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(gauge->heard, (std::vector<std::string>{"inner@0.500000", "inner@1.000000"}));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, ATweenGoesInOneSequenceOnly) {
    auto& part = gauge->To(1, 1);
    auto& first = tween::Sequence().Append(part);
    EXPECT_THROW(tween::Sequence().Append(part), std::logic_error);
    // Appending a sequence to itself is refused in the same way, as its timeline would then
    // contain itself.
    EXPECT_THROW(first.Append(first), std::logic_error);
}

} // namespace
