/*
 * Checks how held spells turn into trigger components on their owner. A factory is registered for
 * a trigger kind, spells of that kind are added to the entity data, and the spell component then
 * creates one trigger for the kind, shares it among the spells and drops it with the last of them.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/combat/casting/TriggerSpellComponent.h"
#include "game/combat/casting/TriggerSpellSystem.h"
#include "game/core/data/EntitiesDataManager.h"

namespace {

// Test-only spells, at the top of the Spell block where no shipped definition stands.
constexpr int kFirst = 4998;
constexpr int kSecond = 4999;

using game::TriggerSpellType;

// Empty, a type of its own so that dynamic_cast can tell these triggers from the host's other
// components.
class HitTrigger final : public game::TriggerSpellBase {};

game::TriggerSpellBase& MakeHitTrigger(engine::Object& host) { return host.Add<HitTrigger>(); }

class TriggerSpellSystemTest : public test::EngineTest {
protected:
    // The spell carries nothing but its trigger kind, which is what selects the factory.
    static void TriggerSpell(int id, TriggerSpellType kind) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Spell;
        auto data = std::make_unique<game::TriggerSpellDataComponent>();
        data->TriggerType = kind;
        entity.Components.emplace_back(std::move(data));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    static int CountHitTriggers(engine::Object& host) {
        int count = 0;
        for (const auto& component : host.Components())
            if (dynamic_cast<HitTrigger*>(component.get())) ++count;
        return count;
    }
};

TEST_F(TriggerSpellSystemTest, OneTriggerAKindLivesWhileASpellOfThatKindIsHeld) {
    game::TriggerSpellSystem::Register(TriggerSpellType::OnHit, &MakeHitTrigger);
    TriggerSpell(kFirst, TriggerSpellType::OnHit);
    TriggerSpell(kSecond, TriggerSpellType::OnHit);
    engine::Object& hero = engine::Object::Create("Hero");
    auto& spells = hero.Add<game::TriggerSpellComponent>();

    spells.AddSpellTrigger(kFirst);
    spells.AddSpellTrigger(kSecond);
    // Adding a held spell again changes nothing: ids are kept in a set, so one removal is enough
    // to let it go.
    spells.AddSpellTrigger(kFirst);
    EXPECT_EQ(CountHitTriggers(hero), 1);
    EXPECT_EQ(spells.SpellsOf(TriggerSpellType::OnHit), (std::set<int>{kFirst, kSecond}));

    spells.RemoveSpellTrigger(kFirst);
    // The count reads the host's component list, so a frame runs first to let a removed trigger
    // leave it.
    test::Frames(1);
    EXPECT_EQ(CountHitTriggers(hero), 1);
    spells.RemoveSpellTrigger(kSecond);
    test::Frames(1);
    EXPECT_EQ(CountHitTriggers(hero), 0);
    EXPECT_EQ(spells.TriggerOf(TriggerSpellType::OnHit), nullptr);

    // Held again after the last one went: a fresh trigger.
    spells.AddSpellTrigger(kSecond);
    EXPECT_EQ(CountHitTriggers(hero), 1);
}

TEST_F(TriggerSpellSystemTest, SpellsThatCannotTriggerAddNothing) {
    game::TriggerSpellSystem::Register(TriggerSpellType::OnHit, &MakeHitTrigger);
    // Registering a factory for None has no effect, as the Find below shows.
    game::TriggerSpellSystem::Register(TriggerSpellType::None, &MakeHitTrigger);
    TriggerSpell(903, TriggerSpellType::OnTakeDamage); // nobody registered this kind
    TriggerSpell(904, TriggerSpellType::None);
    game::EntityData plain;
    plain.Id = 905;
    plain.Type = game::EntityType::Spell;
    game::EntitiesDataManager::AddEntity(std::move(plain));
    engine::Object& hero = engine::Object::Create("Hero");
    auto& spells = hero.Add<game::TriggerSpellComponent>();

    // Four ways to get no trigger: 903 has a kind without a factory, 904 has the kind None, 905
    // has no trigger data, and 999 was not added here.
    for (int id : {903, 904, 905, 999}) spells.AddSpellTrigger(id);
    // Removing a spell that never got a trigger must be harmless too.
    spells.RemoveSpellTrigger(903);
    EXPECT_EQ(CountHitTriggers(hero), 0);
    EXPECT_EQ(game::TriggerSpellSystem::Find(TriggerSpellType::None), nullptr);

    // After this even a well-formed OnHit spell, 906, finds no factory and adds nothing.
    game::TriggerSpellSystem::Unregister(TriggerSpellType::OnHit);
    TriggerSpell(906, TriggerSpellType::OnHit);
    spells.AddSpellTrigger(906);
    EXPECT_EQ(CountHitTriggers(hero), 0);
}

} // namespace
