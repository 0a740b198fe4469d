// A boss's programme: the order it plays its steps in, its limits, and how a cast step ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../combat/casting/CastingFixture.h"
#include "UnitsFixture.h"
#include "engine/base/Random.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/units/movement/TransformMove.h"
#include "game/units/scripted/CastSpellUnitBattleBehaviourAction.h"
#include "game/units/scripted/GoToPositionUnitBattleBehaviourAction.h"
#include "game/units/scripted/UnitBattleBehaviour.h"

namespace {

using game::BattleUnitState;
using game::UnitBattleBehaviourActionAdditionalData;

/// A step that the test ends by hand; it remembers how often it was played and stopped.
class Step final : public game::UnitBattleBehaviourAction {
public:
    int plays = 0;
    int stops = 0;
    /// Behaves like a walk: its stop reports its own failure.
    bool failOnStop = false;
    /// Ends at once with this result instead of waiting for the test.
    int endAtOnce = -1;

    // With endAtOnce at 0 or 1 the result is reported from inside this call, so the behaviour
    // hears the end of a step while it is still starting it. At -1 nothing is reported until the
    // test calls End.
    void DoAction() override {
        ++plays;
        if (endAtOnce >= 0) Complete(endAtOnce == 1);
    }
    void StopAction() override {
        ++stops;
        if (failOnStop) Complete(false);
    }
    void End(bool success) { Complete(success); }
};

// A boss whose definition holds one stat and one spell, with an empty programme. Each test fills
// the programme through Add and then calls Fight, in that order: steps put in after the component
// has started must be given their Initialization by hand.
class UnitBattleBehaviourTest : public test::CastingTest {
protected:
    static constexpr int kBoss = 5300;
    static constexpr int kHealSpell = 5301;

    void SetUp() override {
        CastingTest::SetUp();
        game::EntityData entity;
        entity.Id = kBoss;
        entity.Type = game::EntityType::Enemy;
        auto boosts = std::make_unique<game::CharacteristicBoostList>();
        boosts->Boosts = {{kHealth, 100, 0}};
        entity.Components.emplace_back(std::move(boosts));
        auto spells = std::make_unique<game::SpellsList>();
        spells->Spells = {kHealSpell};
        entity.Components.emplace_back(std::move(spells));
        game::EntitiesDataManager::AddEntity(std::move(entity));

        game::SpellData heal;
        heal.AttackType = game::SpellAttackType::None;
        heal.Target = game::HealthType::Ally;
        game::EffectData effect;
        effect.Type = game::EffectType::Heal;
        effect.Value = 1;
        heal.Effects.push_back(effect);
        Spell(kHealSpell, heal);

        boss = MakeCaster({0, 0, 0});
        // The id ties the object to the definition registered above, which is where the boss's
        // spell list is kept. It is set before the first frame, so before the components start.
        boss.fighter.object->Get<game::IDComponent>()->ID = kBoss;
        unit = &boss.fighter.object->Add<test::RecordingUnit>();
        behaviour = &boss.fighter.object->Add<game::UnitBattleBehaviour>();
    }

    /// Appends a step with these settings and keeps a handle to it.
    Step& Add(UnitBattleBehaviourActionAdditionalData data = {}) {
        auto step = std::make_unique<Step>();
        step->additionalData = data;
        // The reference is taken before the pointer is moved away. It stays good while the list
        // grows, because only the owning pointers move, but it dangles once the test clears the
        // list.
        Step& handle = *step;
        behaviour->actions.emplace_back(std::move(step));
        return handle;
    }

    /// Starts the component, then the fight.
    void Fight() {
        // The component has to have started before the unit enters battle, as the change of state
        // is what plays the first step.
        test::Frames(1);
        unit->SetState(BattleUnitState::Battle);
    }

