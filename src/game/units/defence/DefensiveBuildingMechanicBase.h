// What a defence does while it works: shoot, spin, block or call the horde. The frame starts and stops it.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class DefensiveBuildingMain;

/// Lives on a child of the building with its own IDComponent. Initialised once, then started once per build
/// and stopped when the stock runs out; it spends the stock through the frame.
class DefensiveBuildingMechanicBase : public engine::Component {
public:
    static void Describe(engine::Type<DefensiveBuildingMechanicBase>& type);

    /// Game seconds from paying to the start of work.
    float buildTime = 1;
    /// A clip name; empty plays nothing.
    std::string startWorkSound;
    float startWorkSoundVolume = 1;
    /// The mechanic's object is shown only while it works, so that an empty plot shows no floating parts.
    bool hideWhenIdle = false;

    virtual void Initialization(DefensiveBuildingMain& main);
    virtual void OnSecondTick() {}
    virtual bool CanInteraction() { return true; }
    virtual void BeforeStartWorkAnimation() {}
    virtual void OnFirstBuild() {}
    virtual void OnStartCooldown() {}
    virtual void OnEndCooldown() {}
    virtual void OnUpgrade() {}
    virtual void OnStartWork() = 0;
    virtual void OnStopWork() = 0;

    /// Asks the frame to stop work and start the cooldown.
    void StopWork();
    /// The mechanic's entity id, read from its IDComponent once.
    int ID();
    float BuildTime() const { return buildTime; }
    bool IsInitialized() const { return initialized; }
    DefensiveBuildingMain* BuildingMain() const { return buildingMain.Get(); }

protected:
    void WhenDestroyed() override;
    /// Plays the start clip at the mechanic.
    void PlayStartWorkSound();

    engine::Ref<DefensiveBuildingMain> buildingMain;

private:
    void SecondTick() { OnSecondTick(); }

    int id = 0;
    bool idRead = false;
    bool initialized = false;
};

} // namespace game
