/*
 * Mounts weapon templates on a hero's hands and checks which hand holds them, how far the arms
 * turn, and how rage swaps the worn model and adds its boost. SetUp writes the templates and wires
 * the hero's components by hand; DefineWeapon then gives a weapon id its model, so that an equip
 * event leads from the id to a template in the hands. The rage flag, the events and the entity
 * table are static and do not belong to the hero; a rage step sets the flag first and raises its
 * event after.
 */
#include <gtest/gtest.h>

#include "../combat/casting/CastingFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/weapons/TwoHandShooting.h"
#include "game/player/weapons/WeaponRageModeManager.h"
#include "game/player/weapons/WeaponRoot.h"

namespace {

using game::WeaponGripType;
using game::WeaponRoot;

constexpr int kPistol = 3900;
constexpr int kBareStaff = 3901;
constexpr int kPower = 3;

// A hero with two hands and a caster; weapon templates of each grip written to the test's own content.
class WeaponsTest : public test::CastingTest {
protected:
    void SetUp() override {
        CastingTest::SetUp();
        // File name and grip are the same word, so the path Weapons/Hip gives a weapon with the
        // Hip grip. The Muzzle child bears the name that bulletStart refers to; SetWeapon hands
        // that point back, and a null there stops the mounting test.
        for (const char* grip : {"Hip", "Shoulder", "Pistol", "Pistol2H"})
            core::WriteContent(std::string("Templates/Weapons/") + grip + ".yaml",
                               std::string("name: ") + grip + "\ncomponents:\n  PrefabComponent: {CanPool: true}\n" +
                                   "  WeaponObject: {GripType: " + grip + ", bulletStart: Muzzle}\n" +
                                   "children:\n  - {name: Muzzle, at: [0, 0, 0.3]}\n");
        Spell(173, Damage(game::SpellAttackType::Single, 1));
        Spell(4900, Damage(game::SpellAttackType::Single, 2));
        hero = MakeCaster({0, 0, 0});
        engine::Object& player = *hero.fighter.object;
        hand = &engine::Object::Create("Hand", &player).GetTransform();
        offHand = &engine::Object::Create("OffHand", &player).GetTransform();
        staff = &engine::Object::Create("Staff", &player).GetTransform();
        root = &player.Add<WeaponRoot>();
        root->bareHands = staff;
        game::GripSettings hands;
        hands.Parent = hand;
        hands.SecondParent = offHand;
        // The mounting test counts on this Pistol entry being the table's first: Hip has no entry
        // of its own and is expected in the same hand. This is also the entry with a second
        // parent, which the other pistol of a pair needs.
        root->GripTypeSettings.InsertOrAssign(WeaponGripType::Pistol, hands);
        game::GripSettings shoulder;
        shoulder.Parent = offHand;
        root->GripTypeSettings.InsertOrAssign(WeaponGripType::Shoulder, shoulder);
        arms = &player.Add<game::TwoHandShooting>();
        arms->rightArm = hand;
        arms->leftArm = offHand;
        shooting = &player.Add<game::PlayerShooting>();
        player.Add<game::WeaponRageModeManager>();
    }
    void TearDown() override {
        // The flag is static and outlives the hero, so it is cleared here, however the test ended,
        // or the next test would start in rage.
        game::PlayerRageMode::IsRageNow = false;
        CastingTest::TearDown();
    }
    // A weapon definition: its attack, its model and, for rage, two pistols and more power.
    static void DefineWeapon(int id, const char* model, bool rageParts) {
        game::EntityData weapon;
        weapon.Id = id;
        weapon.Type = game::EntityType::Equipment;
        auto attack = std::make_unique<game::AutoAttackSpellComponent>();
        attack->SpellId = 4900;
        weapon.Components.emplace_back(std::move(attack));
        auto prefab = std::make_unique<game::PrefabData>();
        prefab->PrefabComponent = model;
        weapon.Components.emplace_back(std::move(prefab));
        if (rageParts) {
            auto rage = std::make_unique<game::WeaponRageModeComponentData>();
            rage->weaponPrefab = "Weapons/Pistol2H";
            // The same 40 that the rage test adds to the hero's base power while the two pistols
            // are out.
            rage->characteristics.Boosts = {{kPower, 40, 0}};
            weapon.Components.emplace_back(std::move(rage));
        }
        game::EntitiesDataManager::AddEntity(std::move(weapon));
    }
    // The weapon component sits on the root of its model, so the parent of its object is the hand
    // it was mounted on. No weapon gives null, which fails a comparison instead of crashing the
    // test.
    static engine::Object* Holder(const game::WeaponObject* weapon) {
        return weapon ? weapon->GetObject().Parent() : nullptr;
    }

