/*
 * Checks the registry's own content rather than entities made in code: stats that must have a
 * definition, and spells whose effects must be able to run. The test walks all spells once,
 * checking their effects as it goes and collecting the effect types it meets, then requires six
 * types to be among them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CombatFixture.h"
#include "game/combat/spells/SpellData.h"

namespace {

class CombatContentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::EntitiesDataManager::Reset();
    }
};

TEST_F(CombatContentTest, EveryStatTheCodeReadsIsDefinedAndEveryHandledEffectHasASpell) {
    for (int id : {1, 3, 4, 8, 10, 11, 15, 16, 17, 24, 50, 51, 72, 73, 85, 119, 167, 281, 297, 382, 383, 2002})
        EXPECT_TRUE(game::EntitiesDataManager::HasComponent<game::CharacteristicInfo>(id)) << id;

    std::vector<game::EffectType> covered;
    // An absent list fails here, before the loop dereferences it.
    const auto spells = game::EntitiesDataManager::GetEntitiesByType(game::EntityType::Spell);
    ASSERT_TRUE(spells);
    for (const game::EntityData* entity : *spells) {
        const auto* spell = game::EntitiesDataManager::FindComponent<game::SpellData>(entity);
        ASSERT_NE(spell, nullptr) << entity->ItemNameShort;
        for (const game::EffectData& effect : spell->Effects) {
            covered.push_back(effect.Type);
            EXPECT_FALSE(effect.UniqueEffectId.empty()) << entity->ItemNameShort;
            // An effect type without a handler is reported as an error and never kept on its
            // target, so a spell using one would do nothing with it.
            EXPECT_NE(game::EffectsManager::Handler(effect.Type), nullptr) << entity->ItemNameShort;
            // This type carries its stat changes in an attached boost list, not in Value, so
            // without the list there is nothing to apply.
            if (effect.Type == game::EffectType::CharacteristicChange)
                EXPECT_NE(effect.GetComponent<game::CharacteristicBoostList>(), nullptr) << entity->ItemNameShort;
        }
        // A bolt without speed hangs at the caster's hand for good: nothing ends a homing bolt but its hit.
        using Attack = game::SpellAttackType;
        if (spell->AttackType == Attack::Single || spell->AttackType == Attack::Bounce ||
            spell->AttackType == Attack::MultiTarget)
            EXPECT_GT(spell->SpellViewData.ProjectileSpeed, 0) << entity->ItemNameShort;
    }
    for (auto type : {game::EffectType::Damage, game::EffectType::Heal, game::EffectType::ManaRestore,
                      game::EffectType::CharacteristicChange, game::EffectType::Vampirism, game::EffectType::Shield})
        EXPECT_NE(std::find(covered.begin(), covered.end(), type), covered.end()) << int(type);
}

} // namespace
