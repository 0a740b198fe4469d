// The lab in its carriage: opens the lab when the hero steps in, hums while a research runs, and waves an
// exclamation mark while there is something to do.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/base/buildings/BuildingBase.h"

namespace engine {
class Animator;
}

namespace game {

class ExclamationAnimation;

/// Stands outside any land tile, so it starts itself: it is at work from the moment its carriage opens.
class LabBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<LabBuilding>& type);

    /// Seconds of game time between two refreshes of its look.
    static constexpr float kCheckPeriod = 1;
    static constexpr const char* kOpenSound = "WindowOpen";
    static constexpr float kOpenVolume = 0.8f;

    /// The loaded scenes' lab building, or null; searched again once the cached one is gone.
    static LabBuilding* Instance();

    void UpdateState();

    engine::Ref<engine::Animator> animator;
    engine::Ref<ExclamationAnimation> exclamationAnimation;

protected:
    void StartWork() override;
    void OnPlayerTrigger() override;
    void OnPlayerExitTrigger() override;
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    engine::Routine CheckState();
    bool started = false;
};

} // namespace game
