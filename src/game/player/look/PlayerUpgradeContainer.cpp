/*
 * Tracks which model sits on a mount point and keeps the swing trail attached to it. The model is
 * found among the direct children, cached, and looked up again when the cache is empty. Replacing
 * one takes two steps in order: `DestroyItem` frees the trail and removes the old model, then
 * `SetNewItem` records the new one and moves the trail over.
 */
#include "game/player/look/PlayerUpgradeContainer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/weapons/PlayerWeaponTrailEffect.h"

namespace game {

ENGINE_REGISTER(PlayerUpgradeItem);
ENGINE_REGISTER(PlayerUpgradeIgnoreItem);
ENGINE_REGISTER(PlayerUpgradeContainer);

void PlayerUpgradeItem::Describe(engine::Type<PlayerUpgradeItem>& type) {
    type.Field("type", &PlayerUpgradeItem::type);
    type.Field("slotType", &PlayerUpgradeItem::slotType);
    type.Field("level", &PlayerUpgradeItem::level);
    type.Field("trailPos", &PlayerUpgradeItem::trailPos);
    type.Field("trailRot", &PlayerUpgradeItem::trailRot);
}

void PlayerUpgradeIgnoreItem::Describe(engine::Type<PlayerUpgradeIgnoreItem>&) {}

void PlayerUpgradeContainer::Describe(engine::Type<PlayerUpgradeContainer>& type) {
    type.Field("type", &PlayerUpgradeContainer::type);
    type.Field("trailEffect", &PlayerUpgradeContainer::trailEffect);
}

PlayerUpgradeItem* PlayerUpgradeContainer::FindItem() const {
    // A model marked for destruction can still be listed among the children, so it is passed over;
    // otherwise a lookup right after `DestroyItem` could return the dying one.
    for (engine::Object* child : GetObject().Children())
        if (PlayerUpgradeItem* item = child->Get<PlayerUpgradeItem>(); item && !child->IsDestroying()) return item;
    return nullptr;
}

PlayerUpgradeItem* PlayerUpgradeContainer::GetItem() const {
    if (!playerUpgradeItem) playerUpgradeItem = FindItem();
    return playerUpgradeItem.Get();
}

bool PlayerUpgradeContainer::IsIgnoreViewUpgrade() const {
    // The direct lookup covers a mount point that has never been enabled, whose cached reference
    // is still empty.
    return upgradeIgnoreItem || GetObject().Get<PlayerUpgradeIgnoreItem>();
}

void PlayerUpgradeContainer::WhenEnabled() {
    upgradeIgnoreItem = GetObject().Get<PlayerUpgradeIgnoreItem>();
    playerUpgradeItem = FindItem();
}

void PlayerUpgradeContainer::WhenStarted() {
    PlayerWeaponTrailEffect* trail = trailEffect.Get();
    if (!trail) return;
    trail->Init(GetTransform());
    if (PlayerUpgradeItem* item = GetItem()) trail->ParentTrail(*item);
}

void PlayerUpgradeContainer::SetNewItem(PlayerUpgradeItem& item) {
    playerUpgradeItem = &item;
    if (PlayerWeaponTrailEffect* trail = trailEffect.Get()) trail->ParentTrail(item);
}

void PlayerUpgradeContainer::DestroyItem() {
    // A mount point never shown has not given its trail a home yet; without one the trail would go with the model.
    if (PlayerWeaponTrailEffect* trail = trailEffect.Get()) {
        trail->Init(GetTransform());
        trail->UnparentTrail();
    }
    if (PlayerUpgradeItem* item = GetItem()) engine::Object::Destroy(item->GetObject());
    // Clearing the cache makes the next `GetItem` search the children again.
    playerUpgradeItem = nullptr;
}

} // namespace game
