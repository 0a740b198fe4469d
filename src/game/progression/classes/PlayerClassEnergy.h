// The energy that kills gather to pay for the class form, and the form's running time that kills extend.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Health;

/// Saved under "PlayerClassEnergySave".
struct PlayerClassEnergySave {
    static constexpr std::string_view SaveKey = "PlayerClassEnergySave";
    float EnergyChargeCount = 0;
    /// Seconds left of the running form window; 0 when none runs.
    float DurationTime = 0;

    static void Describe(engine::Type<PlayerClassEnergySave>& type);
};

/// On the hero. Works only once the class system is unlocked. A form window starts with the form and runs on the
/// one-second tick until its time is out or the hero dies; switching the form off by hand leaves it running.
class PlayerClassEnergy final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassEnergy>& type);

    /// The hero's characteristics: energy per kill, and seconds of form per kill while a window runs.
    static constexpr int ChargeByKillCharacteristicId = 382;
    static constexpr int DurationByKillCharacteristicId = 383;
    static constexpr float DefaultDurationTime = 20.0f;

    engine::Event<float> OnClassEnergyUpdate;
    engine::Event<> OnClassFormCharged;
    engine::Event<float> OnClassDurationUpdate;
    engine::Event<> OnClassFormTimeOut;

    /// True while a window runs or the energy is full.
    bool CanActiveForm() const;
    bool IsFullEnergy() const;
    bool IsFormWork() const { return isFormWork; }
    /// Exactly full, for the tutorial; raises the energy update only.
    void ChargeFullEnergy();
    void Save();

    float CurrentEnergy() const { return save.EnergyChargeCount; }
    float CurrentDuration() const { return save.DurationTime; }
    float DefaultEnergy() const;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void AttachListeners();
    void OnSomeDeath(Health& health, int id);
    void OnOwnDeath(Health& health);
    void OnFormActivateStatus(bool on);
    void OnSecondTick();
    void StartWindow();
    void StopWindow();

    PlayerClassEnergySave save;
    engine::Ref<Health> playerHealth;
    bool isFormWork = false;
    bool isCharged = false;
    bool listening = false;
};

} // namespace game
