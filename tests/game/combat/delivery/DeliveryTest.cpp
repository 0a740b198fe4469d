/*
 * Casts spells that reach their targets by projectile, bounce, zone or aura, and checks whom they
 * affect, how often and how they end. Each test registers a spell, places a caster and targets,
 * casts, and lets frames or seconds pass. Results are read from health, from the aura holder's
 * count, or from the pool, where an idle copy means the carrier has finished and gone back. Tests
 * that loop over cases destroy their fighters and run a frame before the next case, so no leftover
 * target can be hit.
 */
#include <gtest/gtest.h>

#include "../casting/CastingFixture.h"
#include "engine/render/WorldText.h"
#include "game/combat/delivery/AuraHolder.h"
#include "game/combat/delivery/Projectile.h"
#include "game/combat/delivery/ProjectileBounce.h"
#include "game/combat/delivery/SpellZone.h"

namespace {

using game::SpellAttackType;

constexpr int kSpell = 5300;

class DeliveryTest : public test::CastingTest {
protected:
    // Counts the copies of a template that rest in the pool. One in flight or in use is not
    // counted, so a result of 1 after a single cast shows that its carrier was returned.
    static int Idle(const char* templateName) { return game::PrefabsManager::Pool().IdleCount(templateName); }
};

TEST_F(DeliveryTest, AHomingProjectileWhoseTargetVanishesGoesBackWithoutAHit) {
    game::SpellData spell = Damage(SpellAttackType::Single, 7);
    spell.AutoTarget = true;
    Spell(kSpell, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 10});
    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    test::Frames(2);
    // A level unload takes the target without a death.
    engine::Object::Destroy(*zombie.object);
    Seconds(1);
    EXPECT_EQ(Idle("Effects/TestBolt"), 1);
}

TEST_F(DeliveryTest, AProjectileFliesOnAndHitsAfterItsCasterIsGone) {
    game::SpellData spell = Damage(SpellAttackType::Single, 7);
    spell.AutoTarget = true;
    Spell(kSpell, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 10});
    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    // Two frames put the bolt in the air before its caster goes. The 7 damage must then come from
    // what the bolt carries, without the caster's object.
    test::Frames(2);
    engine::Object::Destroy(*wizard.fighter.object);
    Seconds(1);
    EXPECT_EQ(Lost(zombie), 7);
    EXPECT_EQ(Idle("Effects/TestBolt"), 1);
}

// Enemies stand in line at 4, 8, 12 and 16 m with an ally at 6 m. With PierceCount 3 the straight
// shot takes 7 from the first three enemies and ends, leaving the one at 16 m whole; the ally it
// passes is neither hurt nor counted, or the third enemy would be spared. The homing shot has the
// same PierceCount and still stops at 4 m.
TEST_F(DeliveryTest, AStraightProjectilePiercesItsCountOfTheAimedSideOnly) {
    struct Case {
        const char* what;
        bool autoTarget;
        float lostByThird;
    };
    const Case cases[] = {{"pierces three and ends on the third", false, 7}, {"homing ends on its first hit", true, 0}};
    for (const Case& c : cases) {
        game::SpellData spell = Damage(SpellAttackType::Single, 7);
        spell.PierceCount = 3;
        spell.AutoTarget = c.autoTarget;
        spell.ProjectileLifeTime = 2;
        // The bool adds 0 or 1, so the two cases use ids 5300 and 5301 and neither overwrites the
        // other's spell.
        Spell(kSpell + c.autoTarget, spell);
        test::Caster wizard = MakeCaster({0, 0, 0});
        test::Fighter first = Target({0, 0, 4});
        test::Fighter ally = Target({0, 0, 6}, game::HealthType::Ally, "Ally");
        test::Fighter second = Target({0, 0, 8});
        test::Fighter third = Target({0, 0, 12});
        test::Fighter fourth = Target({0, 0, 16});
        ASSERT_TRUE(wizard.caster->CastSpell(kSpell + c.autoTarget, Source(wizard), nullptr, true, true, false));
        Seconds(2);
        EXPECT_EQ(Lost(first), 7) << c.what;
        EXPECT_EQ(Lost(ally), 0) << c.what;
        EXPECT_EQ(Lost(second), c.autoTarget ? 0 : 7) << c.what;
        EXPECT_EQ(Lost(third), c.lostByThird) << c.what;
        EXPECT_EQ(Lost(fourth), 0) << c.what;
        for (auto* f : {&wizard.fighter, &first, &ally, &second, &third, &fourth}) engine::Object::Destroy(*f->object);
        test::Frames(1);
    }
}

