// A mineable world object (a tree, a rock, an ore vein): miners take its capacity hit by hit, and it grows back.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace game {

class ResourceViewAnimation;
class ResourceCapacityViewContaier;

ENGINE_ENUM(PlayerUpgradeType, int, None = 0, Axe = 1, Pick = 2, Sword = 3, Armor = 4, Bow = 5);

/// What the hero's mine actions send with a hit: whether the hero's tool is good enough for the node.
struct CorrectEquipLevelData {
    bool IsCorrectLevel = true;
    int LevelEquip = 0;
    PlayerUpgradeType UpgradeType = PlayerUpgradeType::None;
};

/// What one hit yields; the miner adds `collected` to the stock itself.
struct ResourceHit {
    int collected = 0;
    /// The node is empty.
    bool ended = false;
};

/// Its values come from its definition (ResourceObjectData) at Initialize; before that it holds nothing.
class Resource : public engine::Component, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<Resource>& type);

    /// Below this share of full capacity, in percent, the node shows its more worn stages.
    static constexpr float kWornPercent = 40;
    static constexpr float kFreshPercent = 80;
    /// The stage of an empty node.
    static constexpr int kEmptyStage = 3;

    /// Reads the definition and the save, then announces the node as recovered.
    virtual void Initialize();
    virtual bool IsCanCollect() const { return currentCapacity > 0; }
    /// Takes up to `power` capacity. `equip` is given by the hero's own mine actions only; a wrong tool shows
    /// the hit but takes nothing. An empty node answers (0, true).
    virtual ResourceHit OnHit(int power, engine::Object* miner, const CorrectEquipLevelData* equip);

    int CurrentCapacity() const { return currentCapacity; }
    int DefaultCapacity() const { return defaultCapacity; }
    int ResourcePerCapacity() const { return resourcePerCapacity; }
    int GetResourceType() const { return ResourceType; }
    /// The capacity bar, for a node that is not empty; called by the hero's bar trigger.
    void ShowResourceCapacity();
    void HideResourceCapacity();
    /// The wear stage shown: 0 fresh to 3 empty.
    int Stage() const;
    bool IsInitialized() const { return initialized; }

    /// Raised with the node when a hit empties it.
    engine::Event<Resource*> OnEndCapacity;
    /// Raised with the node when it refills, and once at the end of Initialize.
    engine::Event<Resource*> OnRecoveryCapacity;
    engine::SceneEvent<> OnEndCapacitySceneEvent;
    engine::SceneEvent<> OnRecoveryCapacitySceneEvent;
    engine::SceneEvent<> onHit;

    /// Seconds after the last counting hit until the node refills; 0 or less never refills.
    float RecoveryTime = 0;
    bool IgnoreRecoveryTimeFromAdminData = false;
    int MinEquipLevel = 0;
    bool obstacleStatic = false;
    bool disableObstacleOnEndCapacity = false;
    /// The carve that keeps walkers out of the node; switched on and off with the node's life.
    engine::Ref<engine::Object> obstacle;
    std::string sound;
    /// The holder of the capacity bar; may be none.
    engine::Ref<ResourceCapacityViewContaier> capacityView;
    /// The worker that has claimed the node; workers only.
    engine::Ref<engine::Component> CurrentWorker;

protected:
    virtual void SetData();
    /// A node that keeps no record starts full.
    virtual void LoadSave() { currentCapacity = defaultCapacity; }
    virtual void Save() {}
    /// Restarts the refill countdown; 0 or less refills on the next frame.
    void RecoveryDelay(float seconds);
    void WhenDestroyed() override;

    int defaultCapacity = 0;
    int resourcePerCapacity = 1;
    int ResourceType = 0;
    int currentCapacity = 0;
    int id = 0;
    bool initialized = false;

private:
    static constexpr float kHitVolume = 0.6f;
    static constexpr float kHitPitchLow = 0.9f;
    static constexpr float kHitPitchHigh = 1.1f;

    void RecoveryCapacity();
    /// `collected`: what a hit just took, which the carry-limit mark counts as already in the stock.
    void UpdateView(int collected = 0);
    void PlayHitSound();
    /// The hero's carry limit of this node's resource, when he has one.
    std::optional<int> CarryLimit() const;
    void SetObstacle(bool on);

    engine::Ref<ResourceViewAnimation> animation;
    DelayCallData capacityRecoveryDelay;
};

} // namespace game
