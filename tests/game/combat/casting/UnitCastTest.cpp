// A unit's animated casts: the unit stands and holds its own blows while one runs, and losing its fight drops it.
#include <gtest/gtest.h>

#include "../../units/UnitsFixture.h"
#include "CastingFixture.h"
#include "game/units/movement/TransformMove.h"

namespace {

using game::BattleUnitState;

// The id SetUp registers the slam under and Cast starts.
constexpr int kSlam = 5450;

class UnitCastTest : public test::CastingTest {
protected:
    /// A brute whose caster knows its unit and its mover, walking after a post 20 m away.
    void SetUp() override {
        CastingTest::SetUp();
        game::SpellData slam = Damage(game::SpellAttackType::None, 0);
        slam.SpellViewData.AnimationName = "Slam";
        // This flag is what the first test relies on: the cast, not the test, must bring the
        // walking unit to a halt.
        slam.NeedStopToUse = true;
        Spell(kSlam, slam);
        brute.fighter = Target({0, 0, 0}, game::HealthType::Enemy, "Brute");
        // The unit and its mover go on the body before the child with the caster is made under it,
        // so both are already there when the caster starts to run. The caster sits one object
        // below the unit, not beside it.
        unit = &brute.fighter.object->Add<test::RecordingUnit>();
        move = &brute.fighter.object->Add<game::TransformMove>();
        engine::Object& child = engine::Object::Create("Caster", brute.fighter.object);
        brute.caster = &child.Add<game::SpellCaster>();
        brute.caster->OnCastSpell.Add(engine::Unowned([this](int) { ++casts; }));
        unit->OnActionAnimationState.Add(engine::Unowned([this](bool on) { heard.push_back(on); }));
        post = &engine::Object::Create("Post").GetTransform();
        post->SetPosition({0, 0, 20});
        unit->SetState(BattleUnitState::Battle);
        test::Frames(1);
    }

    // Starts the slam with its animation. The spell itself is not cast yet: `casts` stays 0 until
    // a Hit event reaches the caster.
    bool Cast() { return brute.caster->StartCastSpellWithAnimation(kSlam, Source(brute), nullptr, false, true, false); }

    test::Caster brute;
    test::RecordingUnit* unit = nullptr;
    game::TransformMove* move = nullptr;
    engine::Transform* post = nullptr;
    int casts = 0;
    std::vector<bool> heard;
};

TEST_F(UnitCastTest, ACastStopsTheUnitAndHoldsItsOwnBlowsUntilItEnds) {
    move->MoveTo(*post, true);
    ASSERT_TRUE(move->IsMoveNow());
    ASSERT_TRUE(Cast());
    EXPECT_FALSE(move->IsMoveNow()) << "a spell that needs the unit to stand stops its mover";
    EXPECT_TRUE(unit->IsActionAnimationNow());
    test::Frames(1);
    // The test plays the animation's part and sends the Hit itself, which moves `casts` from 0 to
    // 1.
    brute.caster->OnAnimationEvent("Hit");
    EXPECT_EQ(casts, 1);
    test::Frames(2);
    EXPECT_EQ(brute.caster->CurrentSpellCast(), nullptr) << "back in Idle, the cast is over";
    EXPECT_FALSE(unit->IsActionAnimationNow());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UnitCastTest, AUnitThatLosesItsFightDropsItsCastUnpaid) {
    ASSERT_TRUE(Cast());
    // No frame runs between this change of state and the checks, so the drop has to happen inside
    // SetState and not on a later update. The unit was put in Battle by SetUp, so this is a real
    // change.
    unit->SetState(BattleUnitState::Idle);
    EXPECT_EQ(brute.caster->CurrentSpellCast(), nullptr);
    EXPECT_FALSE(unit->IsActionAnimationNow());
    brute.caster->OnAnimationEvent("Hit");
    EXPECT_EQ(casts, 0) << "a Hit after the abort casts nothing";
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The abort has already sent its one `false`, so the list holds two entries. A death that
    // reported an end again would make it three.
    brute.fighter.health->ChangeHealth(-1000, nullptr);
    EXPECT_EQ(heard.size(), 2u) << "a death with no cast under way tells the unit nothing";
}

} // namespace
