// An object of the level that exists only for part of the story: switched on while its condition holds and off
// while it does not, with a template spawned in its place and authored calls on each change.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Templates.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/conditions/InGameConditions.h"
#include "game/quests/conditions/WorldSetUp.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

/// On the object it switches; it keeps working while that object is off. Without a condition the object stays as
/// the scene made it. Nothing is saved: the state is read again from the quests and cut-scenes at every load.
class InGameEventObject final : public engine::Component {
public:
    static void Describe(engine::Type<InGameEventObject>& type);

    engine::Poly<InGameConditionBase> QuestCondition;
    /// For the scene's authors; never shown.
    std::string description;
    /// Spawned in the object's place at each activation.
    engine::TemplateRef prefab;
    engine::SceneEvent<> onActivate;
    /// Raised after onActivate only when the condition came true in play, not at a load that finds it true: for
    /// what remarks on the change, which a player who loads into it long after never saw happen.
    engine::SceneEvent<> onActivateInPlay;
    engine::SceneEvent<> onDeactivate;
    /// Seconds of game time between a change to true and the activation; the first set-up never waits.
    float activationDelay = 0;

    void Initialization();
    void OnConditionStatus(bool value, bool fromInitialization = false);
    bool Initialized() const { return initialized; }
    bool IsActiveNow() const { return isActiveNow; }
    engine::Object* SpawnedObject() const { return spawnedObject.Get(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnReport(bool value);
    void Activate();
    void ActivateInPlay();
    void Deactivate(bool fromInitialization);

    engine::Ref<engine::Object> spawnedObject;
    DelayCallData activationDelayData;
    bool initialized = false;
    bool isActiveNow = false;
    WorldSetUp setUp;
};

} // namespace game
