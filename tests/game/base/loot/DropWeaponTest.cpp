/*
 * Checks what a weapon case offers and what taking the offer does. The offer depends on three
 * things the fixture sets up: the weapon definitions, the inventory and the cap listed per rarity.
 * The tests vary the inventory or a definition and ask GetDropWeaponId again. The inventory
 * managers keep static state that outlives a test, so they are reset both before and after it. The
 * last test drives a DropWeaponContainer through frames: start watching, hero comes within reach,
 * take, hide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BaseFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/DropWeaponContainer.h"
#include "game/base/loot/DropWeaponManager.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::DropWeaponManager;
using game::InventoryManager;
using game::RarityType;
using game::WeaponType;
using DropWeapon = DropWeaponManager::DropWeapon;

// The case goes through its weapons in this order, which is not the numeric one: 2039, then 2048,
// then 2044.
constexpr int kFirst = 2039;
constexpr int kSecond = 2048;
constexpr int kThird = 2044;
// Not offered by the case, but of the first weapon's family.
constexpr int kFirstsCousin = 2100;
constexpr int kRareCap = 4;

class DropWeaponTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        Weapon(kFirst, WeaponType::Pistol, RarityType::Rare);
        Weapon(kSecond, WeaponType::Riffle, RarityType::Common);
        Weapon(kThird, WeaponType::Sniper, RarityType::Common);
        Weapon(kFirstsCousin, WeaponType::Pistol, RarityType::Common);
        auto rarities = std::make_unique<game::EquipmentRarityDataManager>();
        // The cap comes back as the third field of an offer, so the Rare first weapon gives {2039,
        // 1, 4} and a Common one ends in 2.
        rarities->RarityDatas = {{2, RarityType::Common, {}}, {kRareCap, RarityType::Rare, {}}};
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(rarities)));
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    static void Reset() {
        InventoryManager::ResetForTests();
        game::InventoryEquipmentManager::ResetForTests();
    }
    static void Weapon(int id, WeaponType family, RarityType rarity) {
        game::EquipmentTypeComponent kind;
        kind.Type = game::EquipmentType::Weapon;
        game::WeaponTypeDataComponent weapon;
        weapon.WeaponType = family;
        game::RarityTypeComponent rare;
        rare.RarityType = rarity;
        Define(id, game::EntityType::Equipment, kind, weapon, rare);
    }
};

TEST_F(DropWeaponTest, TheCaseOffersTheFirstWeaponOfAFamilyThePlayerLacks) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        DropWeapon expected;
    };
    // Families decide, not ids: 2100 is a Pistol, so owning it rules out 2039 although the player
    // does not hold that one, and 2048 is offered with cap 2. Once all three families are owned,
    // the offer turns into 25 weapon blueprints with 0 in the cap field.
    const Case cases[] = {
        {"nothing owned", {}, {kFirst, 1, kRareCap}},
        {"first owned", {kFirst}, {kSecond, 1, 2}},
        {"first's family owned", {kFirstsCousin}, {kSecond, 1, 2}},
        {"first two families owned", {kFirstsCousin, kSecond}, {kThird, 1, 2}},
        {"all three owned", {kFirst, kSecond, kThird}, {game::StaticIds::WeaponBlueprint, 25, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so without this the weapons of one row would still
        // be owned in the next.
        Reset();
        for (int id : c.owned) InventoryManager::Add(id, 0);
        EXPECT_EQ(DropWeaponManager::GetDropWeaponId(), c.expected);
    }
}

// A listed id that lost its weapon definition is passed over with an error, never handed to the stock as a count.
TEST_F(DropWeaponTest, AListedIdThatIsNoWeaponIsPassedOver) {
    // Defined again as a plain resource, the id has no weapon components left, and the offer moves
    // on to 2048.
    Define(kFirst, game::EntityType::Resource);
    EXPECT_EQ(DropWeaponManager::GetDropWeaponId(), (DropWeapon{kSecond, 1, 2}));
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 1);
    engine::Log::ExpectErrors(1);
}

// A watching case opens at the first look that finds the hero within reach; taking it grants and hides it.
TEST_F(DropWeaponTest, TheCaseOpensForTheHeroWithinReachAndGrantsOnce) {
    engine::Object& hero = engine::Object::Create("Hero");
    hero.Add<game::PlayerBackPack>();
    // A hero at 7.1 must be out of reach and one at 7 within it, which pins the edge from both
    // sides.
    hero.GetTransform().SetPosition({7.1f, 0, 0});
    engine::Object& object = engine::Object::Create("Case");
    auto& weaponCase = object.Add<game::DropWeaponContainer>();
    int taken = 0;
    weaponCase.Init(engine::Unowned([&taken] { ++taken; }));
    test::Frames(1);
    weaponCase.StartOpenContainer();
    test::Frames(3, 1.0f);
    EXPECT_FALSE(weaponCase.CanTake());
    hero.GetTransform().SetPosition({7, 0, 0});
    test::Frames(2, 1.0f);
    ASSERT_TRUE(weaponCase.CanTake());

    weaponCase.OnTakeWeapon();
    // The second call must change nothing: the callback count stays at 1.
    weaponCase.OnTakeWeapon();
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(InventoryManager::ContainsInventoryItemId(kFirst));
    EXPECT_FALSE(weaponCase.CanTake());
    test::Frames(5, 1.0f);
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
