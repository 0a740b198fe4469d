/*
 * Charges the hero's rage from the damage he deals and runs it for a limited time. OnSomeDamaged
 * adds to the saved DamageDone until NeedDamageDone is met; StartRageMode then spends the charge,
 * adds the boosts and schedules StopRageMode, which takes them off. IsRageNow and the start and
 * stop events have to change together, because ComboPanel, for one, reads the flag and listens to
 * both events.
 */
#include "game/player/rage/PlayerRageMode.h"

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/casting/TriggerSpellComponent.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/effects/PlayerFx.h"

namespace game {

namespace {

// Takes the boosts from the rage spell's first effect only. A null, when the spell, its effects or
// the list is missing, lets rage run without boosts.
const CharacteristicBoostList* RageBoosts() {
    const SpellData* spell = EntitiesDataManager::FindComponent<SpellData>(PlayerRageMode::RageModeId);
    if (!spell || spell->Effects.empty()) return nullptr;
    return spell->Effects.front().GetComponent<CharacteristicBoostList>();
}

} // namespace

ENGINE_REGISTER(PlayerRageModeSave);
ENGINE_REGISTER(PlayerRageMode);

void PlayerRageModeSave::Describe(engine::Type<PlayerRageModeSave>& type) {
    type.Field("DamageDone", &PlayerRageModeSave::DamageDone);
}

void PlayerRageMode::Describe(engine::Type<PlayerRageMode>& type) {
    type.Field("onRageModeStartSceneEvent", &PlayerRageMode::onRageModeStartSceneEvent);
    type.Action("StartRageMode", &PlayerRageMode::StartRageMode);
    type.Action("StopRageMode", &PlayerRageMode::StopRageMode);
}

PlayerRageMode* PlayerRageMode::Current() {
    Health* hero = Health::PlayerHealth();
    return hero ? hero->GetObject().Get<PlayerRageMode>() : nullptr;
}

float PlayerRageMode::TempkostylMultiplier() { return LevelsManager::CurrentLevel() != 0 ? kLaterLevelsShare : 1; }

// Worked out anew at each call, so the need moves with the units' power and the level; the product
// is cut down to a whole number.
int PlayerRageMode::NeedDamageDone() {
    return static_cast<int>(TilesManager::UnitsPowerMultiplier() * kBaseNeed * TempkostylMultiplier());
}

int PlayerRageMode::CurrentDamageDone() const { return static_cast<int>(save.DamageDone); }

void PlayerRageMode::WhenCreated() {
    playerHealth = GetObject().Get<Health>();
    if (SaveLoadDataManager::Contains(PlayerRageModeSave::SaveKey))
        save = SaveLoadDataManager::LoadValue<PlayerRageModeSave>(PlayerRageModeSave::SaveKey);
    Health::OnSomeDamaged.Add({this, &PlayerRageMode::OnSomeDamaged});
    if (Health* health = playerHealth.Get()) health->OnDeath.Add({this, &PlayerRageMode::OnHeroDeath});
    ApplicationLoader::SaveEvent.Add({this, &PlayerRageMode::Save});
}

// The boosts go with the hero's characteristics; only the flag and the pending stop outlive him.
void PlayerRageMode::WhenDestroyed() {
    Save();
    Health::OnSomeDamaged.Remove({this, &PlayerRageMode::OnSomeDamaged});
    if (Health* health = playerHealth.Get()) health->OnDeath.Remove({this, &PlayerRageMode::OnHeroDeath});
    ApplicationLoader::SaveEvent.Remove({this, &PlayerRageMode::Save});
    DelayCallManager::Cancel(delayedStopRage.Id);
    // If the hero goes away in mid-rage, listeners still get their stop here, as the timer that
    // would have raised it has just been cancelled.
    if (IsRageNow) {
        IsRageNow = false;
        OnRageModeStop.Raise();
    }
}

void PlayerRageMode::Save() { SaveLoadDataManager::SaveValue(PlayerRageModeSave::SaveKey, save); }

void PlayerRageMode::OnSomeDamaged(Health& health, int, float change, engine::Object* source) {
    // Only this object's own hits charge rage, and they add nothing while it runs.
    if (source != &GetObject() || IsRageNow) return;
    if (!health.IsPlayer()) {
        // Damage arrives as a negative change: -12.4 adds 12.
        save.DamageDone += static_cast<float>(engine::RoundToInt(-change));
        OnKillCountUpdate.Raise(CurrentDamageDone());
    }
    // Tested after a hit and not at load, so a stored charge that already meets the need starts
    // rage on the hero's next hit.
    if (CurrentDamageDone() >= NeedDamageDone()) StartRageMode();
}

void PlayerRageMode::OnHeroDeath(Health&) { StopRageMode(); }

void PlayerRageMode::StartRageMode() {
    // Rage can be started again while it runs, and the old timer would then end the new one early.
    DelayCallManager::Cancel(delayedStopRage.Id);
    save.DamageDone = 0;
    IsRageNow = true;
    Characteristics* stats = GetObject().Get<Characteristics>();
    if (stats)
        if (const CharacteristicBoostList* boosts = RageBoosts())
            stats->AddBoost(std::string(kBoostSource), boosts->Boosts, true);
    // Read after the boosts are added. A hero without characteristics, or with a duration of 0 or
    // less, gets kDefaultRageTime.
    const float duration = stats ? stats->GetCharacteristic(RAGE_DURATION_CHARACTERISTIC) : 0;
    RageTime = duration > 0 ? duration : kDefaultRageTime;
    delayedStopRage = DelayCallManager::DelayCall({this, &PlayerRageMode::StopRageMode}, RageTime);
    if (PlayerFx* fx = GetObject().Get<PlayerFx>()) fx->Play(PlayerFxType::Rage);
    // The events come last, so listeners find the flag, the boosts, RageTime and the pending stop
    // already set.
    OnRageModeStart.Raise();
    TriggerSpellComponent::OnRageModeStart.Raise();
    onRageModeStartSceneEvent.Raise();
}

// Reached from the timer, the hero's death and a scene action. It doesn't ask whether rage is on,
// so a death outside rage raises OnRageModeStop too, and listeners must bear a stop without a
// start.
void PlayerRageMode::StopRageMode() {
    // When death or the action comes first, the timer is still pending and would otherwise cut a
    // later rage short.
    DelayCallManager::Cancel(delayedStopRage.Id);
    IsRageNow = false;
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->RemoveBoost(std::string(kBoostSource), true);
    if (PlayerFx* fx = GetObject().Get<PlayerFx>()) fx->Stop(PlayerFxType::Rage);
    OnRageModeStop.Raise();
}

} // namespace game
