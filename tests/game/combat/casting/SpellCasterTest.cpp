/*
 * Builds small spells in code, casts them through a real caster and checks what comes out: the
 * cast's result, mana, cooldown, events and the target's lost health. Instant spells go through
 * CastSpell. Animated ones begin with StartCastSpellWithAnimation and then wait for a "Hit" event,
 * which the test sends by hand, except for the leaps, which bring their own hit. Game time moves
 * only when a test runs frames, so whatever is checked between two runs must have happened inside
 * the call itself.
 */
#include <gtest/gtest.h>

#include "CastingFixture.h"
#include "game/combat/casting/ActionsManager.h"
#include "game/combat/casting/SpellCast.h"
#include "game/combat/casting/TriggerSpellComponent.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/targets/SpellTarget.h"

namespace {

using game::SpellAttackType;

// Tests that need several spells count up from this id, which stays clear of the fighters' kUnit,
// 5100.
constexpr int kBolt = 5200;

class SpellCasterTest : public test::CastingTest {};

TEST_F(SpellCasterTest, TheQueryFindsLivingTargetsByRadiusShapeAndOrder) {
    test::Caster wizard = MakeCaster({0, 0, 0});
    // Moves the search from the hand, 1 m up, down to the feet, so that Near at z = 3 is exactly 3
    // m away, as the ring below needs.
    wizard.holder->GetTransform().SetLocalPosition({0, 0, 0});
    test::Fighter near = Target({0, 0, 3}, game::HealthType::Enemy, "Near");
    Target({4, 0, 1}, game::HealthType::Enemy, "Side");
    Target({0, 0, 5}, game::HealthType::Enemy, "Far");
    test::Fighter dead = Target({0, 0, 2}, game::HealthType::Enemy, "Dead");
    dead.health->ChangeHealth(-1000, nullptr);
    test::Frames(1);

    auto names = [&](const game::TargetQuery& query) {
        std::string text;
        // A space follows each name, the last one too, hence the trailing space in the expected
        // strings.
        for (const auto& pair : wizard.holder->GetTriggersHealths(query)) text += pair.health->GetObject().Name() + " ";
        return text;
    };
    game::TargetQuery nearest;
    nearest.orderByDistance = true;
    EXPECT_EQ(names(nearest), "Wizard Near Side Far ")
        << "the dead one is never returned; sides are the spell's filter";

    game::TargetQuery ring = nearest;
    ring.startFromRadius = 3;
    EXPECT_EQ(names(ring), "Near Side Far ") << "exactly at the minimum stays";
    // Near goes although its hit sphere reaches out to about 3.66 m: the minimum is not measured
    // to the far side of the collider.
    ring.startFromRadius = 3.5f;
    EXPECT_EQ(names(ring), "Side Far ");

    game::TargetQuery cone = nearest;
    cone.zoneType = game::TriggerZoneType::Cone;
    // The angle is the full opening, 45 degrees to either side of forward, so Side at 76 degrees
    // falls outside.
    cone.angle = 90;
    EXPECT_EQ(names(cone), "Wizard Near Far ") << "Side sits 76 degrees off forward; a collider at the centre counts";

    game::TargetQuery small = nearest;
    // Reach is measured to the collider, not to the feet. Side's feet are 4.12 m away, but its
    // sphere centre at (4, 1, 1) is 4.24 m off and its radius 0.5, so it begins at 3.74 m and
    // counts. Far's begins at about 4.6 m.
    small.customRadius = 4;
    small.ignoredHealth = near.health;
    EXPECT_EQ(names(small), "Wizard Side ") << "the ignored one is dropped and Far lies beyond 4 m";
    // The query's own radius takes the place of the 30 m set on the holder.
    EXPECT_EQ(wizard.holder->LastRadius(), 4);
}

TEST_F(SpellCasterTest, AnInstantSingleCastFliesToARealColliderAndPaysWholeMana) {
    struct Case {
        const char* what;
        float cost;
        float mana;
        bool casts;
        float paid;
    };
    // A cost of 0.9 becomes 0 and 2.5 becomes 2, which 2 mana just covers. A cost of 3 against 2
    // mana is refused, and then nothing is paid, no event is raised and no bolt flies.
    const Case cases[] = {
        {"a cost below one is free", 0.9f, 0, true, 0},
        {"the cost is truncated", 2.5f, 2, true, 2},
        {"short of mana", 3, 2, false, 0},
    };
    int id = kBolt;
    for (const Case& c : cases) {
        game::SpellData spell = Damage(SpellAttackType::Single, 7);
        spell.ManaCostUse = c.cost;
        spell.AutoTarget = true;
        // Counts up before use, so the cases get ids 5201 to 5203 and do not share a definition.
        Spell(++id, spell);
        test::Caster wizard = MakeCaster({0, 0, 0});
        // The unit is defined with health alone, so its mana comes from this boost. RestoreMana
        // then fills it up to c.mana, from which the paid amount is counted.
        wizard.fighter.stats->AddBoost("mana", {{game::Mana::CHARACTERISTIC_ID, c.mana, 0}});
        wizard.fighter.mana->RestoreMana();
        test::Fighter zombie = Target({0, 0, 6});
        int casts = 0;
        wizard.caster->OnCastSpell.Add(engine::Unowned([&casts](int) { ++casts; }));

        EXPECT_EQ(wizard.caster->CastSpell(id, Source(wizard), nullptr, false, false, false), c.casts) << c.what;
        EXPECT_EQ(c.mana - wizard.fighter.mana->CurrentMana(), c.paid) << c.what;
        EXPECT_EQ(casts, c.casts ? 1 : 0) << c.what;
        // At 20 m/s the bolt needs about 0.3 s for the 6 m, so one second is ample.
        Seconds(1);
        EXPECT_EQ(Lost(zombie), c.casts ? 7 : 0) << c.what;
        engine::Object::Destroy(*wizard.fighter.object);
        engine::Object::Destroy(*zombie.object);
        test::Frames(1);
    }
}

TEST_F(SpellCasterTest, CooldownsRefuseAndIgnoringThemStartsNone) {
    // Type None casts successfully without a projectile or zone, which leaves the cooldown as the
    // thing under test.
    game::SpellData spell = Damage(SpellAttackType::None, 0);
    spell.Cooldown = 10;
    Spell(kBolt, spell);
    game::SpellData splash = Damage(SpellAttackType::Splash, 1);
    Spell(kBolt + 1, splash);
    test::Caster wizard = MakeCaster({0, 0, 0});
    Target({0, 0, 3});

    // The first flag ignores the cooldown. It is true here and false in the next casts, which
    // therefore start a cooldown or are refused by it.
    EXPECT_TRUE(wizard.caster->CastSpell(kBolt, Source(wizard), nullptr, true, true, false));
    EXPECT_EQ(wizard.caster->GetLeftCoolDownTime(kBolt), 0) << "ignoring the cooldown starts none";
    EXPECT_TRUE(wizard.caster->CastSpell(kBolt, Source(wizard), nullptr, false, true, false));
    EXPECT_EQ(wizard.caster->GetLeftCoolDownTime(kBolt), 10);
    EXPECT_FALSE(wizard.caster->CastSpell(kBolt, Source(wizard), nullptr, false, true, false));
    int ended = 0;
    wizard.caster->OnEndCooldown.Add(engine::Unowned([&ended](int) { ++ended; }));
    // 10.1 s makes 606 frames, six more than the cooldown lasts.
    Seconds(10.1f);
    // One end for one cooldown: neither the cast that ignored it nor the refused one started
    // another.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(wizard.caster->CastSpell(kBolt, Source(wizard), nullptr, false, true, false));
    EXPECT_FALSE(wizard.caster->CastSpell(kBolt + 1, Source(wizard), nullptr, true, true, false))
        << "an attack type without a strategy is refused";
}

TEST_F(SpellCasterTest, AnAnimatedZoneCastRefusedAtHitTakesItsWarningZoneDown) {
    game::SpellData spell = Damage(SpellAttackType::Zone, 5);
    spell.SpellViewData.AnimationName = "Slam";
    spell.SpellZoneData.RadiusOrRange = 2;
    spell.CastOnlyIfHasTarget = true;
    Spell(kBolt, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 4});
    int ended = 0;
    wizard.caster->OnEndAnimation.Add(engine::Unowned([&ended] { ++ended; }));

