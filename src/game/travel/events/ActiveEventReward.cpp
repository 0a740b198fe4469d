#include "game/travel/events/ActiveEventReward.h"

#include "game/base/loot/DropWeaponContainer.h"
#include "game/base/lootboxes/Lootbox.h"

namespace game {

ENGINE_REGISTER(ActiveEventReward);
ENGINE_REGISTER(ActiveEventRewardLootbox);
ENGINE_REGISTER(ActiveEventRewardWeaponContainer);

void ActiveEventReward::Describe(engine::Type<ActiveEventReward>&) {}

void ActiveEventRewardLootbox::Describe(engine::Type<ActiveEventRewardLootbox>& type) {
    type.Base<ActiveEventReward>();
    type.Field("lootbox", &ActiveEventRewardLootbox::lootbox).Required();
}

void ActiveEventRewardLootbox::Init(engine::Callback<> onTake) {
    if (lootbox) lootbox->Init(onTake);
}

void ActiveEventRewardLootbox::StartOpenContainer() {
    if (lootbox) lootbox->ActivateContainer();
}

void ActiveEventRewardWeaponContainer::Describe(engine::Type<ActiveEventRewardWeaponContainer>& type) {
    type.Base<ActiveEventReward>();
    type.Field("weaponContainer", &ActiveEventRewardWeaponContainer::weaponContainer).Required();
}

void ActiveEventRewardWeaponContainer::Init(engine::Callback<> onTake) {
    if (weaponContainer) weaponContainer->Init(onTake);
}

void ActiveEventRewardWeaponContainer::StartOpenContainer() {
    if (weaponContainer) weaponContainer->StartOpenContainer();
}

} // namespace game
