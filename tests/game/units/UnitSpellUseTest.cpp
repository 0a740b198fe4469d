// A unit's own spells: how often it tries them, when it may, and which of its list goes first.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../combat/casting/CastingFixture.h"
#include "UnitsFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/Templates.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/units/battle/UnitSpellUse.h"

namespace {

using game::BattleUnitState;

// A witch with two spells, the slow one first in her list, whose casts are collected through the
// caster's own event. The order of the list matters, as it decides which ready spell goes first.
class UnitSpellUseTest : public test::CastingTest {
protected:
    static constexpr int kWitch = 5400;
    static constexpr int kSlowSpell = 5401;
    static constexpr int kQuickSpell = 5402;
    static constexpr int kPlainUnit = 5403;

    void SetUp() override {
        CastingTest::SetUp();
        // A fixed seed makes the draws the same in each run, so the bounds on the number of casts
        // can't fail by chance.
        engine::Random::Global().Seed(7);
        Definition(kWitch, {kSlowSpell, kQuickSpell});
        Definition(kPlainUnit, {});
        // A cooldown between two whole seconds keeps it clear of the one-second tries. Cast at
        // second 1, the spell is ready at 5.5, so the try at 6 is the first to find it.
        Spell(kSlowSpell, Heal(4.5f));
        Spell(kQuickSpell, Heal(0));
        witch = MakeCaster({0, 0, 0});
        witch.fighter.object->Get<game::IDComponent>()->ID = kWitch;
        unit = &witch.fighter.object->Add<test::RecordingUnit>();
        use = &witch.fighter.object->Add<game::UnitSpellUse>();
        witch.caster->OnCastSpell.Add(engine::Unowned([this](int spellId) { casts.push_back(spellId); }));
    }

    static void Definition(int id, std::vector<int> spellIds) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Enemy;
        auto boosts = std::make_unique<game::CharacteristicBoostList>();
        boosts->Boosts = {{kHealth, 100, 0}};
        entity.Components.emplace_back(std::move(boosts));
        auto spells = std::make_unique<game::SpellsList>();
        spells->Spells = std::move(spellIds);
        entity.Components.emplace_back(std::move(spells));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    // A spell on the caster itself, cast at once: no animation, no target to find.
    static game::SpellData Heal(float cooldown) {
        game::SpellData heal;
        heal.AttackType = game::SpellAttackType::None;
        heal.Target = game::HealthType::Ally;
        heal.Cooldown = cooldown;
        game::EffectData effect;
        effect.Type = game::EffectType::Heal;
        effect.Value = 1;
        heal.Effects.push_back(effect);
        return heal;
    }

    // Four frames of a quarter second make one second. A quarter is exact in binary, so the sum
    // doesn't drift over long runs.
    static void GameSeconds(int seconds) { test::Frames(seconds * 4, 0.25f); }

    test::Caster witch;
    test::RecordingUnit* unit = nullptr;
    game::UnitSpellUse* use = nullptr;
    std::vector<int> casts;
};

TEST_F(UnitSpellUseTest, TheFirstReadySpellOfTheListIsCast) {
    use->chanceToCastSpell = 1;
    test::Frames(1);
    unit->SetState(BattleUnitState::Battle);
    GameSeconds(7);
    // This must come before the resize, which would fill a shorter list up with zeros. Seven
    // seconds leave room for a seventh cast, and the resize drops it.
    ASSERT_GE(casts.size(), 6u);
    casts.resize(6);
    EXPECT_EQ(casts, (std::vector<int>{kSlowSpell, kQuickSpell, kQuickSpell, kQuickSpell, kQuickSpell, kSlowSpell}))
        << "one cast a second; the slow spell whenever its cooldown allows";
}

TEST_F(UnitSpellUseTest, TheChanceAndTheBattleStateGateTheTries) {
    struct Case {
        BattleUnitState state;
        bool canCastNonCombat;
        int chance;
        int fewest;
        int most;
    };
    // The chance is one in that many tries, with one try a second: 2 gives about 100 casts in 200
    // seconds and 4 about 50, while 0 leaves out the draw and casts at each try. The quick spell
    // has no cooldown, so a try that wins its draw always has something to cast.
    const Case cases[] = {
        {BattleUnitState::Battle, false, 2, 70, 130},
        {BattleUnitState::Battle, false, 0, 200, 200},
        {BattleUnitState::Idle, false, 1, 0, 0},
        {BattleUnitState::Idle, true, 4, 25, 75},
    };
    test::Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        casts.clear();
        use->chanceToCastSpell = c.chance;
        use->canCastNonCombat = c.canCastNonCombat;
        unit->SetState(c.state);
        GameSeconds(200);
        EXPECT_GE(int(casts.size()), c.fewest);
        EXPECT_LE(int(casts.size()), c.most);
    }
}

TEST_F(UnitSpellUseTest, AUnitWithoutSpellsNeverCasts) {
    // The id is changed before the first frame, so the component starts with the definition whose
    // list is empty.
    witch.fighter.object->Get<game::IDComponent>()->ID = kPlainUnit;
    use->chanceToCastSpell = 1;
    test::Frames(1);
    unit->SetState(BattleUnitState::Battle);
    GameSeconds(5);
    EXPECT_TRUE(use->SpellList().empty());
    EXPECT_TRUE(casts.empty());
}

class WitchTemplateTest : public test::EngineTest {};

// No definition is registered here by hand, so a list with spells in it has to come from the
// game's own data for the template's id.
TEST_F(WitchTemplateTest, TheHedgeWitchCastsHerSpellsFromHerPalm) {
    game::EntitiesDataManager::Reset();
    engine::Object& witch = engine::Templates::Instantiate("Units/ZombieCaster");
    test::Frames(1);
    const auto* use = witch.Get<game::UnitSpellUse>();
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(use->SpellList().empty());
    ASSERT_NE(use->spellCaster.Get(), nullptr);
    EXPECT_EQ(use->spellCaster->GetObject().Name(), "Caster");
}

} // namespace
