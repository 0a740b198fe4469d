// The chest of a dungeon level, the boss whose fall beats the level, the countdown over the entrance, and the
// link from a dungeon's scene to its entrance.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Object;
class ParticleSystem;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class DungeonArea;
class DungeonLoader;
class Health;
class PlayerActionWithProgressBar;
class ShowWorldElements;

/// Hidden until the level is beaten, or until the hero comes back into a beaten run whose chest is still shut;
/// pays once a run.
class DungeonChestReward final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonChestReward>& type);

    /// Played as the chest rises for a beaten level.
    static constexpr const char* kRiseSound = "MineChest";

    void Init();
    void Show();
    void Hide();
    /// The ring has filled: the run's reward is paid and the chest goes.
    void OnOpenChest();
    bool IsTaken() const { return takeReward; }
    int Level() const { return currLvl; }
    int DungeonId() const { return currId; }

    engine::Ref<PlayerActionWithProgressBar> actionProgressBar;
    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;
    engine::Ref<engine::Object> view;
    engine::SceneEvent<> onCollect;
    engine::Ref<engine::ParticleSystem> takeFx;
    engine::Ref<engine::ParticleSystem> showFx;
    /// Shown and hidden with the chest.
    engine::Ref<engine::Object> obstacle;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnStartDungeon(int id, int level);
    void OnFinishDungeon(int id, int level, bool result);
    void OnZoneEnter();
    void OnZoneExit();
    void CanOpen(bool& can) { can = can && !takeReward && currId != 0; }

    int currLvl = 0;
    int currId = 0;
    bool takeReward = false;
    bool completeLevel = false;
};

/// On the enemy whose real death beats the current dungeon's level; a technical death (the level being cleared)
/// counts for nothing.
class DungeonBossComponent final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonBossComponent>& type);

    void Initialization();
    void OnDeath(Health& health);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnStartDungeon(int id, int level);

    engine::Ref<Health> health;
    bool isInitialized = false;
};

/// The world panel over an entrance that counts the cooldown down once a second and closes itself when 1 s or
/// less is left, running the entrance's end action.
class DungeonCooldownPanel final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonCooldownPanel>& type);

    void StartCooldown(int id, engine::Callback<> onEnd);
    void StopCooldown();
    void Show();
    void Hide();
    bool IsActive() const;
    bool IsRunning() const { return running; }

    engine::Ref<ShowWorldElements> showWorldElements;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Object> container;

private:
    void WhenDestroyed() override;
    void OnSecondTick();

    engine::Callback<> onCooldownEndAction;
    int currId = 0;
    bool running = false;
};

/// In a dungeon's scene: hands the scene's loader and area to the entrance of the same dungeon id as it loads.
class DungeonSyncComponent final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonSyncComponent>& type);

    int GetId() const { return Id; }

    int Id = 0;
    engine::Ref<DungeonLoader> dungeonLoader;
    engine::Ref<DungeonArea> dungeonArea;

private:
    void WhenCreated() override;
};

} // namespace game
