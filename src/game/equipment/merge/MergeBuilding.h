// The merge bench in its carriage, and the place aboard where a station's blueprints open that carriage.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class PlayerActionWithProgressBarController;

/// Standing at the bench opens the merge window; walking away closes it.
class MergeBuilding final : public engine::Component {
public:
    static void Describe(engine::Type<MergeBuilding>& type);

    static constexpr const char* kOpenSound = "WindowOpen";
    static constexpr float kOpenVolume = 0.8f;

    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;

private:
    void WhenStarted() override;
    void OnEnter();
    void OnExit();
};

/// Takes one train blueprint while the train stands at `atLevel` and raises it a level, which opens the carriage
/// of that level. The zone shows only at that level.
class CarriageBlueprintPlace final : public engine::Component {
public:
    static void Describe(engine::Type<CarriageBlueprintPlace>& type);

    static constexpr const char* kFindBlueprints = "Find the blueprints for the train";
    /// A place that opens under the hero's feet, as the depot's does when the first blueprint is laid on the same
    /// spot, keeps its banner back this long: he did not walk in to ask for a blueprint he cannot have yet.
    static constexpr double kQuietAfterOpening = 1.5;

    int atLevel = 1;
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    /// Shown only while the train stands at `atLevel`.
    engine::Ref<engine::Object> place;

    bool CanDroopResource() const;
    void OnAction();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Refresh();
    void OnEnter();
    void CanDo(bool& can) { can = can && CanDroopResource(); }

    double openedAt = -1e9;
};

} // namespace game
