/*
 * Watches the stock, the train and the equipped weapon, and tells the player in two ways: by
 * banners outside the train, and by the elements behind `show` inside it. WhenStarted decides
 * whether to watch at all, and SetUp subscribes once the world is ready. The level and cost tests
 * read the copy made by CacheWeapon, so that copy has to be fresh before Check runs. The two
 * AlreadyNotify flags are shared by both ways, so what was pointed out in the train is not
 * announced again outside while its flag stands.
 */
#include "game/ui/notifications/WeaponUpgradeNotification.h"

#include "engine/reflect/Type.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/widgets/WindowStand.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(WeaponUpgradeNotification);

namespace {

// An item without a rarity component counts as Common, and so as below rare.
RarityType RarityOf(int itemId) {
    const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(itemId);
    return rarity ? rarity->RarityType : RarityType::Common;
}

bool BelowRare(RarityType rarity) { return rarity == RarityType::Common || rarity == RarityType::Uncommon; }

} // namespace

void WeaponUpgradeNotification::Describe(engine::Type<WeaponUpgradeNotification>& type) {
    type.Field("show", &WeaponUpgradeNotification::show);
}

void WeaponUpgradeNotification::WhenStarted() {
    weaponUniqueId = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon);
    // Id 0 means no weapon to watch. Returning before `watching` is set also lets WhenDestroyed
    // leave early, as nothing has been subscribed. The rarity is tested here and not again, so a
    // later change of weapon does not end the watch.
    if (weaponUniqueId == 0 || !BelowRare(RarityOf(InventoryManager::GetInventoryItemId(weaponUniqueId)))) return;
    watching = true;
    WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization())
        SetUp();
    else
        WorldManager::OnAfterLoadingWindowInitialization.Add({this, &WeaponUpgradeNotification::SetUp});
}

void WeaponUpgradeNotification::SetUp() {
    // On the waiting path SetUp stays subscribed to the loading event after it has run; a second
    // firing must not add the handlers twice.
    if (setUp) return;
    setUp = true;
    Stock::OnAddResource.Add({this, &WeaponUpgradeNotification::OnAddResource});
    TrainPlayerImmortal::OnEnterTrain.Add({this, &WeaponUpgradeNotification::OnEnterTrain});
    TrainPlayerImmortal::OnExitTrain.Add({this, &WeaponUpgradeNotification::OnExitTrain});
    TrainBaseManager::OnUpgradeLevel.Add({this, &WeaponUpgradeNotification::Check});
    InventoryEquipmentManager::OnEquipedItem.Add({this, &WeaponUpgradeNotification::OnEquipedItem});
    // Read again, because the equipment may have changed between WhenStarted and the end of
    // loading.
    weaponUniqueId = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon);
    weaponItemId = InventoryManager::GetInventoryItemId(weaponUniqueId);
    CacheWeapon();
    // The enter event has already passed if the player is in the train by now, so its handler is
    // called by hand. The weapon must be cached before this, since OnEnterTrain runs Check.
    if (TrainPlayerImmortal::IsInTrain) OnEnterTrain();
    Check();
}

void WeaponUpgradeNotification::WhenDestroyed() {
    if (!watching) return;
    WorldManager::OnAfterLoadingWindowInitialization.Remove({this, &WeaponUpgradeNotification::SetUp});
    // Watching without being set up means the world did not finish loading, so the handlers below
    // were not added.
    if (!setUp) return;
    Stock::OnAddResource.Remove({this, &WeaponUpgradeNotification::OnAddResource});
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &WeaponUpgradeNotification::OnEnterTrain});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &WeaponUpgradeNotification::OnExitTrain});
    TrainBaseManager::OnUpgradeLevel.Remove({this, &WeaponUpgradeNotification::Check});
    InventoryEquipmentManager::OnEquipedItem.Remove({this, &WeaponUpgradeNotification::OnEquipedItem});
    if (inTrain) OnExitTrain();
}

// The order matters: the level limit and the craft cost follow from the rarity, and the level-up
// cost from the level. Run it again whenever the weapon or its level changes.
void WeaponUpgradeNotification::CacheWeapon() {
    rarityType = RarityOf(weaponItemId);
    lvl = InventoryManager::GetInventoryItemLevel(weaponUniqueId);
    maxLvl = EquipmentRarityDataManager::GetMaxLevel(rarityType);
    upgradeCost = InventoryLevelUpgradeCost::GetWeaponCraftCost(rarityType);
    lvlUpCost = InventoryLevelUpgradeCost::GetItemUpgradeCost(lvl);
}

