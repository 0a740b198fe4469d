// The catalogue of tool and weapon models by level, and the view that mounts the best one the hero has reached.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/player/look/PlayerUpgradeContainer.h"

namespace game {

/// One per scene. Each template is built on first use, hidden under this object, and read from there; the models
/// are kept by level, lowest first, equal levels in the order authored.
class PlayerUpgradePrefabs final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradePrefabs>& type);

    /// Templates whose root carries a PlayerUpgradeItem; one without it is left out with an error.
    std::vector<engine::TemplateRef> prefabs;

    /// The live catalogue, or null.
    static PlayerUpgradePrefabs* Instance();

    /// Hidden models; clone one to mount it.
    const std::vector<engine::Ref<PlayerUpgradeItem>>& GetPrefabs();
    /// The highest level not above `level` (of equal levels the last); null when every one of the kind is higher.
    PlayerUpgradeItem* GetPrefab(PlayerUpgradeType type, int level);
    PlayerUpgradeItem* GetPrefab(UpgradeContainerType slot, int level);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Build();

    std::vector<engine::Ref<PlayerUpgradeItem>> items;
    bool built = false;
};

/// On the hero's model. The mining power is the level of the axe and the pick: whenever it changes, every mount
/// point of those that follows upgrades shows the catalogue's model for it.
class PlayerUpgradeView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgradeView>& type);

    /// Mount points kept as they are whatever the level: the sword and the shields.
    static bool FollowsLevel(UpgradeContainerType slot);

    /// Remounts where the level calls for another model; a mount point showing the right one is left alone.
    void Refresh();
    /// The level the tools are shown at now.
    int Level() const { return level; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnCharacteristics(const std::vector<int>& ids);
    int ReadLevel();

    int level = 0;
};

} // namespace game
