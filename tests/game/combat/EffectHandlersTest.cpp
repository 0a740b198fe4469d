/*
 * Checks what the effect handlers do to health, shield and mana when a receiver gets an effect,
 * and which candidates a spell picks as targets. SetUp registers and builds one enemy target and
 * one ally author. Most tests then build an EffectData, send it through the target's receiver with
 * a SourceData naming the author, and compare the target's or author's values before and after.
 * The author matters because its power scales the effects that do not ignore power. Both fighters
 * are shared by the cases inside a test, so the loops restore their values between cases.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/base/Random.h"
#include "game/combat/effects/EffectHandlers.h"
#include "game/combat/spells/SpellData.h"

namespace {

using game::EffectData;
using game::EffectType;
using game::HealthType;

constexpr int kHealth = 1;
constexpr int kPower = game::CharacteristicIds::Power;
constexpr int kArmour = game::CharacteristicIds::PhysicResistance;
constexpr int kTarget = 5000;
constexpr int kAuthor = 5001;

// Duration and damage type keep their defaults. An effect built this way acts once and is not
// kept, and as damage it passes the target's armour unreduced.
EffectData Instant(EffectType type, float value) {
    EffectData data;
    data.Type = type;
    data.Value = value;
    return data;
}

class EffectHandlersTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The numbers are chosen to trace easily: armour 25 halves physical damage, and the
        // author's power 50 makes a factor of 1 + 50 / 100 = 1.5.
        Entity(kTarget, {{kHealth, 40, 0}, {kArmour, 25, 0}, {game::Mana::CHARACTERISTIC_ID, 50, 0}});
        Entity(kAuthor, {{kHealth, 100, 0}, {kPower, 50, 0}});
        target = Make(kTarget);
        author = Make(kAuthor, HealthType::Ally, "Author");
    }

    test::Fighter target;
    test::Fighter author;
};

TEST_F(EffectHandlersTest, DamageScalesByPowerPowerPercentAndCriticalHits) {
    struct Case {
        const char* what;
        bool ignorePower;
        float powerPercent;
        float critChance;
        float critPower;
        float lost;
    };
    // A damage of 10 becomes 10 * 1.5 = 15 at full power, and a power percent of 0.5 halves that
    // to 7.5. A power percent of 0 means no reduction, as the first case shows. In the last case
    // power is ignored, so the 15 comes from the crit alone: 10 * (1 + 50 / 100).
    const Case cases[] = {
        {"power 1.5", false, 0, 0, 0, 15},
        {"a later projectile at half power", false, 0.5f, 0, 0, 7.5f},
        {"power ignored", true, 0, 0, 0, 10},
        {"a crit chance of 100 always crits", true, 0, 100, 50, 15},
    };
    for (const Case& c : cases) {
        target.health->RestoreHealth();
        EffectData hit = Instant(EffectType::Damage, 10);
        hit.IgnorePower = c.ignorePower;
        game::SourceData source("hit", author.health, c.critChance > 0);
        source.CritChance = c.critChance;
        source.CritPower = c.critPower;
        target.receiver->AddEffects({hit}, source, false, {c.powerPercent});
        EXPECT_FLOAT_EQ(40 - target.health->CurrentHealth(), c.lost) << c.what;
        EXPECT_TRUE(target.receiver->GetAllEffects().empty()) << c.what << ": an instant effect is not kept";
    }
}

TEST_F(EffectHandlersTest, CritChanceZeroNeverCritsAndOtherChancesHitTheirShare) {
    // A fixed seed makes the shares repeat from run to run.
    engine::Random::Global().Seed(7);
    // The middle share counts whole rolls from 0 to 100 where a roll equal to the chance still
    // crits: 0 to 50 is 51 of 101. Chance 0 is a case of its own, since by that count it would
    // still crit once in 101.
    const std::pair<float, float> chances[] = {{0, 0}, {50, 51.0f / 101}, {100, 1}};
    for (auto [chance, share] : chances) {
        int crits = 0;
        constexpr int kRolls = 2000;
        for (int i = 0; i < kRolls; ++i) {
            target.health->RestoreHealth();
            game::SourceData source("roll", author.health, true);
            source.CritChance = chance;
            source.CritPower = 100;
            EffectData hit = Instant(EffectType::Damage, 1);
            hit.IgnorePower = true;
            target.receiver->AddEffects({hit}, source, false);
            // Crit power 100 doubles the damage of 1, so a crit leaves 38 of 40 and a plain hit
            // 39. The exact comparison relies on the restore at the top of the loop.
            crits += target.health->CurrentHealth() == 38 ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<float>(crits) / kRolls, share, 0.04f) << chance;
    }
}

TEST_F(EffectHandlersTest, OneHitGoesThroughPowerResistanceShieldAndHealth) {
    target.shield->AddShield("ward", 5);
    EffectData hit = Instant(EffectType::Damage, 20);
    // Without this type the armour would not count and the target would take 30 instead of 15.
    hit.DamageType = game::DamageType::Physic;
    target.receiver->AddEffects({hit}, game::SourceData("road", author.health), false);
    // 20 at power 1.5 is 30, armour halves it to 15, the shield takes 5 and ends.
    EXPECT_EQ(target.health->CurrentHealth(), 30);
    EXPECT_EQ(target.shield->CurrentShieldCapacity(), 0);
    EXPECT_FALSE(target.shield->HasShield("ward"));
}

TEST_F(EffectHandlersTest, VampirismHealsTheAuthorByWhatTheTargetReallyLost) {
    struct Case {
        const char* what;
        float shield;
        float authorGains;
    };
    // After losing 32 the target has 8 health, so a bite of 20 takes just 8, and half of that
    // heals the author by 4, not by 10. Behind the shield no health is lost, so nothing comes
    // back.
    const Case cases[] = {{"eight left to take", 0, 4}, {"a shield takes it all", 1000, 0}};
    for (const Case& c : cases) {
        target.health->RestoreHealth();
        target.health->ChangeHealth(-32, nullptr);
        if (c.shield > 0) target.shield->AddShield("ward", c.shield);
        author.health->RestoreHealth();
        // The author is hurt first, because at full health a heal would have no room to show.
        author.health->ChangeHealth(-50, nullptr);
        EffectData bite = Instant(EffectType::Vampirism, 20);
        bite.IgnorePower = true;
        bite.AdditionalValue = 0.5f;
        target.receiver->AddEffects({bite}, game::SourceData("bite", author.health), false);
        EXPECT_EQ(author.health->CurrentHealth(), 50 + c.authorGains) << c.what;
    }
}

TEST_F(EffectHandlersTest, HealsAndManaIgnorePowerOnlyAsPercentsAndNeedAnAuthorOtherwise) {
    struct Case {
        const char* what;
        EffectType type;
        bool percent;
        bool withAuthor;
        float value;
        float gained;
    };
    // Flat amounts use the author's power, 4 * 1.5 = 6, and without an author they give nothing.
    // Percent amounts are a share of the target's own maximum, 0.25 * 40 = 10 health or 0.1 * 50 =
    // 5 mana, so they work without an author too.
    const Case cases[] = {
        {"flat heal by power", EffectType::Heal, false, true, 4, 6},
        {"percent heal of the maximum", EffectType::Heal, true, true, 0.25f, 10},
        {"flat heal without an author", EffectType::Heal, false, false, 4, 0},
        {"percent heal without an author", EffectType::Heal, true, false, 0.25f, 10},
        {"flat mana by power", EffectType::ManaRestore, false, true, 4, 6},
        {"percent mana without an author", EffectType::ManaRestore, true, false, 0.1f, 5},
    };
    for (const Case& c : cases) {
        target.health->RestoreHealth();
        target.health->ChangeHealth(-30, nullptr);
        target.mana->ChangeValue(-40);
        const float before = c.type == EffectType::Heal ? target.health->CurrentHealth() : target.mana->CurrentMana();
        EffectData data = Instant(c.type, c.value);
        data.IsPercent = c.percent;
        target.receiver->AddEffects({data}, game::SourceData("help", c.withAuthor ? author.health : nullptr), false);
        const float after = c.type == EffectType::Heal ? target.health->CurrentHealth() : target.mana->CurrentMana();
        EXPECT_FLOAT_EQ(after - before, c.gained) << c.what;
        target.mana->RestoreMana();
    }
}

TEST_F(EffectHandlersTest, AShieldEffectAppliedAgainReplacesItsShield) {
    // Shields scale with power as well, so 10 becomes 15. Adding the second ward on top of the
    // first would give 30.
    EffectData ward = Instant(EffectType::Shield, 10);
    ward.Duration = 5;
    target.receiver->AddEffects({ward}, game::SourceData("ward", author.health), false);
    EXPECT_EQ(target.shield->CurrentShieldCapacity(), 15);
    target.receiver->AddEffects({ward}, game::SourceData("ward", author.health), false);
    EXPECT_EQ(target.shield->CurrentShieldCapacity(), 15) << "the old entry went with its effect";
    EXPECT_EQ(target.receiver->GetAllEffects().size(), 1u);
    test::Frames(6, 1.0f);
    EXPECT_EQ(target.shield->CurrentShieldCapacity(), 0);
}

TEST_F(EffectHandlersTest, TargetsAreFilteredBySideAndHealsAimAtTheMostHurtFirst) {
    Entity(kTarget + 10, {{kHealth, 100, 0}});
    test::Fighter hurt = Make(kTarget + 10, HealthType::Ally, "Hurt");
    test::Fighter worse = Make(kTarget + 10, HealthType::Ally, "Worse");
    test::Fighter whole = Make(kTarget + 10, HealthType::Ally, "Whole");
    test::Fighter enemy = Make(kTarget + 10, HealthType::Enemy, "Enemy");
    test::Fighter neutral = Make(kTarget + 10, HealthType::Neutral, "Neutral");
    hurt.health->ChangeHealth(-10, nullptr);
    worse.health->ChangeHealth(-60, nullptr);
    enemy.health->ChangeHealth(-60, nullptr);
    std::vector<game::TargetCandidate> candidates;
    // Hurt stands before Worse, so a heal that kept the list order would fail the first case.
    // Damage spells do keep it.
    for (test::Fighter* f : {&hurt, &worse, &whole, &enemy, &neutral}) candidates.push_back({nullptr, f->health});

    const auto names = [](const std::vector<game::TargetCandidate>& chosen) {
        std::vector<std::string> found;
        for (const auto& c : chosen) found.push_back(c.health->GetObject().Name());
        return found;
    };
    game::SpellData heal;
    heal.Target = HealthType::Ally;
    heal.Effects = {Instant(EffectType::Heal, 1)};
    game::SpellData bolt;
    bolt.Target = HealthType::Enemy;
    bolt.Effects = {Instant(EffectType::Damage, 1)};
    game::SpellData calm = bolt;
    calm.Target = HealthType::Neutral;
    struct Case {
        const char* what;
        const game::SpellData* spell;
        HealthType caster;
        std::vector<std::string> expected;
    };
    // A spell's target side is meant from an ally's point of view, so for an enemy caster Ally and
    // Enemy change places, and Neutral turns into allies. Heals also leave out whoever is at full
    // health, which is why Whole is missing from the first case.
    const Case cases[] = {
        {"an ally heals the most hurt ally first", &heal, HealthType::Ally, {"Worse", "Hurt"}},
        {"an enemy's heal aims at enemies", &heal, HealthType::Enemy, {"Enemy"}},
        {"an ally's bolt", &bolt, HealthType::Ally, {"Enemy"}},
        {"an enemy's bolt hits allies", &bolt, HealthType::Enemy, {"Hurt", "Worse", "Whole"}},
        {"neutral means exactly neutral for an ally", &calm, HealthType::Ally, {"Neutral"}},
        {"and allies for an enemy", &calm, HealthType::Enemy, {"Hurt", "Worse", "Whole"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(game::EffectsManager::GetTarget(*c.spell, c.caster, candidates)), c.expected) << c.what;
    // A spell with no effects gets no targets, even with candidates at hand.
    EXPECT_TRUE(game::EffectsManager::GetTarget(game::SpellData{}, HealthType::Ally, candidates).empty());
}

} // namespace
