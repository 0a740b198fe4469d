// A teleport circle: stand in it while the ring fills and you are somewhere else.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/quests/IQuestTarget.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;

/// Off until it is initialised and started (at its start with onStartInitialization, or by whoever unlocks it);
/// then every filled ring sends the hero again.
class FastTeleport final : public engine::Component, public IQuestTarget {
public:
    static void Describe(engine::Type<FastTeleport>& type);

    static constexpr const char* kSound = "Teleport";
    static constexpr const char* kQuestEvent = "Complete";

    engine::Ref<PlayerActionWithProgressBarController> actionController;
    engine::Ref<engine::Transform> teleportTransform;
    /// The area entered; 0 is the open world.
    int dungeonArea = 0;
    engine::Ref<engine::Object> view;
    /// Played as the ring starts to fill.
    engine::Ref<engine::ParticleSystem> fx;
    bool onStartInitialization = true;
    engine::SceneEvent<> OnTeleport;

    /// Once per object; later calls change nothing, not even whether it works.
    void Initialization(bool startWork);
    void StartWork();
    void StopWork();
    bool IsWork() const { return isWork; }
    bool IsInitialized() const { return initialized; }

    int GetEventValue(std::string_view) override { return 0; }
    bool CanComplete(std::string_view) override { return true; }

private:
    void WhenStarted() override;
    void CanDoAction(bool& can);
    void OnStartAction();
    void OnComplete();
    void SetShown(bool shown);

    bool initialized = false;
    bool isWork = false;
};

} // namespace game