TEST_F(DeliveryTest, ABounceChainHitsEachTargetOnceAndStops) {
    struct Case {
        int targetsCount;
        float lostSecond;
        int legs;
    };
    // The second target is about 4.24 m from the first (3 m across and 3 m on), within the
    // SecondRadius of 6. A count of 1 ends the chain at the first target. A count of 4 lets it
    // reach the second, where it ends with hits to spare: going back to the first would take 14
    // from it instead of 7.
    for (const Case& c : {Case{1, 0, 1}, Case{4, 7, 2}}) {
        game::SpellData spell = Damage(SpellAttackType::Bounce, 7);
        spell.TargetsCount = c.targetsCount;
        spell.SecondRadius = 6;
        Spell(kSpell + c.targetsCount, spell);
        test::Caster wizard = MakeCaster({0, 0, 0});
        test::Fighter first = Target({0, 0, 5});
        test::Fighter second = Target({3, 0, 8});
        ASSERT_TRUE(wizard.caster->CastSpell(kSpell + c.targetsCount, Source(wizard), nullptr, true, true, false));
        Seconds(2);
        EXPECT_EQ(Lost(first), 7) << c.targetsCount;
        EXPECT_EQ(Lost(second), c.lostSecond) << c.targetsCount;
        EXPECT_EQ(Idle("Effects/TestBouncer"), 1) << "the chain ended and its bouncer went back";
        for (auto* f : {&wizard.fighter, &first, &second}) engine::Object::Destroy(*f->object);
        test::Frames(1);
    }
}

// Time since the cast runs 0.25, 1.55, 2.6 and 4.8 s at the four checks. The zone applies at 1.5,
// 2.5 and 3.5 s, giving losses of 0, 1, 2 and 3. Its 3 s count from activation, not from the cast,
// so it ends at 4.5 s, and the application that would fall due then is not made.
TEST_F(DeliveryTest, AZoneCountsDownAppliesEachPeriodAndRunsOut) {
    game::SpellData spell = Damage(SpellAttackType::Zone, 1);
    spell.SpellZoneData.RadiusOrRange = 2;
    spell.SpellZoneData.ActivationDelay = 1.5f;
    spell.Duration = 3;
    spell.EffectPeriod = 1;
    Spell(kSpell, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 5});
    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    Seconds(0.25f);
    EXPECT_EQ(Lost(zombie), 0) << "waits for its delay";
    Seconds(1.3f);
    EXPECT_EQ(Lost(zombie), 1) << "applied at activation";
    Seconds(1.05f);
    EXPECT_EQ(Lost(zombie), 2);
    Seconds(2.2f);
    EXPECT_EQ(Lost(zombie), 3) << "the zone ended in the frame its 3 s ran out";
    EXPECT_EQ(Idle("Effects/TestZone"), 1);
}