    test::Caster boss;
    test::RecordingUnit* unit = nullptr;
    game::UnitBattleBehaviour* behaviour = nullptr;
};

// The next step is played inside the report of the one before it, so b has started by the time
// a.End returns. Only the wrap from the last step to the first is put off to the next frame.
TEST_F(UnitBattleBehaviourTest, PlaysInOrderAndWrapsOnTheNextFrame) {
    Step& a = Add();
    Step& b = Add();
    Fight();
    EXPECT_EQ(a.plays, 1);
    a.End(true);
    EXPECT_EQ(b.plays, 1);
    b.End(true);
    EXPECT_EQ(a.plays, 1) << "the step after the end of the list waits a frame";
    test::Frames(1);
    EXPECT_EQ(a.plays, 2);
    EXPECT_TRUE(behaviour->LastActionIsSuccess());
}

// A cycle is over when the last step has ended, whether it succeeded or not: b fails here and a
// still isn't played again. Leaving battle and entering it once more begins a new cycle.
TEST_F(UnitBattleBehaviourTest, OneCycleFallsSilentUntilTheNextFight) {
    behaviour->oneCycle = true;
    Step& a = Add();
    Step& b = Add();
    Fight();
    a.End(true);
    b.End(false);
    test::Frames(3);
    EXPECT_EQ(a.plays, 1);
    EXPECT_TRUE(behaviour->IsWork()) << "silent, not stopped";

    unit->SetState(BattleUnitState::Idle);
    EXPECT_FALSE(behaviour->IsWork());
    EXPECT_EQ(a.stops, 1) << "the step the choice rests on hears the stop";
    unit->SetState(BattleUnitState::Battle);
    EXPECT_EQ(a.plays, 2);
}

TEST_F(UnitBattleBehaviourTest, CompletionLimitHoldsForOneFight) {
    UnitBattleBehaviourActionAdditionalData limited;
    limited.MaxCompleteCount = 2;
    Step& a = Add(limited);
    Step& b = Add();
    Fight();
    // Rounds 0 and 1 end both steps, which uses up a's two completions. The frame of round 1 then
    // passes over a and plays b for the third time, and rounds 2 and 3 add one play each, which
    // makes five.
    for (int round = 0; round < 4; ++round) {
        // From round 2 on a is no longer the step being played, so only b has an end to report.
        if (round < 2) a.End(true);
        b.End(true);
        test::Frames(1);
    }
    EXPECT_EQ(a.plays, 2);
    EXPECT_EQ(b.plays, 5) << "b alone fills the rounds once a is used up";
    EXPECT_EQ(behaviour->CompleteCount(a), 2);

    unit->SetState(BattleUnitState::Idle);
    unit->SetState(BattleUnitState::Battle);
    EXPECT_EQ(a.plays, 3) << "a new fight plays the first step and forgets the counts";
    // The count is of completions, not of plays: a has been started in the new fight but has not
    // ended yet.
    EXPECT_EQ(behaviour->CompleteCount(a), 0);
}

// A walk reports its own failure when it is stopped; the time limit must not report it a second time, or the
// programme would skip a step and play two at once.
TEST_F(UnitBattleBehaviourTest, TimeLimitStopsTheStepAndReportsItOnce) {
    for (bool reportsOnStop : {false, true}) {
        SCOPED_TRACE(reportsOnStop ? "stop reports" : "stop is silent");
        behaviour->actions.clear();
        UnitBattleBehaviourActionAdditionalData timed;
        timed.MaxCompleteTime = 1;
        Step& a = Add(timed);
        a.failOnStop = reportsOnStop;
        Step& b = Add();
        Step& c = Add();
        // On the second pass the component started long ago, so the new steps would never be told
        // their owner and index without this. It is also the call that raises the limit from 1 to
        // 2.
        for (int i = 0; i < int(behaviour->actions.size()); ++i) behaviour->actions[i]->Initialization(*behaviour, i);
        EXPECT_FLOAT_EQ(a.additionalData.MaxCompleteTime, 2) << "clamped to what the 1 s tick can count";
        // Leaving battle closes the fight of the pass before, so that the next change of state
        // begins a new one with step a.
        unit->SetState(BattleUnitState::Idle);
        test::Frames(1);
        unit->SetState(BattleUnitState::Battle);
        // Seventy frames take in the first tick of the limit but not the second; the next seventy
        // take in the second, at which a is stopped.
        test::Frames(70);
        EXPECT_EQ(b.plays, 0) << "one second is not yet the limit";
        test::Frames(70);
        EXPECT_EQ(a.stops, 1);
        EXPECT_EQ(b.plays, 1);
        EXPECT_EQ(c.plays, 0);
        EXPECT_FALSE(behaviour->LastActionIsSuccess());
        // Index 1 is b, which was started by the single report and is still waiting for its end. A
        // second report would have been taken for b's and moved the programme on to c.
        EXPECT_EQ(behaviour->CurrentActionIndex(), 1);
    }
}

// The fight's start plays a once and each of the three frames plays it again, hence four. The
// retry has to wait for a frame: a step that fails inside its own start would otherwise be called
// again without end. Once a succeeds, b follows within the same frame.
TEST_F(UnitBattleBehaviourTest, NecessaryStepIsRetriedEachFrame) {
    UnitBattleBehaviourActionAdditionalData must;
    must.Necessarily = true;
    Step& a = Add(must);
    Step& b = Add();
    a.endAtOnce = 0;
    Fight();
    test::Frames(3);
    EXPECT_EQ(a.plays, 4);
    EXPECT_EQ(b.plays, 0);
    a.endAtOnce = 1;
    test::Frames(1);
    EXPECT_EQ(b.plays, 1);
}

// Step a is left running while b becomes the current step. Its failure then arrives from a step
// that is no longer current, so it must neither end b nor start c.
TEST_F(UnitBattleBehaviourTest, DontWaitCompleteMovesOnAndIgnoresTheLateReport) {
    UnitBattleBehaviourActionAdditionalData noWait;
    noWait.DontWaitComplete = true;
    Step& a = Add(noWait);
    Step& b = Add();
    Step& c = Add();
    Fight();
    EXPECT_EQ(b.plays, 1);
    a.End(false);
    EXPECT_EQ(c.plays, 0);
    EXPECT_EQ(behaviour->CurrentActionIndex(), 1);
}

// With a chance of 0 the draw is never won, and a disabled step isn't considered at all. After a's
// free first play no step is left to choose, and the programme must stay quiet through the frames
// without counting as stopped.
TEST_F(UnitBattleBehaviourTest, NothingEligibleWaitsForTheNextFight) {
    UnitBattleBehaviourActionAdditionalData never;
    never.ChanceDoAction = 0;
    UnitBattleBehaviourActionAdditionalData off;
    off.IsEnabled = false;
    Step& a = Add(never);
    Step& b = Add(never);
    Step& c = Add(off);
    Fight();
    a.End(true);
    test::Frames(3);
    EXPECT_EQ(a.plays, 1) << "the first step of a fight is played without the draw";
    EXPECT_EQ(b.plays + c.plays, 0);
    EXPECT_TRUE(behaviour->IsWork());
}

// The test sets no state here: the death alone has to end the programme, and the step in progress
// must be told to stop exactly once.
TEST_F(UnitBattleBehaviourTest, DeathStopsTheProgramme) {
    Step& a = Add();
    Add();
    Fight();
    boss.fighter.health->Death();
    EXPECT_FALSE(behaviour->IsWork());
    EXPECT_EQ(a.stops, 1);
}

// The real walk: it arrives and takes its flag's heading; one that never arrives is stopped by its limit and
// reported failed once, so exactly one step follows it.
TEST_F(UnitBattleBehaviourTest, WalkArrivesOrTimesOutAndIsReportedOnce) {
    boss.fighter.object->Add<game::TransformMove>();
    engine::Object& flag = engine::Object::Create("Flag");
    flag.GetTransform().SetPosition({6, 0, 0});
    flag.GetTransform().SetEulerAngles({0, 90, 0});
    auto walk = std::make_unique<game::GoToPositionUnitBattleBehaviourAction>();
    walk->positionTransform = &flag.GetTransform();
    walk->transformCanUpdate = true;
    walk->rotateOnComplete = true;
    behaviour->actions.emplace_back(std::move(walk));
    auto away = std::make_unique<game::GoToPositionUnitBattleBehaviourAction>();
    away->position = {200, 0, 0};
    away->additionalData.MaxCompleteTime = 2;
    // The list owns the step from the next line on; this pointer only looks at it, and is good as
    // long as the list keeps the step.
    auto* awayHandle = away.get();
    behaviour->actions.emplace_back(std::move(away));
    Step& after = Add();
    Step& last = Add();

    Fight();
    EXPECT_TRUE(unit->IsActionAnimationNow());
    // Long enough for the first walk to arrive and for the second to run into its limit of 2
    // seconds.
    test::Frames(300);
    EXPECT_LT(engine::FlatDistance(boss.fighter.object->GetTransform().Position(), {6, 0, 0}), 1.5f);
    EXPECT_NEAR(boss.fighter.object->GetTransform().EulerAnglesWorld().y, 90, 0.5f);
    EXPECT_EQ(after.plays, 1);
    // The step `after` is never ended by the test, so `last` could be played only if the stopped
    // walk had been reported twice.
    EXPECT_EQ(last.plays, 0);
    EXPECT_FALSE(awayHandle->IsStarted());
    EXPECT_FALSE(unit->IsActionAnimationNow());
    EXPECT_FALSE(behaviour->LastActionIsSuccess());
}

TEST_F(UnitBattleBehaviourTest, CastStepSucceedsForItsSpellAndFailsForAnother) {
    struct Case {
        int spellId;
        bool random;
        bool success;
    };
    // The first id is in the boss's list, the second is one above it and isn't, and the third
    // leaves the choice to the random pick, which has a single spell to find.
    for (Case c : {Case{kHealSpell, false, true}, Case{kHealSpell + 1, false, false}, Case{0, true, true}}) {
        SCOPED_TRACE(c.spellId);
        behaviour->actions.clear();
        auto cast = std::make_unique<game::CastSpellUnitBattleBehaviourAction>();
        cast->SpellId = c.spellId;
        cast->RandomSpell = c.random;
        behaviour->actions.emplace_back(std::move(cast));
        Step& after = Add();
        // The fight of the case before is still open, since its `after` step never ended. Going
        // idle closes it, so that each case starts with its cast step.
        unit->SetState(BattleUnitState::Idle);
        test::Frames(1);
        for (int i = 0; i < 2; ++i) behaviour->actions[i]->Initialization(*behaviour, i);
        unit->SetState(BattleUnitState::Battle);
        // This holds for the failed cast too: a step that can't cast reports failure and lets the
        // programme go on instead of holding it up.
        EXPECT_EQ(after.plays, 1) << "a spell without animation is cast inside the request";
        EXPECT_EQ(behaviour->LastActionIsSuccess(), c.success);
    }
}

} // namespace