bool WeaponUpgradeNotification::CanLevelUp() const { return lvl < maxLvl && Stock::IsEnough(lvlUpCost); }

// Relies on the enum's numbers rising with rarity: at Legendary the answer is false, whatever is
// in stock.
bool WeaponUpgradeNotification::CanUpgrade() const {
    return int(rarityType) < int(RarityType::Legendary) && Stock::IsEnough(upgradeCost);
}

// In the train, an affordable step shows the elements and raises its flag. Otherwise they are
// hidden and a flag whose condition is gone is lowered, which lets its banner come again. Outside
// the train this does not raise a flag, since OnAddResource does so with the banner.
void WeaponUpgradeNotification::Check() {
    const bool canLevel = CanLevelUp();
    const bool canUpgrade = CanUpgrade();
    if (inTrain && (canLevel || canUpgrade)) {
        if (canLevel) lvlUpAlreadyNotify = true;
        if (canUpgrade) upgradeAlreadyNotify = true;
        isShow = true;
        if (show) show->Show();
        return;
    }
    if (!canLevel) lvlUpAlreadyNotify = false;
    if (!canUpgrade) upgradeAlreadyNotify = false;
    isShow = false;
    if (show) show->Hide();
}

void WeaponUpgradeNotification::OnAddResource(int resource, int) {
    if (inTrain) {
        if (resource == StaticIds::Gold || resource == StaticIds::WeaponBlueprint) Check();
        return;
    }
    // The banners send the player to the train's weapon rack: while there is none, or its carriage is still boarded
    // up, they would send him nowhere.
    if (!WindowManager::GetWindow(WindowType::WeaponsWindow) || !WindowStand::AnyOpens(WindowType::WeaponsWindow))
        return;
    // The flag makes the banner come on the gain that first completes the cost. If the cost were
    // 10 blueprints, going from 9 to 10 would show it and from 10 to 11 would not.
    if (resource == StaticIds::WeaponBlueprint && !upgradeAlreadyNotify && int(rarityType) <= int(RarityType::Mythic) &&
        Stock::IsEnough(upgradeCost)) {
        GameNotifications::Show(kUpgradeText, kBannerSeconds);
        upgradeAlreadyNotify = true;
    }
    if (resource == StaticIds::Gold && !lvlUpAlreadyNotify && lvl < maxLvl && Stock::IsEnough(lvlUpCost)) {
        GameNotifications::Show(kLevelUpText, kBannerSeconds);
        lvlUpAlreadyNotify = true;
    }
}

// Subscribed only while in the train, so that gold spent there can take the elements down.
void WeaponUpgradeNotification::OnTakeResource(int resource, int) {
    if (resource == StaticIds::Gold) Check();
}

// A new level makes the cached level and its cost stale, so they are read again before the test.
void WeaponUpgradeNotification::Recache() {
    CacheWeapon();
    Check();
}

void WeaponUpgradeNotification::OnEnterTrain() {
    // A repeated entry would add the two subscriptions below twice.
    if (inTrain) return;
    inTrain = true;
    Check();
    // Merging is not in the game yet; its update will land here as well.
    InventoryManager::OnUpdateItemLevel.Add({this, &WeaponUpgradeNotification::Recache});
    Stock::OnTakeResource.Add({this, &WeaponUpgradeNotification::OnTakeResource});
}

void WeaponUpgradeNotification::OnExitTrain() {
    if (!inTrain) return;
    // Leaves without a Check, so the AlreadyNotify flags keep what was shown in the train.
    inTrain = false;
    isShow = false;
    if (show) show->Hide();
    InventoryManager::OnUpdateItemLevel.Remove({this, &WeaponUpgradeNotification::Recache});
    Stock::OnTakeResource.Remove({this, &WeaponUpgradeNotification::OnTakeResource});
}

void WeaponUpgradeNotification::OnEquipedItem(int uniqueId, int itemId) {
    const auto* kind = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(itemId);
    // Other kinds of equipment raise the same event and must not replace the cached weapon.
    if (!kind || kind->Type != EquipmentType::Weapon) return;
    weaponUniqueId = uniqueId;
    // A different item earns its reminders afresh; another copy with the same item id keeps the
    // flags, though its level is read anew by its unique id.
    if (itemId != weaponItemId) {
        upgradeAlreadyNotify = false;
        lvlUpAlreadyNotify = false;
    }
    weaponItemId = itemId;
    CacheWeapon();
}

} // namespace game