TEST_F(DeliveryTest, AZoneWhoseCasterDiesBeforeItStartsNeverApplies) {
    for (auto activation : {game::ZoneActivationType::Animation, game::ZoneActivationType::Throw}) {
        game::SpellData spell = Damage(SpellAttackType::Zone, 5);
        spell.SpellZoneData.RadiusOrRange = 2;
        spell.SpellZoneData.ActivationType = activation;
        // The animated zone is held back by a delay of 1 s. The thrown one has no delay, so its
        // flight is the one thing that keeps it waiting.
        spell.SpellZoneData.ActivationDelay = activation == game::ZoneActivationType::Throw ? 0 : 1;
        // A slow throw over 6 m is still in the air when the caster dies three frames later.
        spell.SpellViewData.ProjectileSpeed = 2;
        const int id = kSpell + static_cast<int>(activation);
        Spell(id, spell);
        test::Caster wizard = MakeCaster({0, 0, 0});
        test::Caster other = MakeCaster({10, 0, 0});
        test::Fighter zombie = Target({0, 0, 6});
        ASSERT_TRUE(wizard.caster->CastSpell(id, Source(wizard), nullptr, true, true, false));
        test::Frames(3);
        wizard.fighter.health->ChangeHealth(-1000, nullptr);
        // Another caster takes the same pooled zone, at the same target, for a cast that a leap would start; the
        // first throw, still in flight, must not start it.
        game::SpellData far = spell;
        // The copy keeps the damage and radius but waits for a leap, which nothing in this test
        // makes. With no delay either, a start could come just from the earlier cast's leftovers.
        far.SpellZoneData.ActivationType = game::ZoneActivationType::ActionLogic;
        far.SpellZoneData.ActivationDelay = 0;
        // Adding 10 keeps this id apart from the ids of both activation types.
        Spell(id + 10, far);
        ASSERT_TRUE(other.caster->CastSpell(id + 10, Source(other), nullptr, true, true, false));
        Seconds(2);
        // One check covers both casts: 5 lost would mean that the dead caster's zone applied or
        // that its throw started the other caster's zone.
        EXPECT_EQ(Lost(zombie), 0) << static_cast<int>(activation);
        for (auto* f : {&wizard.fighter, &other.fighter, &zombie}) engine::Object::Destroy(*f->object);
        test::Frames(1);
    }
}

TEST_F(DeliveryTest, AnAuraAppliesUnderItsOwnIdOnceAndTakesItsEffectsAway) {
    game::SpellData spell = Damage(SpellAttackType::Aura, 1, -1);
    spell.RadiusToTarget = 4;
    spell.Duration = 5;
    spell.EffectPeriod = 0;
    // Turns the damage effect into a change of a characteristic, so the aura shows in MaxHealth,
    // which can be seen to go back when the aura ends.
    spell.Effects[0].Type = game::EffectType::CharacteristicChange;
    auto boosts = std::make_unique<game::CharacteristicBoostList>();
    boosts->Boosts = {{kHealth, -10, 0}};
    spell.Effects[0].AdditionalComponents.emplace_back(std::move(boosts));
    Spell(kSpell, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    auto& search = wizard.fighter.object->Add<game::TriggerHolder>();
    auto& holder = wizard.fighter.object->Add<game::AuraHolder>();
    // The links are set by hand before the first cast: the caster hands auras to its holder, and
    // the holder finds targets through the trigger search.
    holder.triggerHolder = &search;
    wizard.caster->auraHolder = &holder;
    test::Fighter inside = Target({0, 0, 4});
    test::Fighter outside = Target({0, 0, 5});
    test::Frames(1);

    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    // The repeated cast still returns true but adds nothing. The cast two lines below differs just
    // in its source, and that is enough to make a second aura.
    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    EXPECT_EQ(holder.ActiveCount(), 1) << "the same source gets its running aura back";
    EXPECT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard, "Other"), nullptr, true, true, false));
    EXPECT_EQ(holder.ActiveCount(), 2);
    // Two auras of -10 take 100 down to 80. Had the repeated cast applied again, it would be 70.
    EXPECT_EQ(inside.health->MaxHealth(), 80) << "two auras, one application each";
    EXPECT_EQ(outside.health->MaxHealth(), 100) << "beyond RadiusToTarget; the one exactly at it is in";
    Seconds(5.1f);
    EXPECT_EQ(holder.ActiveCount(), 0);
    EXPECT_EQ(inside.health->MaxHealth(), 100) << "the boosts went with their auras";

    // Starts a new aura so that a death, not its Duration, ends it. No frame runs before the
    // checks, so the holder must remove the aura and its boosts while the death is being handled.
    ASSERT_TRUE(wizard.caster->CastSpell(kSpell, Source(wizard), nullptr, true, true, false));
    wizard.fighter.health->ChangeHealth(-1000, nullptr);
    EXPECT_EQ(holder.ActiveCount(), 0) << "the holder's death ends every aura";
    EXPECT_EQ(inside.health->MaxHealth(), 100);
}

} // namespace
