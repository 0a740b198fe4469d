// The arena's portal in the station, which opens once its quest is done, and the reward zone beside it that
// gives its prizes once the hero has brought what it asks for.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class NavObstacle;
class Object;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class CollectableResource;
class FastTeleport;
class NeedResources;
struct QuestData;

/// The portal's own ring moves the hero; the scene binds `EnterToArena` to its teleport event.
class FastArenaEnter final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaEnter>& type);

    /// 0 opens the portal at once.
    int unlockFromQuestCompleteId = 0;
    engine::Ref<FastTeleport> fastTeleport;

    void EnterToArena();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnWorldReady();
    void OnCompleteQuest(const QuestData& quest, int id);
    void Unlock();

    bool waitingWorld = false;
    bool waitingQuest = false;
};

/// Paid once, for good: its delivered amounts are saved under `rewardZoneSaveKey`.
class FastArenaRewardZone final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaRewardZone>& type);

    engine::Ref<NeedResources> needResources;
    std::string rewardZoneSaveKey;
    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;
    engine::SceneEvent<> onEnoughResources;
    engine::Ref<engine::NavObstacle> obstacle;
    engine::Ref<engine::Object> collectableRewardsParent;

    /// Nothing in the game asks; it answers false.
    bool IsOpen() const { return false; }

private:
    void WhenStarted() override;
    void OnZoneEnter();
    void OnZoneExit();
    void OnEnoughResources();

    std::vector<engine::Ref<CollectableResource>> rewards;
};

} // namespace game
