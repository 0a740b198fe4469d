/*
 * Runs a weapon case from closed to taken and hidden. StartOpenContainer polls the hero's
 * distance; once he is near, the lid opens and the prize model appears. The progress bar then
 * calls OnTakeWeapon, which grants the prize, tells the owner and starts the closing. The flag
 * canTake links these stages: it is set on opening and cleared by the take.
 */
#include "game/base/loot/DropWeaponContainer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropContainerAnimator.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/DropWeaponManager.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

namespace game {
namespace {

// The prize pops out just above the case's floor.
constexpr engine::Vec3 kPrizeLift{0, 1, 0};

} // namespace

ENGINE_REGISTER(DropWeaponContainer);

void DropWeaponContainer::Describe(engine::Type<DropWeaponContainer>& type) {
    type.Base<engine::Component>();
    type.Field("actionProgressbarController", &DropWeaponContainer::actionProgressbarController);
    type.Field("animator", &DropWeaponContainer::animator);
    type.Field("fx", &DropWeaponContainer::fx);
    type.Field("weaponSpawn", &DropWeaponContainer::weaponSpawn);
    type.Action("StartOpenContainer", &DropWeaponContainer::StartOpenContainer);
}

void DropWeaponContainer::WhenStarted() {
    canTake = false;
    if (animator) animator->Init(engine::Callback<>(this, &DropWeaponContainer::OnOpenContainer));
    // The condition only narrows the answer: a refusal already in can stays one, and a closed or
    // emptied case adds its own.
    if (actionProgressbarController)
        actionProgressbarController->Initialization(
            engine::Callback<>(this, &DropWeaponContainer::OnTakeWeapon),
            engine::Callback<bool&>(this, [this](bool& can) { can = can && canTake; }), 0);
    if (fx) fx->SetActive(false);
}

void DropWeaponContainer::Init(engine::Callback<> onTakeWeapon) { onTakeWeaponAction = std::move(onTakeWeapon); }

void DropWeaponContainer::StartOpenContainer() {
    // Ends an earlier watch first, so two of them cannot open the case one after the other.
    StopAllRoutines();
    StartRoutine(WatchHero());
}

engine::Routine DropWeaponContainer::WatchHero() {
    for (;;) {
        // Waits before looking, so even a hero standing beside the case sees it open a step later.
        // While there is no hero, the watch simply goes on.
        co_await engine::Seconds(kWatchStep);
        const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
        if (!hero) continue;
        if (glm::distance(hero->GetTransform().Position(), GetTransform().Position()) <= distanceToCase) {
            OpenContainer();
            co_return;
        }
    }
}

void DropWeaponContainer::OpenContainer() {
    canTake = true;
    // The animator reports back through the callback given in WhenStarted. Without one no report
    // would come, so the prize is shown directly.
    if (animator)
        animator->PlayOpenAnim();
    else
        OnOpenContainer();
}

void DropWeaponContainer::OnOpenContainer() { SpawnWeapon(); }

void DropWeaponContainer::SpawnWeapon() {
    // Removes the previous model, so repeated calls do not stack weapons in the case.
    if (weaponModel) PrefabsManager::Destroy(weaponModel.Get());
    engine::Transform& under = weaponSpawn ? *weaponSpawn : GetTransform();
    const int id = DropWeaponManager::GetDropWeaponId().id;
    // A weapon is shown by its type's prefab, another prize by its own prefab data. With neither,
    // no model is made but the effect still lights.
    if (const auto* family = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(id))
        weaponModel = DropWeaponManager::SpawnPrefabComponent(family->WeaponType, under);
    else if (const auto* prefab = EntitiesDataManager::FindComponent<PrefabData>(id))
        weaponModel = DropWeaponManager::SpawnPrefabComponent(prefab->PrefabComponent, under);
    if (fx) fx->SetActive(true);
}

void DropWeaponContainer::OnTakeWeapon() {
    if (!canTake) return;
    // Cleared before anything is granted, so a repeated call stops at the check above and the
    // prize is paid once.
    canTake = false;
    if (fx) fx->SetActive(false);
    // Held in a local, so the piece, the grant and the analytics event name the same prize even if
    // granting changes the manager's next answer.
    const DropWeaponManager::DropWeapon prize = DropWeaponManager::GetDropWeaponId();
    DropObjectManager::SpawnDropObject(prize.id, GetTransform().Position() + kPrizeLift, 1, true, prize.count, 1,
                                       DropObjectAnim::DropAndTakeClear);
    // Weapons enter the inventory as one item at the prize's level; other prizes enter the stock
    // by count.
    if (EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(prize.id))
        InventoryManager::Add(prize.id, prize.level);
    else
        Stock::Add(prize.id, prize.count, GameAnalResType::PlayerActivity);
    if (weaponModel) PrefabsManager::Destroy(weaponModel.Get());
    weaponModel = nullptr;
    // Runs after the grant, so the owner's action finds the prize already handed over. Init may
    // not have been called, hence the check.
    if (onTakeWeaponAction.IsCallable()) onTakeWeaponAction();
    StartRoutine(CloseAndHide());
    Analytics::CustomEvent("DropWeaponContainer", {{"RewardId", prize.id}});
}

engine::Routine DropWeaponContainer::CloseAndHide() {
    co_await engine::Seconds(kCloseDelay);
    if (animator) animator->PlayeCloseAnim();
    // The second wait leaves the lid time to close: it starts closing 2 seconds after the take,
    // and the object is deactivated, not destroyed, at 4.
    co_await engine::Seconds(kCloseDelay);
    GetObject().SetActive(false);
}

} // namespace game
