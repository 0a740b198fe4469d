// Marks a battle unit as a boss: when it engages, its fight becomes a boss fight with doors, music and a panel.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class BattleUnitBase;
class BlockDoor;
enum class BattleUnitState : int;

/// Sits on the boss unit's own object. Without a battle unit there it never starts a fight.
class BossFightComponent final : public engine::Component {
public:
    static void Describe(engine::Type<BossFightComponent>& type);

    static constexpr std::string_view kDefaultMusic = "ArenaMusic";

    /// The music of this fight; empty plays the arena music.
    std::string BossMusic;
    /// Shut, in this order, for as long as the fight lasts.
    std::vector<engine::Ref<BlockDoor>> Doors;
    engine::SceneEvent<> onStartFight;
    engine::SceneEvent<> onEndFight;

    /// The boss's battle unit, found once at start; null when there is none.
    BattleUnitBase* GetBattleUnitBase() const { return battleUnit.Get(); }
    std::string_view Music() const { return BossMusic.empty() ? kDefaultMusic : std::string_view(BossMusic); }

    void OnStartFight();
    void OnEndFight(bool bossKilled);
    /// Clears every effect and spell cooldown of the boss and gives him his full health back.
    void ResetBoss();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Initialize();
    void OnUnitState(BattleUnitState state);

    engine::Ref<BattleUnitBase> battleUnit;
    bool isInitialized = false;
};

} // namespace game