    ASSERT_TRUE(wizard.caster->StartCastSpellWithAnimation(kBolt, Source(wizard), nullptr, false, false, false));
    EXPECT_FALSE(wizard.caster->StartCastSpellWithAnimation(kBolt, Source(wizard), nullptr, false, false, false))
        << "one cast at a time";
    test::Frames(1);
    game::SpellZone* zone = wizard.caster->CurrentSpellCast()->SpellZone.Get();
    ASSERT_TRUE(zone) << "the zone stands during the animation";
    // The target dies between the start and the hit, so CastOnlyIfHasTarget finds nobody living
    // when "Hit" arrives.
    zombie.health->ChangeHealth(-1000, nullptr);
    wizard.caster->OnAnimationEvent("Hit");
    // The zone must be down as soon as the event returns; the cast itself is looked at a frame
    // later.
    EXPECT_TRUE(zone->IsDestroyed()) << "a zone of a refused cast never lingers";
    test::Frames(1);
    EXPECT_EQ(wizard.caster->CurrentSpellCast(), nullptr);
    // A refused hit still ends the animation, and does so once.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(wizard.caster->GetLeftCoolDownTime(kBolt), 0);
}

TEST_F(SpellCasterTest, AKillingAnimatedZoneCastEndsCleanly) {
    // 500 damage against 100 health, so the first application kills and OnDeath runs while
    // OnAnimationEvent is still on the stack.
    game::SpellData spell = Damage(SpellAttackType::Zone, 500);
    spell.SpellViewData.AnimationName = "Slam";
    spell.SpellZoneData.RadiusOrRange = 2;
    spell.Duration = 2;
    spell.EffectPeriod = 0.5f;
    Spell(kBolt, spell);
    test::Caster wizard = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 4});
    // The kill sends the unit idle from inside the cast, as a battle unit does.
    zombie.health->OnDeath.Add(engine::Unowned([&wizard](game::Health&) { wizard.caster->StopCasting(); }));

    ASSERT_TRUE(wizard.caster->StartCastSpellWithAnimation(kBolt, Source(wizard), nullptr, false, false, false));
    test::Frames(1);
    wizard.caster->OnAnimationEvent("Hit");
    ASSERT_TRUE(zombie.health->IsDeath());
    EXPECT_EQ(wizard.caster->CurrentSpellCast(), nullptr);
    // A second "Hit" comes when there is no current cast any more, and must do no harm.
    wizard.caster->OnAnimationEvent("Hit");
    // Stopping the cast does not cut the zone short: it lives out its 2 s, well within these
    // three.
    Seconds(3);
    EXPECT_EQ(game::PrefabsManager::Pool().IdleCount("Effects/TestZone"), 1) << "the zone ran out and went back";
}

