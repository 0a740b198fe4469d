/*
 * Gathers energy from kills and runs the timed window of the class form. isFormWork decides where
 * a kill goes: into save.EnergyChargeCount while no window runs, into save.DurationTime while one
 * does. Activating the form spends the energy and opens the window; the one-second tick or the
 * hero's own death closes it and switches the form off.
 */
#include "game/progression/classes/PlayerClassEnergy.h"

#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"

namespace game {

ENGINE_REGISTER(PlayerClassEnergySave);
ENGINE_REGISTER(PlayerClassEnergy);

void PlayerClassEnergySave::Describe(engine::Type<PlayerClassEnergySave>& type) {
    type.Field("EnergyChargeCount", &PlayerClassEnergySave::EnergyChargeCount);
    type.Field("DurationTime", &PlayerClassEnergySave::DurationTime);
}

void PlayerClassEnergy::Describe(engine::Type<PlayerClassEnergy>& type) {
    type.Action("ChargeFullEnergy", &PlayerClassEnergy::ChargeFullEnergy);
}

float PlayerClassEnergy::DefaultEnergy() const { return PlayerClassesManager::Settings().DefaultFormChargeEnergy; }

bool PlayerClassEnergy::IsFullEnergy() const { return save.EnergyChargeCount >= DefaultEnergy(); }

// The energy of a running window is already spent, so within it the form may be switched off and
// on again without paying twice.
bool PlayerClassEnergy::CanActiveForm() const { return isFormWork || IsFullEnergy(); }

void PlayerClassEnergy::ChargeFullEnergy() {
    save.EnergyChargeCount = DefaultEnergy();
    OnClassEnergyUpdate.Raise(save.EnergyChargeCount);
}

void PlayerClassEnergy::WhenStarted() {
    playerHealth = GetObject().Get<Health>();
    // Loaded before the listeners are attached, so kills add to the stored energy and the load
    // cannot overwrite them. With nothing stored, both values stay 0.
    if (auto loaded = SaveLoadDataManager::TryLoadValue<PlayerClassEnergySave>(PlayerClassEnergySave::SaveKey))
        save = *loaded;
    if (PlayerClassInform::IsPlayerClassWork())
        AttachListeners();
    else
        PlayerClassInform::OnPlayerClassWork.Add({this, &PlayerClassEnergy::AttachListeners});
    ApplicationLoader::SaveEvent.Add({this, &PlayerClassEnergy::Save});
}

// Runs straight from WhenStarted or later from the event. The listening flag prevents a second
// attachment, which would count each kill twice.
void PlayerClassEnergy::AttachListeners() {
    PlayerClassInform::OnPlayerClassWork.Remove({this, &PlayerClassEnergy::AttachListeners});
    if (listening) return;
    listening = true;
    Health::OnSomeDeath.Add({this, &PlayerClassEnergy::OnSomeDeath});
    if (Health* health = playerHealth.Get()) health->OnDeath.Add({this, &PlayerClassEnergy::OnOwnDeath});
    PlayerClassesManager::OnFormActivateStatus.Add({this, &PlayerClassEnergy::OnFormActivateStatus});
}

void PlayerClassEnergy::WhenDestroyed() {
    // These three do not depend on listening: the wait for the unlock exists only before
    // AttachListeners, Save is added in either case, and the tick is attached only during a
    // window.
    PlayerClassInform::OnPlayerClassWork.Remove({this, &PlayerClassEnergy::AttachListeners});
    ApplicationLoader::SaveEvent.Remove({this, &PlayerClassEnergy::Save});
    FrameUpdateEvent::OnSecondTick.Remove({this, &PlayerClassEnergy::OnSecondTick});
    if (!listening) return;
    Health::OnSomeDeath.Remove({this, &PlayerClassEnergy::OnSomeDeath});
    if (Health* health = playerHealth.Get()) health->OnDeath.Remove({this, &PlayerClassEnergy::OnOwnDeath});
    PlayerClassesManager::OnFormActivateStatus.Remove({this, &PlayerClassEnergy::OnFormActivateStatus});
}

void PlayerClassEnergy::Save() { SaveLoadDataManager::SaveValue(PlayerClassEnergySave::SaveKey, save); }

void PlayerClassEnergy::OnSomeDeath(Health& health, int) {
    if (&health == playerHealth.Get()) return;
    Characteristics* stats = GetObject().Get<Characteristics>();
    if (isFormWork) {
        // There is no upper limit: with 18 seconds left and 3 seconds per kill the window grows to
        // 21, past the 20 it started with. Without Characteristics the kill adds 0, but the update
        // is still raised.
        save.DurationTime += stats ? stats->GetCharacteristic(DurationByKillCharacteristicId) : 0;
        OnClassDurationUpdate.Raise(save.DurationTime);
        return;
    }
    // Not capped: every kill past the threshold still counts, and says so again.
    save.EnergyChargeCount += stats ? stats->GetCharacteristic(ChargeByKillCharacteristicId) : 0;
    OnClassEnergyUpdate.Raise(save.EnergyChargeCount);
    if (!IsFullEnergy()) return;
    isCharged = true;
    OnClassFormCharged.Raise();
}

void PlayerClassEnergy::OnOwnDeath(Health&) { StopWindow(); }

// Taking the form again with 12 seconds left does not restart the window; it goes on from 12.
void PlayerClassEnergy::OnFormActivateStatus(bool on) {
    if (on && !isFormWork) StartWindow();
}

void PlayerClassEnergy::StartWindow() {
    isFormWork = true;
    // All of it is spent, the excess too.
    save.EnergyChargeCount = 0;
    save.DurationTime = DefaultDurationTime;
    isCharged = false;
    FrameUpdateEvent::OnSecondTick.Add({this, &PlayerClassEnergy::OnSecondTick});
    // Raised last, so a listener that asks for the state already sees the window open and its full
    // duration.
    OnClassEnergyUpdate.Raise(0.0f);
}

void PlayerClassEnergy::OnSecondTick() {
    if (!isFormWork) return;
    save.DurationTime -= 1;
    OnClassDurationUpdate.Raise(save.DurationTime);
    // With no kills the twentieth tick reaches 0 and closes the window. Extensions may leave a
    // fraction, and 0.5 goes to -0.5, so the test is not for exactly 0.
    if (save.DurationTime <= 0) StopWindow();
}

void PlayerClassEnergy::StopWindow() {
    if (!isFormWork) return;
    // Cleared before DeactivateForm, so whatever that call sets off finds the window closed and
    // cannot stop it a second time.
    isFormWork = false;
    if (PlayerClassesManager::IsFormNow()) PlayerClassesManager::DeactivateForm();
    // A death leaves time over and the last tick may go below 0; either way the time-out is raised
    // with the duration at 0.
    save.DurationTime = 0;
    OnClassFormTimeOut.Raise();
    FrameUpdateEvent::OnSecondTick.Remove({this, &PlayerClassEnergy::OnSecondTick});
}

} // namespace game
