#include <gtest/gtest.h>

#include <memory>

#include "../combat/CombatFixture.h"
#include "../core/CoreFixture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/stock/Stock.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/hud/SpellsPanel.h"
#include "game/progression/spells/PlayerSpellManager.h"

namespace {

constexpr int kHeroEntity = 701;
constexpr int kBloom = 4772;
constexpr int kSlotCharm = 405;

// The HUD's spell buttons as the game builds them, over a hero made in code with a caster of his own; each world
// makes its hero anew.
class SpellsPanelTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        core::FreshDataFolder();
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        game::PlayerSpellManager::ResetForTests();
        Entity(kHeroEntity, {{game::CharacteristicIds::MaxHealth, 5, 0}, {game::CharacteristicIds::MaxMana, 10, 0}});
        game::SpellData bloom;
        bloom.Target = game::HealthType::Ally;
        bloom.Cooldown = 5;
        bloom.ManaCostUse = 4;
        game::EntityData spell;
        spell.Id = kBloom;
        spell.Type = game::EntityType::Spell;
        spell.Components.emplace_back(std::make_unique<game::SpellData>(bloom));
        game::EntitiesDataManager::AddEntity(std::move(spell));

        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        panel = engine::Templates::Instantiate("Ui/SpellsPanel", &canvas).Get<game::SpellsPanel>();
        test::Frames(1);
    }
    void TearDown() override {
        game::PlayerSpellManager::ResetForTests();
        game::WorldManager::OnInitialization.Clear();
        game::Stock::ResetForTests();
        CombatTest::TearDown();
    }
    /// A world: its hero, then its initialisation.
    test::Fighter World(const char* name) {
        test::Fighter hero = Make(kHeroEntity, game::HealthType::Ally, name);
        hero.object->Add<game::PlayerBackPack>();
        engine::Object::Create("Caster", hero.object).Add<game::SpellCaster>();
        test::Frames(1, 0.1f);
        game::WorldManager::OnInitialization.Raise();
        test::Frames(1, 0.1f);
        return hero;
    }
    game::SpellItem& Slot(int i) { return *panel->spellItems.at(i); }
    game::SpellsPanel* panel = nullptr;
};

// World travel makes the hero anew and initialises the panel again: the buttons cast for the new hero, the old one
// is let go of without an error, and a count running at the travel ends quietly.
TEST_F(SpellsPanelTest, AfterTravelTheButtonsCastForTheNewHeroAndTheOldCountEndsQuietly) {
    game::PlayerSpellManager::ChangeSpell(0, kBloom);
    test::Fighter first = World("FirstHero");
    ASSERT_TRUE(Slot(0).IsShown());
    Slot(0).OnButtonClick();
    test::Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(first.mana->CurrentMana(), 6);
    EXPECT_TRUE(Slot(0).CoolingDownShown());

    engine::Object::Destroy(*first.object);
    test::Frames(3, 0.1f);
    test::Fighter second = World("SecondHero");
    test::Frames(10, 0.1f);
    EXPECT_EQ(Slot(0).CurrentSpell(), kBloom);
    Slot(0).OnButtonClick();
    test::Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(second.mana->CurrentMana(), 6) << "one cast for one tap, on the hero of this world";
    second.mana->ChangeValue(-5);
    test::Frames(1, 0.1f);
    EXPECT_TRUE(Slot(0).ManaShort());
}

// Slot 2 opened while only one spell is known: moving that spell there uncovers the slot.
TEST_F(SpellsPanelTest, ASpellMovedIntoAnOpenSlotLiftsItsLockHoweverFewAreKnown) {
    game::Stock::Add(kSlotCharm, 2);
    game::PlayerSpellManager::StartCraftNewSpell({});
    game::PlayerSpellManager::CraftNewSpell(kBloom);
    game::PlayerSpellManager::ChangeSpell(0, kBloom);
    World("Hero");
    game::SpellItemActive& lock = *panel->spellActiveItems.at(2);
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_FALSE(panel->spellActiveItems.at(0)->IsLocked()) << "the first slot is never locked";
    game::PlayerSpellManager::ChangeSpell(2, kBloom);
    test::Frames(5, 0.1f);
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_FALSE(Slot(0).IsShown()) << "its old slot emptied";
    EXPECT_TRUE(Slot(2).IsShown());
}

} // namespace