TEST_F(SpellCasterTest, KillingOrRemovingTheCasterMidCastLeavesNothingBehind) {
    for (bool destroy : {false, true}) {
        game::SpellData spell = Damage(SpellAttackType::Zone, 5);
        spell.SpellViewData.AnimationName = "Slam";
        spell.SpellZoneData.RadiusOrRange = 2;
        // The delay leaves a second between the hit and the damage, and the caster is killed or
        // removed inside it.
        spell.SpellZoneData.ActivationDelay = 1;
        Spell(kBolt + (destroy ? 1 : 0), spell);
        test::Caster wizard = MakeCaster({0, 0, 0});
        test::Fighter zombie = Target({0, 0, 4});
        ASSERT_TRUE(wizard.caster->StartCastSpellWithAnimation(kBolt + (destroy ? 1 : 0), Source(wizard), nullptr,
                                                               false, false, false));
        test::Frames(1);
        wizard.caster->OnAnimationEvent("Hit");
        if (destroy)
            engine::Object::Destroy(*wizard.fighter.object);
        else
            wizard.fighter.health->ChangeHealth(-1000, nullptr);
        Seconds(2);
        EXPECT_EQ(Lost(zombie), destroy ? 5 : 0)
            << (destroy ? "a removed caster's zone still lands" : "a dead caster's zone never applies");
        engine::Object::Destroy(*zombie.object);
        // The removed caster is already gone by now, so its pointer must not be used again.
        if (!destroy) engine::Object::Destroy(*wizard.fighter.object);
        test::Frames(1);
    }
}

} // namespace

namespace {

TEST_F(SpellCasterTest, RageModeStartCastsTheFireBottleUnlessItsUpgradeIsAtZero) {
    Spell(game::TriggerSpellComponent::FIRE_BOTTLE_SPELL_ID, Damage(game::SpellAttackType::None, 0));
    test::Caster hero = MakeCaster({0, 0, 0});
    hero.fighter.object->Add<game::TriggerSpellComponent>();
    int casts = 0;
    hero.caster->OnCastSpell.Add(engine::Unowned([&casts](int) { ++casts; }));
    test::Frames(1);
    struct Case {
        int level;
        int casts;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, 0}, Case{2, 1}}) {
        casts = 0;
        // The handler stays installed after this pass of the loop, so it holds its own copy of the
        // level.
        game::TriggerSpellComponent::LabUpgradeLevel = engine::Unowned([level = c.level](int& out, int id) {
            if (id == game::TriggerSpellComponent::FIRE_BOTTLE_UPGRADE_ID) out = level;
        });
        // No frame runs before the count, so the cast has to happen inside Raise.
        game::TriggerSpellComponent::OnRageModeStart.Raise();
        EXPECT_EQ(casts, c.casts) << c.level;
    }
    // The hook is static and would otherwise still answer in later tests.
    game::TriggerSpellComponent::LabUpgradeLevel = {};
}

} // namespace

