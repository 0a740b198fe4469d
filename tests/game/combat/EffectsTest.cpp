/*
 * Checks the life of effects that last: when they tick, how repeated applications combine, and
 * what ends them. Data and Slow build the effects, Source names the caster behind them, and
 * Seconds moves game time in small frames. A receiver holds the running effects, while
 * EffectsManager lists them by source id so that a whole source can be removed at once. Many tests
 * therefore check both places, and the speed stat as well, because an effect that ends has to
 * leave all three. Several tests end effects by less usual ways, such as a death inside a tick, a
 * destroyed receiver or dropped delayed calls.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "CombatFixture.h"
#include "engine/base/Log.h"
#include "game/combat/effects/EffectHandlers.h"
#include "game/combat/spells/SpellData.h"

namespace {

using game::EffectData;
using game::EffectType;
using game::StackingType;

constexpr int kHealth = 1;
constexpr int kSpeed = game::CharacteristicIds::MovementSpeed;
constexpr int kUnit = 5000;
constexpr int kCaster = 5001;

// Power is ignored so that Value is exactly what a tick deals. A duration of -1 makes an effect
// without an end, which stays until something removes it.
EffectData Data(EffectType type, float value, float duration, StackingType stacking = StackingType::UpdateAllEffect,
                int maxStack = 0) {
    EffectData data;
    data.Type = type;
    data.Value = value;
    data.Duration = duration;
    data.StackingType = stacking;
    data.MaxStackCount = maxStack;
    data.IgnorePower = true;
    return data;
}

// The speed change sits in an attached boost list owned by the effect, and Value stays 0. A
// negative percent slows: -0.5 turns speed 10 into 5.
EffectData Slow(float percent, float duration) {
    EffectData data = Data(EffectType::CharacteristicChange, 0, duration);
    auto boosts = std::make_unique<game::CharacteristicBoostList>();
    boosts->Boosts = {{kSpeed, 0, percent}};
    data.AdditionalComponents.emplace_back(std::move(boosts));
    return data;
}

class EffectsTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Entity(kUnit, {{kHealth, 100, 0}, {kSpeed, 10, 0}});
        Entity(kCaster, {{kHealth, 100, 0}});
        target = CombatTest::Make(kUnit);
        caster = CombatTest::Make(kCaster, game::HealthType::Ally, "Caster");
    }

    // Reads the current `caster`, so a test that replaces it gets sources by the new one from then
    // on.
    game::SourceData Source(const std::string& id) const { return game::SourceData(id, caster.health); }

    /// Seconds of game time in frames of 0.1 s.
    static void Seconds(float seconds) { test::Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    test::Fighter target;
    test::Fighter caster;
};

TEST_F(EffectsTest, AnEffectTicksAtOnceThenEverySecondAndEndsOnTime) {
    struct Case {
        const char* what;
        bool skipFirst;
        float lostAtOnce;
        float lostAfterOneAndAHalf;
    };
    // Over 1.5 seconds one timed tick falls due, at the first second. The plain poison has
    // therefore dealt 2 + 2 = 4, and the one that skips its first tick 0 + 2 = 2.
    const Case cases[] = {{"ticks on application", false, 2, 4}, {"skips the first tick", true, 0, 2}};
    for (const Case& c : cases) {
        target.health->RestoreHealth();
        EffectData poison = Data(EffectType::Damage, 2, 5);
        poison.SkipTickOnAply = c.skipFirst;
        // The case text doubles as the source id, which keeps the two cases apart in the manager's
        // list.
        target.receiver->AddEffects({poison}, Source(c.what), false);
        EXPECT_EQ(100 - target.health->CurrentHealth(), c.lostAtOnce) << c.what;
        Seconds(1.5f);
        EXPECT_EQ(100 - target.health->CurrentHealth(), c.lostAfterOneAndAHalf) << c.what;
        // Brings the total to 5.5 seconds, past the 5 second duration by a margin for frames that
        // land slightly late.
        Seconds(4);
        EXPECT_TRUE(target.receiver->GetAllEffects().empty()) << c.what << ": ended after 5 s";
        const float lost = 100 - target.health->CurrentHealth();
        Seconds(2);
        EXPECT_EQ(100 - target.health->CurrentHealth(), lost) << c.what << ": nothing ticks after the end";
        EXPECT_EQ(game::EffectsManager::ListedCount(c.what), 0);
    }
}

TEST_F(EffectsTest, RepeatedApplicationsStackByTheirStackingType) {
    struct Case {
        const char* what;
        StackingType stacking;
        std::vector<float> values;
        std::vector<int> counts;
    };
    // With AddValue the value grows by 3 up to three stacks. The fourth application finds the
    // stack full: the value falls back to a single 3, while the count stays at 3. UpdateValue sets
    // the value anew and never counts past 1.
    const Case cases[] = {
        {"add value up to three, then start over", StackingType::AddValue, {3, 6, 9, 3}, {1, 2, 3, 3}},
        {"replace", StackingType::UpdateValue, {3, 3, 3, 3}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        target.health->RestoreHealth();
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            target.receiver->AddEffects({Data(EffectType::Damage, 3, 10, c.stacking, 3)}, Source(c.what), false);
            game::Effect* effect = target.receiver->FindEffect(c.what, 0);
            ASSERT_NE(effect, nullptr) << c.what;
            EXPECT_EQ(effect->Data.Value, c.values[i]) << c.what << " #" << i;
            EXPECT_EQ(effect->StackingCount(), c.counts[i]) << c.what << " #" << i;
        }
        EXPECT_EQ(target.receiver->GetAllEffects().size(), 1u) << c.what << ": one effect for the source";
        // Ends the finished case's effect, so that the next one starts with an empty receiver.
        target.receiver->RemoveEffects(c.what);
    }
    // No time passes in this test, so the 12 lost in the last case come from the four applications
    // alone.
    EXPECT_EQ(100 - target.health->CurrentHealth(), 4 * 3.0f) << "every application of the replace case ticks at once";
}

TEST_F(EffectsTest, AddDurationExtendsTheTimeLeftFromThatMoment) {
    // Damage 0 keeps the target alive and unchanged, as just the timing matters here.
    target.receiver->AddEffects({Data(EffectType::Damage, 0, 5, StackingType::AddDuration, 5)}, Source("burn"), false);
    Seconds(2.5f); // two ticks, each a frame past its second
    game::Effect* burn = target.receiver->FindEffect("burn", 0);
    ASSERT_NE(burn, nullptr);
    // Time left goes down by whole ticks: after 2.5 seconds two have passed, so 5 - 2 = 3 remain.
    EXPECT_EQ(burn->LeftTime(), 3);
    // The new 5 seconds go on top of the 3 left, not of the original 5, giving 8. The running
    // effect itself is extended, so `burn` still points to it afterwards.
    target.receiver->AddEffects({Data(EffectType::Damage, 0, 5, StackingType::AddDuration, 5)}, Source("burn"), false);
    EXPECT_EQ(burn->LeftTime(), 8);
    Seconds(7.5f);
    EXPECT_NE(target.receiver->FindEffect("burn", 0), nullptr);
    Seconds(1);
    EXPECT_EQ(target.receiver->FindEffect("burn", 0), nullptr);
}

TEST_F(EffectsTest, BoostsOfAnEffectStackAndLeaveWithItWhateverEndsIt) {
    struct Case {
        const char* what;
        void (*end)(test::Fighter& target, test::Fighter& caster);
    };
    const Case cases[] = {
        {"its time runs out", [](test::Fighter&, test::Fighter&) { Seconds(6); }},
        {"its source is removed", [](test::Fighter&, test::Fighter&) { game::EffectsManager::RemoveEffects("frost"); }},
        {"its author dies", [](test::Fighter&, test::Fighter& c) { game::EffectsManager::OnDeathCaster(*c.health); }},
        {"its author is destroyed and the time runs out",
         [](test::Fighter&, test::Fighter& c) {
             engine::Object::Destroy(*c.object);
             Seconds(6);
         }},
        {"its holder dies", [](test::Fighter& t, test::Fighter&) { t.health->ChangeHealth(-1000, nullptr); }},
    };
    // One case destroys the caster, so the object is watched through a Ref and a new caster is
    // made before the next case. The plain pointers in `caster` must not be used once their object
    // is gone.
    engine::Ref<engine::Object> casterObject = caster.object;
    for (const Case& c : cases) {
        target = CombatTest::Make(kUnit);
        if (!casterObject || casterObject->IsDestroying()) {
            caster = CombatTest::Make(kCaster, game::HealthType::Ally);
            casterObject = caster.object;
        }
        // Three applications with the default stacking leave a single -0.1, a factor of 0.9.
        for (int i = 0; i < 3; ++i) target.receiver->AddEffects({Slow(-0.1f, 5)}, Source("frost"), false);
        game::EffectData stacked = Slow(-0.1f, 5);
        stacked.StackingType = StackingType::AddValue;
        stacked.MaxStackCount = 3;
        // Both effects come from the same source but are kept apart by their place in the list.
        // The first renews the -0.1 from above, while the second adds up to -0.3, so speed is 10 *
        // 0.9 * 0.7 = 6.3.
        for (int i = 0; i < 3; ++i) target.receiver->AddEffects({Slow(-0.1f, 5), stacked}, Source("frost"), false);
        EXPECT_FLOAT_EQ(target.stats->GetCharacteristic(kSpeed), 10 * 0.9f * 0.7f) << c.what;
        c.end(target, caster);
        EXPECT_EQ(target.stats->GetCharacteristic(kSpeed), 10) << c.what;
        EXPECT_TRUE(target.receiver->GetAllEffects().empty()) << c.what;
        EXPECT_EQ(game::EffectsManager::ListedCount("frost"), 0) << c.what;
        engine::Object::Destroy(*target.object);
        // Destroy does not act at once, so this frame lets the target go before the next case
        // makes its own.
        test::Frames(1);
    }
}

TEST_F(EffectsTest, EffectsStillEndAfterAWorldChangeDropsEveryDelayedCall) {
    target.receiver->AddEffects({Slow(-0.5f, 3), Data(EffectType::Damage, 1, 3)}, Source("mire"), false);
    Seconds(1);
    // Drops the pending calls with the effects one second into their three. They must still end,
    // so their end may not hang on a delayed call alone.
    game::DelayCallManager::StopAll();
    Seconds(2.5f);
    EXPECT_TRUE(target.receiver->GetAllEffects().empty());
    EXPECT_EQ(target.stats->GetCharacteristic(kSpeed), 10);
    EXPECT_EQ(game::EffectsManager::ListedCount("mire"), 0);
}

TEST_F(EffectsTest, AnEffectWhoseFirstTickKillsIsNotKept) {
    // Leaves 5 health, so the first tick of 10 kills. The slow after it in the same list must then
    // not be applied either.
    target.health->ChangeHealth(-95, nullptr);
    target.receiver->AddEffects({Data(EffectType::Damage, 10, 5), Slow(-0.5f, 5)}, Source("venom"), false);
    EXPECT_TRUE(target.health->IsDeath());
    EXPECT_TRUE(target.receiver->GetAllEffects().empty());
    EXPECT_EQ(game::EffectsManager::ListedCount("venom"), 0);

    // The pool brings the unit back: nothing of the venom may come with it.
    target.health->SetDeathState(false);
    target.health->RestoreHealth();
    // Long enough for several ticks: a venom that had survived the death would show as health
    // below 100.
    Seconds(3);
    EXPECT_EQ(target.health->CurrentHealth(), 100);
    EXPECT_EQ(target.stats->GetCharacteristic(kSpeed), 10);
}

TEST_F(EffectsTest, UnloadingAReceiverMidEffectLeavesNothingRunning) {
    struct Case {
        const char* what;
        float after;
    };
    // The three moments are before any timed tick, between two ticks, and shortly before the 3
    // second effect would end. The second effect has no end, so nothing but the unloading can stop
    // it.
    const Case cases[] = {{"at once", 0}, {"between ticks", 1.5f}, {"after the end timer was dropped", 2.5f}};
    for (const Case& c : cases) {
        target = CombatTest::Make(kUnit);
        target.receiver->AddEffects({Data(EffectType::Damage, 1, 3), Data(EffectType::Damage, 1, -1)}, Source(c.what),
                                    false);
        Seconds(c.after);
        if (c.after > 2) game::DelayCallManager::StopAll(); // world travel drops every pending call
        engine::Object::Destroy(*target.object);
        test::Frames(1);
        EXPECT_EQ(game::EffectsManager::ListedCount(c.what), 0) << c.what;
        // Time goes on after the receiver is gone, and then the source is removed once more.
        // Neither may reach for the destroyed object, and the check after the loop makes sure no
        // error was logged on the way.
        Seconds(5);
        game::EffectsManager::RemoveEffects(c.what);
    }
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0);
}

TEST_F(EffectsTest, SourcesAreIndependentAndLetEffectsRunOutWhenAsked) {
    target.receiver->AddEffects({Data(EffectType::Damage, 1, -1)}, Source("left"), false);
    target.receiver->AddEffects({Data(EffectType::Damage, 1, -1)}, Source("right"), false);
    EXPECT_EQ(target.receiver->GetAllEffects().size(), 2u) << "another source never stacks";

    // The last argument asks that the effects run out by themselves when their source is removed.
    // An effect with duration -1 never could, so it is refused.
    target.receiver->AddEffects({Data(EffectType::Damage, 1, -1)}, Source("aura"), true);
    EXPECT_EQ(target.receiver->FindEffect("aura", 0), nullptr) << "an open-ended effect that must run out never starts";

    // With an end in sight the effect is accepted and marked. The first removal uses up the mark
    // and the second really removes the effect, well before its 10 seconds are over.
    target.receiver->AddEffects({Data(EffectType::Damage, 0, 10)}, Source("aura"), true);
    game::EffectsManager::RemoveEffects("aura");
    EXPECT_NE(target.receiver->FindEffect("aura", 0), nullptr) << "the first removal only clears the mark";
    game::EffectsManager::RemoveEffects("aura");
    EXPECT_EQ(target.receiver->FindEffect("aura", 0), nullptr);

    game::EffectsManager::RemoveEffects("left");
    EXPECT_EQ(target.receiver->GetAllEffects().size(), 1u);
}

TEST_F(EffectsTest, EffectsSharingAViewShowOneUntilTheLastEnds) {
    core::FreshContentFolder();
    // The view's name is a path below Templates without the extension, so this small template is
    // what "Effects/Glow" finds.
    core::WriteContent("Templates/Effects/Glow.yaml", "name: Glow\n");
    EffectData shortGlow = Data(EffectType::Damage, 0, 2);
    shortGlow.ParticleEffect = "Effects/Glow";
    EffectData longGlow = shortGlow;
    longGlow.Duration = 4;
    target.receiver->AddEffects({shortGlow, longGlow}, Source("glow"), false);
    const auto glows = [this] {
        std::vector<engine::Object*> shown;
        // Hidden children are left out, because the test asks what is shown and not which objects
        // still exist.
        for (engine::Object* child : target.receiver->GetObject().Children())
            if (child->Name() == "Glow" && child->ActiveInHierarchy()) shown.push_back(child);
        return shown.size();
    };
    EXPECT_EQ(glows(), 1u);
    // The 2 second effect is over and the 4 second one still runs. The next step reaches 5
    // seconds, past both.
    Seconds(3);
    EXPECT_EQ(glows(), 1u) << "the second effect still uses it";
    Seconds(2);
    EXPECT_EQ(glows(), 0u);
}

TEST_F(EffectsTest, ADeathInsideATickMayDestroyTheUnitAndCastAgainAtOnce) {
    // The listener below copies this struct of pointers. They stay good because Other is not the
    // unit that gets destroyed.
    test::Fighter other = CombatTest::Make(kUnit, game::HealthType::Enemy, "Other");
    // What a summon's or a spawner's death listener does: the unit goes at once, and its death sets off a cast.
    target.health->OnDeath.Add(engine::Unowned([other](game::Health& dead) {
        // Removes the unit while its receiver is still working through the list of effects, so the
        // receiver has to notice the death before it goes on.
        engine::Object::DestroyImmediate(dead.GetObject());
        other.receiver->AddEffects({Data(EffectType::Damage, 50, 3), Slow(-0.5f, 3)},
                                   game::SourceData("blast", nullptr), false);
    }));
    // Leaves 3 health: the first effect deals 0 and is kept, the second deals 4 and kills, and the
    // slow is never reached.
    target.health->ChangeHealth(-97, nullptr);
    target.receiver->AddEffects({Data(EffectType::Damage, 0, 5), Data(EffectType::Damage, 4, 5), Slow(-0.5f, 5)},
                                Source("rot"), false);
    // Still readable in this frame although destroyed: the death cleared the effect kept before the fatal one, and
    // nothing after it was applied.
    EXPECT_TRUE(target.health->IsDeath());
    EXPECT_TRUE(target.receiver->GetAllEffects().empty());
    EXPECT_EQ(game::EffectsManager::ListedCount("rot"), 0);
    // The cast made inside the death took hold at once, with its first tick of 50.
    EXPECT_EQ(other.health->CurrentHealth(), 50);
    Seconds(3);
    EXPECT_EQ(other.stats->GetCharacteristic(kSpeed), 10) << "the blast's slow ran out";
    EXPECT_TRUE(other.receiver->GetAllEffects().empty());
}

TEST_F(EffectsTest, SummonsNeedAnAuthorAndAreDismissedWithTheirEffect) {
    int summoned = 0;
    int dismissed = 0;
    // The events belong to the class and not to one effect, so they outlast this test, while the
    // listeners refer to its local counters. That is why they are added with an owner.
    game::SummonEffect::OnSummon.Add({Listeners(), [&summoned](game::Effect&) { ++summoned; }});
    game::SummonEffect::OnDismiss.Add({Listeners(), [&dismissed](game::Effect&) { ++dismissed; }});
    const EffectData call = Data(EffectType::Summon, 2, 4);
    caster.receiver->AddEffects({call}, game::SourceData("lost", nullptr), false);
    caster.receiver->AddEffects({call}, Source("call"), false);
    caster.receiver->AddEffects({call}, Source("call"), false);
    // The call without an author summons nothing. Of the other two, the second dismisses the first
    // one's summons before its own appear, and the last are dismissed when the 4 seconds are over.
    EXPECT_EQ(summoned, 2) << "none without an author; a second call replaces the first";
    EXPECT_EQ(dismissed, 1);
    Seconds(5);
    EXPECT_EQ(dismissed, 2);
}

TEST_F(EffectsTest, EffectsWithoutAHandlerAreReported) {
    // Has to come before the effect is added, because the error is logged during AddEffects and
    // would otherwise count as unexpected.
    engine::Log::ExpectErrors(1);
    target.receiver->AddEffects({Data(EffectType::CastSpell, 1, 5)}, Source("odd"), false);
    EXPECT_TRUE(target.receiver->GetAllEffects().empty());
}

} // namespace
