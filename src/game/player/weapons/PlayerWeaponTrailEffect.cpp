/*
 * Moves the trail object between a mounted model and its mount point by changing its parent.
 */
#include "game/player/weapons/PlayerWeaponTrailEffect.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/look/PlayerUpgradeContainer.h"

namespace game {

ENGINE_REGISTER(PlayerWeaponTrailEffect);

void PlayerWeaponTrailEffect::Describe(engine::Type<PlayerWeaponTrailEffect>& type) {
    type.Field("parent", &PlayerWeaponTrailEffect::parent);
}

void PlayerWeaponTrailEffect::ParentTrail(PlayerUpgradeItem& model) {
    GetObject().SetParent(&model.GetObject(), false);
    // Position and angles are relative to the model, so they are set only after it has become the
    // parent.
    GetTransform().SetLocalPosition(model.GetTrailPos());
    GetTransform().SetLocalEulerAngles(model.GetTrailRot());
}

void PlayerWeaponTrailEffect::UnparentTrail() {
    if (engine::Transform* owner = parent.Get()) GetObject().SetParent(&owner->GetObject(), false);
}

// Takes a world position, unlike the local one set in ParentTrail.
void PlayerWeaponTrailEffect::SetCorrectPos(engine::Vec3 position) { GetTransform().SetPosition(position); }

} // namespace game