namespace {

TEST_F(SpellCasterTest, ALeapLastsOneOverTheSquareOfItsSpeedAndHopsOneMetre) {
    struct Case {
        float speedUp;
        int frames;
    };
    // With a speed of 1 + speedUp, the leap lasts 1 / 1² = 1 s or 60 frames at 0, and 1 / 2² =
    // 0.25 s or 15 frames at 1.
    for (const Case& c : {Case{0, 60}, Case{1, 15}}) {
        game::SpellData spell = Damage(game::SpellAttackType::Zone, 5);
        spell.SpellViewData.AnimationName = "JumpAction";
        spell.SpellViewData.AnimationSpeedUpPercent = c.speedUp;
        spell.SpellZoneData.RadiusOrRange = 2;
        const int id = kBolt + static_cast<int>(c.speedUp);
        Spell(id, spell);
        test::Caster brute = MakeCaster({0, 0, 0});
        test::Fighter zombie = Target({0, 0, 6});
        ASSERT_TRUE(brute.caster->StartCastSpellWithAnimation(id, Source(brute), nullptr, true, true, false));
        float highest = 0;
        int landedAt = 0;
        // Stops at the first damage. If none comes within 90 frames, landedAt stays 0 and fails
        // the check below.
        for (int frame = 1; frame <= 90 && !landedAt; ++frame) {
            test::Frames(1);
            highest = std::max(highest, brute.fighter.object->GetTransform().Position().y);
            if (Lost(zombie) > 0) landedAt = frame;
        }
        EXPECT_NEAR(highest, 1, 0.01f) << c.speedUp;
        EXPECT_NEAR(landedAt, c.frames + 1, 2) << c.speedUp;
        EXPECT_NEAR(brute.fighter.object->GetTransform().Position().z, 6, 0.01f) << "lands on the zone";
        engine::Object::Destroy(*brute.fighter.object);
        engine::Object::Destroy(*zombie.object);
        test::Frames(1);
    }
}

} // namespace

namespace {

// A guard stands inside its tile, far from the world's origin: the leap must aim from the guard, not from the tile.
TEST_F(SpellCasterTest, ALeapThroughTheTargetLandsTwoMetresBeyondItAwayFromTheCaster) {
    game::SpellData spell = Damage(game::SpellAttackType::Zone, 5);
    spell.SpellViewData.AnimationName = "JumpTroughTargetAction";
    // With 1.5 m the zone cannot reach the target 4 m away from where the leap begins, so any
    // damage shows that it travelled with the caster.
    spell.SpellZoneData.RadiusOrRange = 1.5f;
    spell.SpellZoneData.ZonePosition = game::SpellZonePosition::CasterPosition;
    spell.SpellZoneData.ParentToCaster = true;
    spell.SpellZoneData.OneHitPerTarget = true;
    spell.SpellZoneData.ActivationType = game::ZoneActivationType::ActionLogic;
    spell.Duration = 1;
    spell.EffectPeriod = 0.1f;
    Spell(kBolt, spell);
    engine::Object& tile = engine::Object::Create("Tile");
    tile.GetTransform().SetPosition({10, 0, -3});
    test::Caster brute = MakeCaster({0, 0, 0});
    // Keeps the world position, so the local one becomes (-10, 0, 3). Aiming from that by mistake
    // would tilt the line towards +x and land near x = 2 instead of 0.
    brute.fighter.object->SetParent(&tile, true);
    test::Fighter zombie = Target({0, 0, 4});
    ASSERT_TRUE(brute.caster->StartCastSpellWithAnimation(kBolt, Source(brute), nullptr, true, true, false));
    test::Frames(90);
    const engine::Vec3 landed = brute.fighter.object->GetTransform().Position();
    EXPECT_NEAR(landed.x, 0, 0.01f) << "straight on through the target";
    // The target's z of 4 plus 2 m further along the line from the caster.
    EXPECT_NEAR(landed.z, 6, 0.01f);
    EXPECT_NEAR(landed.y, 0.3f, 0.01f) << "a little above the ground, to settle";
    EXPECT_GT(Lost(zombie), 0) << "the zone goes with it and cuts what it passes";
    EXPECT_EQ(brute.fighter.object->Get<game::ActionBase>(), nullptr) << "the action ends with the leap";
}

} // namespace
