// Mount points on the hero's body for his tools and weapons, and the models mounted on them.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/nodes/Resource.h"

namespace game {

class PlayerWeaponTrailEffect;

ENGINE_ENUM(UpgradeContainerType, int, Axe = 0, Pick = 1, Sword = 2, Head = 3, ShieldHand = 4, ShieldBack = 5,
            SwordBack = 6);

/// On the root of a tool or weapon model. All of it is authored.
class PlayerUpgradeItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeItem>& type);

    PlayerUpgradeType type = PlayerUpgradeType::None;
    /// The mount point it belongs on.
    UpgradeContainerType slotType = UpgradeContainerType::Axe;
    /// The tool level from which this model is shown; the catalogue picks the highest one reached.
    int level = 0;
    /// Metres and degrees of the swing trail within this model: along its edge, not its handle.
    engine::Vec3 trailPos{0};
    engine::Vec3 trailRot{0};

    PlayerUpgradeType GetType() const { return type; }
    UpgradeContainerType GetContainerType() const { return slotType; }
    int GetLevel() const { return level; }
    engine::Vec3 GetTrailPos() const { return trailPos; }
    engine::Vec3 GetTrailRot() const { return trailRot; }
};

/// Marks a mount point whose model stays as authored whatever the hero's level.
class PlayerUpgradeIgnoreItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeIgnoreItem>& type);
};

/// One mount point. Its model is the first child carrying a PlayerUpgradeItem, read each time it is enabled and
/// on demand while it has never been: tools rest hidden until first swung. Its trail, when it has one, rides on
/// that model.
class PlayerUpgradeContainer final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeContainer>& type);

    UpgradeContainerType type = UpgradeContainerType::Axe;
    /// Optional; lit by the swing clips.
    engine::Ref<PlayerWeaponTrailEffect> trailEffect;

    UpgradeContainerType GetType() const { return type; }
    /// Null for a mount point without a model.
    PlayerUpgradeItem* GetItem() const;
    PlayerWeaponTrailEffect* GetTrailEffect() const { return trailEffect.Get(); }
    bool IsIgnoreViewUpgrade() const;
    /// The model must already be a child of this mount point; the trail moves onto it.
    void SetNewItem(PlayerUpgradeItem& item);
    /// Takes the trail back first, so that it outlives the model.
    void DestroyItem();

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    PlayerUpgradeItem* FindItem() const;

    mutable engine::Ref<PlayerUpgradeItem> playerUpgradeItem;
    engine::Ref<PlayerUpgradeIgnoreItem> upgradeIgnoreItem;
};

} // namespace game
