/*
 * Adapts two kinds of prize container to one event interface. Init hands the container the action
 * to run when it is taken, and StartOpenContainer makes it available once the event is won. The
 * lootbox version only forwards both calls, while the weapon case also has its zone ring switched
 * off and on around them.
 */
#include "game/travel/events/ActiveEventReward.h"

#include "game/base/loot/DropWeaponContainer.h"
#include "game/base/lootboxes/Lootbox.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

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

namespace {

// The case's ring is dark until the event is won, so that nobody stands at a prize that cannot be taken yet.
ActiveZonePlayerTrigger* CaseRing(DropWeaponContainer* container) {
    // The ring is two references away and either may be unset. A null result makes the callers
    // skip the ring and still run the container.
    PlayerActionWithProgressBarController* controller =
        container ? container->actionProgressbarController.Get() : nullptr;
    return controller ? controller->playerZoneTrigger.Get() : nullptr;
}

} // namespace

void ActiveEventRewardWeaponContainer::Init(engine::Callback<> onTake) {
    if (!weaponContainer) return;
    weaponContainer->Init(onTake);
    // Pairs with the Activate in StartOpenContainer; without that call the ring would stay off
    // after the win.
    if (ActiveZonePlayerTrigger* ring = CaseRing(weaponContainer.Get())) ring->Deactivate();
}

void ActiveEventRewardWeaponContainer::StartOpenContainer() {
    if (!weaponContainer) return;
    // The ring goes back on before the case is started, undoing what Init did.
    if (ActiveZonePlayerTrigger* ring = CaseRing(weaponContainer.Get())) ring->Activate();
    weaponContainer->StartOpenContainer();
}

} // namespace game