    test::Caster hero;
    engine::Transform* hand = nullptr;
    engine::Transform* offHand = nullptr;
    engine::Transform* staff = nullptr;
    WeaponRoot* root = nullptr;
    game::TwoHandShooting* arms = nullptr;
    game::PlayerShooting* shooting = nullptr;
};

// Each grip goes to its own hand, a grip with no entry to the table's first one, and pistols come in pairs.
TEST_F(WeaponsTest, EachGripIsMountedOnItsHandAndPistolsComeInPairs) {
    struct Case {
        const char* weapon;
        engine::Transform* held;
        bool pair;
    };
    // The order matters: the pair comes after single weapons and before one, so a second pistol
    // has to appear and then go again. The checks after the loop need Weapons/Pistol to be the
    // last one mounted.
    const Case cases[] = {
        {"Weapons/Shoulder", offHand, false},
        {"Weapons/Hip", hand, false},
        {"Weapons/Pistol2H", hand, true},
        {"Weapons/Pistol", hand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        ASSERT_NE(root->SetWeapon(c.weapon), nullptr) << "the muzzle point";
        EXPECT_EQ(Holder(root->CurrentWeapon()), &c.held->GetObject());
        EXPECT_EQ(root->SecondWeapon() != nullptr, c.pair);
        if (c.pair) EXPECT_EQ(Holder(root->SecondWeapon()), &offHand->GetObject());
        EXPECT_EQ(root->SecondBulletStart() != nullptr, c.pair);
        root->OnShoot(false);
        test::Frames(1);
        // Both hands are counted together, so a weapon left over from the case before would raise
        // the sum: after the pair, a lone pistol must give 1 and not 3.
        EXPECT_EQ(hand->GetObject().GetAllInChildren<game::WeaponObject>().size() +
                      offHand->GetObject().GetAllInChildren<game::WeaponObject>().size(),
                  c.pair ? 2u : 1u)
            << "the previous weapons were handed back";
    }
    // Kept as a pointer so that the checks below compare the mounted instance itself; a fresh copy
    // of the same template would fail them.
    game::WeaponObject* mounted = root->CurrentWeapon();
    root->SetWeapon("Weapons/Pistol");
    EXPECT_EQ(root->CurrentWeapon(), mounted) << "the same template again changes nothing";
    EXPECT_EQ(staff->LocalScale(), engine::Vec3(0)) << "the bare-handed staff hides behind a weapon";
    EXPECT_EQ(root->SetWeapon("Weapons/Missing"), nullptr);
    EXPECT_EQ(root->CurrentWeapon(), mounted) << "an unknown template leaves the hands as they were";
}

// Angles are measured on the ground from the hero's forward z axis, positive towards x, and height
// is ignored. The point (5, 0, 5) gives 45; (0.1, 0, -5) lies about 179 degrees round and is held
// at 90, its mirror image at -90. A point straight overhead has no direction on the ground and
// gives 0.
TEST_F(WeaponsTest, AnArmTurnsAtMostARightAngleEitherWay) {
    struct Case {
        engine::Vec3 point;
        float angle;
    };
    test::Frames(1);
    ASSERT_TRUE(arms->IsInitialized());
    for (const Case& c : {Case{{0, 0, 5}, 0}, Case{{5, 0, 5}, 45}, Case{{-5, 1, 0}, -90}, Case{{0.1f, 0, -5}, 90},
                          Case{{-0.1f, 0, -5}, -90}, Case{{0, 3, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.z);
        EXPECT_NEAR(arms->CalculateAngleToTarget(c.point), c.angle, 0.01f);
    }
    arms->OnEnableDisableMechanic(true);
    // The arms turn over many frames, so the goals are given again before each one. At 45 degrees
    // the x part of a hand's forward is about 0.71, which the bound of 0.6 below leaves some room
    // for.
    for (int i = 0; i < 120; ++i) {
        arms->UpdatePositions({5, 0, 5}, {-5, 0, 5});
        test::Frames(1);
    }
    EXPECT_NEAR(arms->CurrentRightDot(), 0, 1) << "the right arm reached its goal";
    EXPECT_NEAR(arms->CurrentLeftDot(), 0, 1);
    EXPECT_GT(hand->Forward().x, 0.6f);
    EXPECT_LT(offHand->Forward().x, -0.6f);
}

// The worn weapon's model goes into the hands; in rage it becomes two pistols with its rage boost, and back after.
TEST_F(WeaponsTest, RageSwapsTheWornWeaponForItsRageViewAndGivesItBack) {
    DefineWeapon(kPistol, "Weapons/Pistol", true);
    DefineWeapon(kBareStaff, "Weapons/Hip", false);
    test::Frames(1);
    // Read before anything is equipped, so the later checks measure the change and do not depend
    // on the hero's own figure.
    const float power = hero.fighter.stats->GetCharacteristic(kPower);
    game::InventoryEquipmentManager::OnEquipedItem.Raise(1, kPistol);
    ASSERT_NE(root->CurrentWeapon(), nullptr);
    EXPECT_EQ(root->CurrentWeaponPrefab(), "Weapons/Pistol");

    game::PlayerRageMode::IsRageNow = true;
    game::PlayerRageMode::OnRageModeStart.Raise();
    EXPECT_EQ(root->CurrentWeaponPrefab(), "Weapons/Pistol2H");
    EXPECT_TRUE(shooting->IsTwoHandShooting());
    EXPECT_FLOAT_EQ(hero.fighter.stats->GetCharacteristic(kPower), power + 40);

    // A weapon without rage parts taken up mid-rage drops the old one's and brings nothing of its own.
    game::InventoryEquipmentManager::OnEquipedItem.Raise(2, kBareStaff);
    EXPECT_EQ(root->CurrentWeaponPrefab(), "Weapons/Hip");
    EXPECT_FALSE(shooting->IsTwoHandShooting());
    EXPECT_FLOAT_EQ(hero.fighter.stats->GetCharacteristic(kPower), power);

    // No new start event is raised here: a weapon taken up while rage is already on must come out
    // in its rage form by the equip event alone.
    game::InventoryEquipmentManager::OnEquipedItem.Raise(1, kPistol);
    EXPECT_EQ(root->CurrentWeaponPrefab(), "Weapons/Pistol2H");
    game::PlayerRageMode::IsRageNow = false;
    game::PlayerRageMode::OnRageModeStop.Raise();
    EXPECT_EQ(root->CurrentWeaponPrefab(), "Weapons/Pistol");
    EXPECT_FALSE(shooting->IsTwoHandShooting());
    EXPECT_FLOAT_EQ(hero.fighter.stats->GetCharacteristic(kPower), power);
}

} // namespace
