// Tells the player once when the weapon can be levelled up or upgraded, and points at the bench in the train.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

class ShowWorldElements;

/// Watches only while the weapon it started with was below rare: a better weapon needs no reminder. Each banner
/// comes once per condition, until a check finds the condition lost (stock spent, weapon changed).
class WeaponUpgradeNotification final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponUpgradeNotification>& type);

    static constexpr float kBannerSeconds = 4;
    static constexpr const char* kUpgradeText = "You can upgrade your weapon in the train";
    static constexpr const char* kLevelUpText = "You can level up your weapon in the train";

    bool IsShow() const { return isShow; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void SetUp();
    void CacheWeapon();
    void Check();
    bool CanLevelUp() const;
    bool CanUpgrade() const;
    void OnAddResource(int resource, int count);
    void OnTakeResource(int resource, int count);
    void OnEnterTrain();
    void OnExitTrain();
    void OnEquipedItem(int uniqueId, int itemId);
    void Recache();

    engine::Ref<ShowWorldElements> show;
    bool watching = false;
    bool setUp = false;
    bool inTrain = false;
    bool isShow = false;
    bool upgradeAlreadyNotify = false;
    bool lvlUpAlreadyNotify = false;
    int weaponUniqueId = 0;
    int weaponItemId = 0;
    int lvl = 0;
    int maxLvl = 0;
    RarityType rarityType = RarityType::Common;
    CostData upgradeCost;
    CostData lvlUpCost;
};

} // namespace game
