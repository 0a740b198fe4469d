/*
 * Checks how modifiers registered on a caster change a spell's data when it is read. The fixture
 * registers one spell definition and a Modificators component; tests add sets of entries under a
 * source id and compare the modified copy they get back with the definition. Reading leaves the
 * definition untouched, so removing the sources brings the original values back. The last test
 * covers the zone data and the lookup of additional components, which need no caster.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/combat/spells/Modificators.h"
#include "game/combat/spells/SpellDataExtensions.h"

namespace {

using game::EffectData;
using game::ModificatorData;
using game::ModificatorType;
using game::ReplaceType;
using game::SpellAttackType;
using game::SpellData;

constexpr int kBolt = 3100;

EffectData Effect(const char* id, float value, float duration = 0) {
    EffectData data;
    data.UniqueEffectId = id;
    data.Value = value;
    data.Duration = duration;
    return data;
}

// Builds one modifier entry. A percent value is a fraction, so -0.5 means minus 50 %. With
// "replace" the value takes the place of the base instead of being added, and "resolve" settles
// which of several replacements counts. The id names the effect an entry is aimed at and can stay
// empty for fields of the spell itself.
ModificatorData Entry(ModificatorType type, float value, bool percent = false, bool replace = false,
                      ReplaceType resolve = ReplaceType::None, const char* id = "") {
    ModificatorData entry;
    entry.Type = type;
    entry.Value = value;
    entry.IsPercent = percent;
    entry.Replace = replace;
    entry.ReplaceResolveType = resolve;
    entry.UniqueId = id;
    return entry;
}

class ModificatorsTest : public test::CombatTest {
protected:
    // Registers the spell that the expected numbers start from: cooldown 10, duration 4, two
    // targets, and the effects "burn" with value 20 and "slow" with value 1, in that order.
    void SetUp() override {
        CombatTest::SetUp();
        auto spell = std::make_unique<SpellData>();
        spell->AttackType = SpellAttackType::Single;
        spell->Cooldown = 10;
        spell->Duration = 4;
        spell->TargetsCount = 2;
        spell->Effects = {Effect("burn", 20, 3), Effect("slow", 1, 2)};
        game::EntityData entity;
        entity.Id = kBolt;
        entity.Type = game::EntityType::Spell;
        entity.Components.emplace_back(std::move(spell));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        mods = &engine::Object::Create("Caster").Add<game::Modificators>();
    }

    // Points to the component on the "Caster" object, which SetUp() creates anew for each test;
    // the fixture does not own it.
    game::Modificators* mods = nullptr;
};

TEST_F(ModificatorsTest, GroupsCombineReplacementsThenFlatsThenPercents) {
    using T = ModificatorType;
    // Each inner list of "sets" is registered as a source of its own, so a case can show how
    // entries from different sources combine.
    struct Case {
        const char* what;
        std::vector<std::vector<ModificatorData>> sets;
        float cooldown;
        float burn;
        SpellAttackType attack;
        int targets;
    };
    // Flats come before percents: (10 - 2) * 0.5 = 4, where the other order would give 3. A
    // replacement comes before both, even when registered last: (6 - 2) * 0.5 = 2. Where
    // HigherValue and LowerValue meet, the higher value 8 is kept. Percents are summed before they
    // are applied: 20 * (1 + 0.1 + 0.2) = 26, not the 26.4 of multiplying them in turn. Fractions
    // are cut off, so 2 targets plus 1.9 make 3 and not 4.
    const Case cases[] = {
        {"flat then percent",
         {{Entry(T::SpellDataCooldown, -2), Entry(T::SpellDataCooldown, -0.5f, true)}},
         4,
         20,
         SpellAttackType::Single,
         2},
        {"a replacement first",
         {{Entry(T::SpellDataCooldown, -2), Entry(T::SpellDataCooldown, -0.5f, true)},
          {Entry(T::SpellDataCooldown, 6, false, true)}},
         2,
         20,
         SpellAttackType::Single,
         2},
        {"higher wins over lower",
         {{Entry(T::SpellDataCooldown, 3, false, true, ReplaceType::HigherValue)},
          {Entry(T::SpellDataCooldown, 8, false, true, ReplaceType::LowerValue)}},
         8,
         20,
         SpellAttackType::Single,
         2},
        {"percents of an effect value add up",
         {{Entry(T::EffectDataValue, 0.1f, true, false, ReplaceType::None, "burn")},
          {Entry(T::EffectDataValue, 0.2f, true, false, ReplaceType::None, "burn")}},
         10,
         26,
         SpellAttackType::Single,
         2},
        {"an effect value without an id changes nothing",
         {{Entry(T::EffectDataValue, 5)}},
         10,
         20,
         SpellAttackType::Single,
         2},
        {"an attack type out of range stays",
         {{Entry(T::SpellDataAttackType, 9, false, true)}},
         10,
         20,
         SpellAttackType::Single,
         2},
        {"an attack type is truncated",
         {{Entry(T::SpellDataAttackType, 6.7f, false, true)}},
         10,
         20,
         SpellAttackType::Aura,
         2},
        {"an attack type only replaces", {{Entry(T::SpellDataAttackType, 6)}}, 10, 20, SpellAttackType::Single, 2},
        {"targets are truncated", {{Entry(T::SpellDataTargetsCount, 1.9f)}}, 10, 20, SpellAttackType::Single, 3},
    };
    for (const Case& c : cases) {
        // The index makes the source ids of a case distinct. A second set under an id already in
        // use would be refused, and the removal below has to build the same names.
        for (std::size_t i = 0; i < c.sets.size(); ++i)
            mods->AddModificator(c.what + std::to_string(i), kBolt, c.sets[i]);
        const SpellData spell = game::SpellDataExtensions::GetModifiedSpellData(kBolt, mods);
        EXPECT_FLOAT_EQ(spell.Cooldown, c.cooldown) << c.what;
        EXPECT_FLOAT_EQ(spell.Effects.at(0).Value, c.burn) << c.what;
        EXPECT_EQ(spell.AttackType, c.attack) << c.what;
        EXPECT_EQ(spell.TargetsCount, c.targets) << c.what;
        for (std::size_t i = 0; i < c.sets.size(); ++i) mods->RemoveModificator(c.what + std::to_string(i));
        EXPECT_EQ(mods->GetModifiedSpellData(kBolt).Cooldown, 10) << c.what << ": removed, the spell is as defined";
    }
}

TEST_F(ModificatorsTest, FullEffectsReplaceByIdOrAppendAndValuesStartFromTheDefinition) {
    ModificatorData full = Entry(ModificatorType::FullEffect, 0);
    // One entry covers the three outcomes: "slow" exists and is replaced at its old position,
    // "frost" is new and goes to the end, and the effect with an empty id is dropped. That makes
    // three effects, with "burn" still first.
    full.Effects = {Effect("slow", 7, 9), Effect("frost", 0, 1), Effect("", 99)};
    mods->AddModificator("class", kBolt, {full});
    // Comes from another source than the one that adds "frost" and still reaches it, so full
    // effects have to be in place before effect values are worked out.
    mods->AddModificator("rage", kBolt,
                         {Entry(ModificatorType::EffectDataValue, 5, false, false, ReplaceType::None, "frost")});
    const SpellData spell = mods->GetModifiedSpellData(kBolt);
    ASSERT_EQ(spell.Effects.size(), 3u);
    EXPECT_EQ(spell.Effects[0].UniqueEffectId, "burn");
    EXPECT_EQ(spell.Effects[1].Value, 7) << "put in place of the effect with its id";
    EXPECT_EQ(spell.Effects[2].UniqueEffectId, "frost") << "a new id is appended; an empty one is skipped";
    EXPECT_EQ(spell.Effects[2].Value, 5) << "an added effect's value starts from 0, not from the added record";
    EXPECT_EQ(game::EntitiesDataManager::FindComponent<SpellData>(kBolt)->Effects.size(), 2u)
        << "the definition is untouched";
}

TEST_F(ModificatorsTest, ReadsAreIndependentCopiesAndSourcesBelongToOneSpell) {
    int updates = 0;
    mods->OnUpdate.Add(engine::Unowned([&updates] { ++updates; }));
    mods->AddModificator("class", kBolt, {Entry(ModificatorType::SpellDataDuration, 1)});
    // Source ids are unique across spells, so this call changes nothing and raises no update. Were
    // it accepted, removing "class" would no longer point to one entry.
    mods->AddModificator("class", kBolt + 1, {Entry(ModificatorType::SpellDataDuration, 100)});
    EXPECT_EQ(updates, 1) << "a registered source id is refused, for any spell";
    SpellData first = mods->GetModifiedSpellData(kBolt);
    // Changing the returned copy must not leak into later reads, which again give 4 + 1 = 5.
    first.Duration = 1000;
    EXPECT_EQ(mods->GetModifiedSpellData(kBolt).Duration, 5);
    // Removing an unknown source is allowed and raises no update.
    mods->RemoveModificator("missing");
    EXPECT_EQ(updates, 1);

    // Without a caster's modifiers the definition comes back as it is, here with duration 4. An id
    // that has no spell gives default data with no attack type and no effects, so the caller does
    // not have to handle a missing result.
    EXPECT_EQ(game::SpellDataExtensions::GetModifiedSpellData(kBolt, nullptr).Duration, 4);
    const SpellData unknown = game::SpellDataExtensions::GetModifiedSpellData(999, mods);
    EXPECT_EQ(unknown.AttackType, SpellAttackType::None);
    EXPECT_TRUE(unknown.Effects.empty());
    engine::Object::DestroyImmediate(mods->GetObject());
    EXPECT_EQ(game::SpellDataExtensions::GetModifiedSpellData(kBolt, mods).Duration, 4)
        << "a destroyed caster's modifiers no longer apply";
}

TEST_F(ModificatorsTest, ZoneDataDerivesItsPositionAndRotationFromItsShape) {
    game::SpellZoneData zone;
    zone.ZonePosition = game::SpellZonePosition::RandomPosition;
    zone.BlockRotate = true;
    // The stored fields stay the same through the loop and only the shape changes. A cone is tied
    // to the caster and blocks rotation; a circle and a line keep the stored position, and their
    // rotation is not blocked although the BlockRotate field is true.
    for (auto shape : {game::SpellZoneType::Circle, game::SpellZoneType::Line, game::SpellZoneType::Cone}) {
        zone.ZoneType = shape;
        const bool cone = shape == game::SpellZoneType::Cone;
        EXPECT_EQ(zone.GetSpellZonePosition(),
                  cone ? game::SpellZonePosition::CasterPosition : game::SpellZonePosition::RandomPosition);
        EXPECT_EQ(zone.BlockRotateProperty(), cone);
    }
    EffectData data;
    // Two components of the same type are added, the first with one boost and the second empty. A
    // size of 1 therefore proves that the lookup returns the first match; a type that is not in
    // the list gives null.
    auto first = std::make_unique<game::CharacteristicBoostList>();
    first->Boosts = {{1, 1, 0}};
    data.AdditionalComponents.emplace_back(std::move(first));
    data.AdditionalComponents.emplace_back(std::make_unique<game::CharacteristicBoostList>());
    ASSERT_NE(data.GetComponent<game::CharacteristicBoostList>(), nullptr);
    EXPECT_EQ(data.GetComponent<game::CharacteristicBoostList>()->Boosts.size(), 1u);
    EXPECT_EQ(data.GetComponent<game::SpellData>(), nullptr);
}

} // namespace
