/*
 * Checks what worn gear does to the hero: a hat changes the model on his head, and a certain hat
 * gives his shots a chance to cast a bonus spell. The fixture writes a small model file, defines
 * the items and the spell, starts the inventory and then builds the hero with a hat slot and a
 * caster. Tests equip through the static inventory managers, and the hero's view and bonus roll
 * respond to what is worn.
 */
#include <gtest/gtest.h>

#include "../base/BaseFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/effects/SuperFastTempAttackSpelCast.h"
#include "game/player/look/PlayerEquipmentView.h"

namespace {

using game::InventoryEquipmentManager;
using game::InventoryManager;

constexpr int kStaff = 189;
constexpr int kPlainHat = 191;
constexpr int kStormHat = 2106;
constexpr int kQuickening = 278;
constexpr int kHero = 5000;

// A hero with a hat slot and a caster, a started inventory, and two hats: one with a look and a bonus, one plain.
class GearLookTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        core::FreshContentFolder();
        core::WriteContent("Models/TestHat.yaml", "- {shape: cone, size: [0.5, 0.5, 0.5]}\n");
        // Both managers are static and outlive a test, so they are reset here and again in
        // TearDown; otherwise a hat from one test would still be worn in the next.
        InventoryManager::ResetForTests();
        InventoryEquipmentManager::ResetForTests();
        DefineGear(kStaff, game::EquipmentType::Weapon, "");
        DefineGear(kPlainHat, game::EquipmentType::Head, "");
        // The mesh name is the file written above without its folder and ending. The empty name
        // given to the other items means they have no look of their own.
        DefineGear(kStormHat, game::EquipmentType::Head, "TestHat");
        game::CharacteristicBoostList stats;
        stats.Boosts = {{1, 3, 0}, {11, 1, 0}};
        Define(kHero, game::EntityType::Personage, stats);
        game::SpellData bonus;
        bonus.AttackType = game::SpellAttackType::None;
        bonus.Target = game::HealthType::Ally;
        game::EffectData heal;
        heal.Type = game::EffectType::Heal;
        heal.Value = 1;
        bonus.Effects.push_back(heal);
        Define(kQuickening, game::EntityType::Spell, bonus);
        InventoryManager::Initialization();

        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::IDComponent>().ID = kHero;
        hero.Add<game::Characteristics>();
        hero.Add<game::PlayerBackPack>();
        hero.Add<game::Health>().SetHealthType(game::HealthType::Ally);
        caster = &engine::Object::Create("Caster", &hero).Add<game::SpellCaster>();
        // Adds 1 when the spell is the bonus and 0 for any other, so other casts do not blur the
        // count.
        caster->OnCastSpell.Add({caster, [this](int spell) { casts += spell == kQuickening; }});
        engine::Object& slot = engine::Object::Create("HatSlot", &hero);
        hat = &slot.Add<engine::MeshRenderer>();
        auto& view = slot.Add<game::PlayerEquipmentSlotView>();
        view.slotType = game::InventoryEquipmentSlotType::Head;
        // The view is told of its slot by hand, and the slot's type says which worn piece it
        // shows.
        hero.Add<game::PlayerEquipmentView>().views.emplace_back(&view);
        bonusRoll = &hero.Add<game::SuperFastTempAttackSpelCast>();
        test::Frames(1);
    }
    void TearDown() override {
        InventoryManager::ResetForTests();
        InventoryEquipmentManager::ResetForTests();
        BaseTest::TearDown();
    }
    // A weapon needs one component more than other gear, its weapon type, hence the two calls to
    // Define. Returning the call's result from a void function is legal because Define returns
    // void too.
    static void DefineGear(int id, game::EquipmentType kind, const char* mesh) {
        game::EquipmentTypeComponent type;
        type.Type = kind;
        game::RarityTypeComponent rarity;
        rarity.RarityType = game::RarityType::Common;
        game::EquipmentViewMeshData look;
        look.Mesh = mesh;
        if (kind == game::EquipmentType::Weapon) {
            game::WeaponTypeDataComponent family;
            family.WeaponType = game::WeaponType::Pistol;
            return Define(id, game::EntityType::Equipment, type, rarity, family, look);
        }
        Define(id, game::EntityType::Equipment, type, rarity, look);
    }
    // An item is worn by its unique id, not its item id, so it gets one and enters the inventory
    // before it is equipped. The id is returned so that a test can put on or take off the same
    // piece later.
    static int Wear(int itemId) {
        const int uniqueId = InventoryManager::GenerateUniqueItemId();
        InventoryManager::Add(uniqueId, itemId, 0);
        InventoryEquipmentManager::EquipItem(uniqueId);
        return uniqueId;
    }
    // Starts again from zero and runs no frames, so a cast counts only if it is heard before
    // OnShoot returns.
    int CastsIn(int shots) {
        casts = 0;
        for (int i = 0; i < shots; ++i) bonusRoll->OnShoot();
        return casts;
    }

    game::SpellCaster* caster = nullptr;
    engine::MeshRenderer* hat = nullptr;
    game::SuperFastTempAttackSpelCast* bonusRoll = nullptr;
    int casts = 0;
};

TEST_F(GearLookTest, AWornHatShowsOnTheHeroAndTakingItOffBringsBackHisOwn) {
    EXPECT_EQ(hat->ModelName(), "");
    const int storm = Wear(kStormHat);
    EXPECT_EQ(hat->ModelName(), "TestHat");
    Wear(kPlainHat);
    EXPECT_EQ(hat->ModelName(), "") << "a hat without a look of its own leaves the head as it is";
    // The storm hat is equipped again without being added again: the plain hat took its slot but
    // left it in the inventory.
    InventoryEquipmentManager::EquipItem(storm);
    EXPECT_EQ(hat->ModelName(), "TestHat");
    InventoryEquipmentManager::DequipItem(storm);
    EXPECT_EQ(hat->ModelName(), "");
}

// About half the shots cast the bonus: a roll of 0 to 100 at most 50 is 51 outcomes of 101.
TEST_F(GearLookTest, OnlyAHeadPieceOfTheTableCastsItsBonusAboutHalfTheShots) {
    constexpr int kShots = 400;
    EXPECT_EQ(CastsIn(kShots), 0) << "bare-headed";
    Wear(kPlainHat);
    EXPECT_EQ(CastsIn(kShots), 0) << "a hat outside the table";
    Wear(kStormHat);
    const int cast = CastsIn(kShots);
    // The expected count is 400 * 51 / 101, about 202, with a standard deviation of about 10, so
    // the limits of 160 and 240 lie roughly four deviations away. Multiplying before dividing
    // matters: 4 / 10 alone is 0 in integers.
    EXPECT_GT(cast, kShots * 4 / 10);
    EXPECT_LT(cast, kShots * 6 / 10);
}

} // namespace
