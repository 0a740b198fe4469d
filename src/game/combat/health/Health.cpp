/*
 * Keeps a fighter's current health, its fraction of the maximum and its death flags, and tells the
 * rest of the game about changes through events. A hit or heal enters ChangeHealth, passes
 * resistance, the hero's one-heart rule and the shield, is clamped, and is then announced; at 0 it
 * goes on to Death. Death may stop at the hero's revive offer, whose answer returns through
 * OnReviveAnswer. The maximum comes from Characteristics, so those must be found before health is
 * restored or loaded. Delayed calls end the timed immunities and start the automatic heal, and
 * they are cancelled on destruction.
 */
#include "game/combat/health/Health.h"
#include "game/units/search/SearchTarget.h"

#include <algorithm>
#include <climits>

#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/RevivePopUp.h"
#include "game/combat/health/Shield.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/QuestEvent.h"
#include "game/units/visuals/AnimatorHolder.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {

ENGINE_REGISTER(Health);

namespace {

constexpr float kPercent = 100;
// The lowest value a loss can have after a shield took its part; a loss that meets no shield is
// not limited by it.
constexpr float kLargestShieldedLoss = static_cast<float>(INT_MIN);

constinit engine::Ref<Health> playerHealth;
constinit engine::Ref<IRevivePopUp> revivePopUp;

} // namespace

void Health::Describe(engine::Type<Health>& type) {
    type.Field("autoHeal", &Health::autoHeal);
    type.Field("saveKey", &Health::saveKey);
    type.Field("healEffect", &Health::healEffect);
    type.Field("modificators", &Health::modificators);
    type.Field("HealthType", &Health::HealthType);
    type.Field("reactOnHit", &Health::reactOnHit);
    type.Field("UnitWidth", &Health::UnitWidth);
    type.Field("UnitHeight", &Health::UnitHeight);
    type.Field("GetInTargetDistanceMultiplier", &Health::GetInTargetDistanceMultiplier);
    type.Field("effectReceiver", &Health::effectReceiver);
    type.Field("shield", &Health::shield);
    type.Field("healthBarCanvas", &Health::healthBarCanvas);
    type.Field("OnDeathEditorEvent", &Health::OnDeathEditorEvent);
    type.Action("RestoreHealth", &Health::RestoreHealth);
    type.Action("Death", &Health::Death);
    type.Action("TechnicDeath", &Health::TechnicDeath);
    type.Action("SetImmortal", &Health::SetImmortal);
    type.Action("SetNonTarget", &Health::SetNonTarget);
}

Health* Health::PlayerHealth() { return playerHealth.Get(); }

void Health::SetRevivePopUp(IRevivePopUp* popUp) { revivePopUp = engine::Ref<IRevivePopUp>(popUp); }

// Without characteristics the maximum is 0, so RestoreHealth gives 0 and the clamp in ChangeHealth
// allows nothing above it.
float Health::MaxHealth() const { return characteristics ? characteristics->GetCharacteristic(CHARACTERISTIC_ID) : 0; }

bool Health::IsPlayer() const { return Get<PlayerBackPack>() != nullptr; }

void Health::WhenCreated() {
    if (!effectReceiver) effectReceiver = GetObject().GetInChildren<EffectReceiver>(true);
    if (!healthBarCanvas) healthBarCanvas = GetObject().GetInChildren<HealthBarColor>(true);
    characteristics = Get<Characteristics>();
    if (characteristics) {
        characteristics->OnUpdate.Add({this, &Health::OnCharacteristicsUpdate});
        // Read here because the OnCharacteristicsUpdate call at the end of this method passes only
        // the health id.
        regenerationValue = characteristics->GetCharacteristic(REGEN_CHARACTERISTIC_ID);
    }
    if (saveKey.empty()) {
        RestoreHealth();
    } else {
        Load();
        ApplicationLoader::SaveEvent.Add({this, &Health::Save});
    }
    FrameUpdateEvent::OnSecondTick.Add({this, &Health::Regeneration});
    if (IsPlayer()) {
        // The hero is the one health every enemy's search may pick without seeing it first.
        SearchTarget::AddTargetToAvailable(*this);
        playerHealth = this;
    }
    // Applies the loaded or restored fraction to the present maximum and fills the bar. A unit
    // saved at 0.4 whose maximum is now 200 starts with 80; the hero keeps the saved value itself.
    OnCharacteristicsUpdate({CHARACTERISTIC_ID});
    initialized = true;
    OnInitialization.Raise();
}

void Health::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &Health::Regeneration});
    if (!saveKey.empty()) ApplicationLoader::SaveEvent.Remove({this, &Health::Save});
    autoHealDelay.Cancel();
    hitImmunityEnd.Cancel();
    reviveImmunityEnd.Cancel();
    OnDestroyHealth.Raise(*this);
}

void Health::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    const auto has = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // A unit keeps its fraction; the hero's hearts are counted, so a new maximum does not refill or drain them.
    if (has(CHARACTERISTIC_ID)) {
        // The fraction stays as it was: at 0.5, a maximum going from 200 to 300 moves the unit
        // from 100 to 150.
        if (!IsPlayer()) currentHealth = MaxHealth() * healthPercent;
        // A guard scaled by its tile must start its bar full at the new maximum, not at the template's.
        if (!healthBarCanvas) healthBarCanvas = GetObject().GetInChildren<HealthBarColor>(true);
        if (HealthBarColor* bar = healthBarCanvas.Get()) {
            bar->SetMaxValue(MaxHealth());
            bar->UpdateValue(currentHealth);
        }
    }
    if (has(REGEN_CHARACTERISTIC_ID) && characteristics)
        regenerationValue = characteristics->GetCharacteristic(REGEN_CHARACTERISTIC_ID);
}

void Health::UpdatePercent() {
    const float max = MaxHealth();
    // With a maximum of 0 the last fraction is kept, which avoids dividing by zero and lets a unit
    // get its share back when the maximum returns.
    if (max != 0) healthPercent = currentHealth / max;
}

void Health::Save() {
    SaveLoadDataManager::SaveValue(saveKey + "_Percent", healthPercent);
    SaveLoadDataManager::SaveValue(saveKey + "_Value", currentHealth);
}

void Health::Load() {
    const auto percent = SaveLoadDataManager::TryLoadValue<float>(saveKey + "_Percent");
    healthPercent = percent.value_or(0.0f);
    currentHealth = SaveLoadDataManager::TryLoadValue<float>(saveKey + "_Value").value_or(0.0f);
    // A missing fraction means there is no save yet, so the zeros set above are replaced by full
    // health.
    if (!percent) RestoreHealth();
}

// Resistance is a percentage: a count of -50 against 30 becomes -35. Kinds other than None and
// Physic use the magic resistance, and positive counts are scaled too unless their kind is None.
float Health::GetDamageCount(float count, DamageType damageType) {
    if (!characteristics || damageType == DamageType::None) return count;
    const int resistance =
        damageType == DamageType::Physic ? CharacteristicIds::PhysicResistance : CharacteristicIds::MagicResistance;
    return count * (1 - characteristics->GetCharacteristic(resistance) / kPercent);
}

std::pair<float, bool> Health::ChangeHealth(float count, engine::Object* source, DamageType damageType, bool isCrit) {
    if (isDeath || (count < 0 && IsImmune())) return {0.0f, false};
    // Resistance comes before the heart rule, so a hit on the hero that is reduced to 0 takes no
    // heart, while one reduced from -40 to -10 still takes one.
    count = GetDamageCount(count, damageType);
    // The hero's health is a row of hearts: every hit takes exactly one.
    if (count < 0 && IsPlayer()) count = -1;
    // The capacity is read before the shield is told of the hit. With 30 left, a loss of 50
    // becomes 20 and a loss of 10 becomes 0; the inner minimum stops spare capacity from turning
    // into healing.
    if (count < 0 && shield && shield->CurrentShieldCapacity() != 0) {
        const float capacity = shield->CurrentShieldCapacity();
        shield->UpdateShieldCapacity(count);
        count = std::max(std::min(count + capacity, 0.0f), kLargestShieldedLoss);
    }
    const float old = currentHealth;
    // The upper bound is held at 0 or more because std::clamp is undefined when it lies below the
    // lower one. At 10 health a count of -25 gives a change of -10.
    currentHealth = std::clamp(old + count, 0.0f, std::max(0.0f, MaxHealth()));
    const float change = currentHealth - old;
    // A source that is being destroyed this frame still counts as the author of this hit.
    engine::Ref<engine::Object> sourceRef(source);

    if (change != 0) ShowNumber(change, isCrit, damageType);
    if (change > 0 && healEffect) {
        healEffect->SetActive(false);
        healEffect->SetActive(true);
    }
    if (change < 0) {
        if (IsPlayer()) EasyVibration::Vibrate(VibrationType::MediumImpact);
        auto* sourceStats = source ? source->Get<Characteristics>() : nullptr;
        if (reactOnHit && sourceStats && sourceStats->GetCharacteristic(PUSHING_POWER_ID) != 0)
            SetAnimatorTrigger(HitTrigger);
        OnSomeDamaged.Raise(*this, GetID(&GetObject()), change, sourceRef.Get());
    }
    // Stored before Death runs, so death listeners can ask for the last source. Heals overwrite it
    // too, and a null source clears it.
    lastHitSource = sourceRef;
    OnChangeHealth.Raise(count, GetObject(), sourceRef.Get());
    UpdatePercent();
    if (currentHealth <= 0) Death();
    // Must follow Death, since it reads isDeath. A hero waiting at 0 for the revive answer is not
    // dead and so still gets the hit immunity below.
    ScheduleAutoHeal();
    if (change < 0 && IsPlayer() && !isDeath) StartHitImmunity();
    return {change, isDeath};
}

void Health::ShowNumber(float change, bool isCrit, DamageType damageType) {
    PrefabComponent* number = PrefabsManager::Instantiate(DamageNumberTemplate);
    if (!number) return;
    number->GetTransform().SetPosition(GetTransform().Position());
    // Rounds down, not towards zero: -2.5 is shown as -3 and 2.5 as 2.
    OnDamageNumber.Raise(number->GetObject(), engine::FloorToInt(change), isCrit, damageType);
}

// Each call starts the wait again: changes at 0 and 2 seconds lead to one heal at 5.5.
// Regeneration does not pass through here.
void Health::ScheduleAutoHeal() {
    autoHealDelay.Cancel();
    autoHealDelay = {};
    if (!isDeath && autoHeal)
        autoHealDelay = DelayCallManager::DelayCall({this, &Health::RestoreHealth}, AUTO_HEAL_DELAY);
}

void Health::StartHitImmunity() {
    hitImmunity = true;
    hitImmunityEnd.Cancel();
    hitImmunityEnd = DelayCallManager::DelayCall({this, [this] { hitImmunity = false; }}, IMMORTAL_TIME_AFTER_HIT);
}

void Health::RestoreHealth() {
    currentHealth = MaxHealth();
    UpdatePercent();
    OnChangeHealth.Raise(currentHealth, GetObject(), nullptr);
}

// Writes the health directly, so no event, number or heal effect follows from a regeneration tick.
void Health::Regeneration() {
    if (isDeath || regenerationValue <= 0) return;
    currentHealth = std::clamp(currentHealth + regenerationValue, 0.0f, std::max(0.0f, MaxHealth()));
    UpdatePercent();
}

void Health::CheckHealth() {
    if (currentHealth <= 0) Death();
}

void Health::Death() {
    if (isDeath) return;
    if (IsPlayer()) {
        if (IRevivePopUp* popUp = revivePopUp.Get()) {
            // The hero waits at 0 health, alive, while the offer is open.
            if (popUp->IsReviveNow()) return;
            if (popUp->CanRevive()) return popUp->OpenReward({this, &Health::OnReviveAnswer});
        }
    }
    isTechnicDeath = false;
    currentHealth = 0;
    // Set before the events, so a listener that calls Death or ChangeHealth on this health again
    // gets an early return.
    isDeath = true;
    SetColliderEnabled(false);
    isKilled = true;
    // Listeners may hand this unit back to its pool or destroy it; everything below still runs on it this frame.
    DelegateExtensions::SafeInvoke<Health&>(OnDeath, *this);
    DelegateExtensions::SafeInvoke<Health&, int>(OnSomeDeath, *this, GetID(&GetObject()));
    QuestEvent::Report({}, {}, std::string(KillEvent), 1, &GetObject());
    OnDeathEditorEvent.Raise();
    ProgressTrackerComplete();
    SetAnimatorTrigger(DeathTrigger);
}

void Health::SetAnimatorTrigger(std::string_view trigger) {
    OnAnimatorTrigger.Raise(GetObject(), trigger);
    const std::string name(trigger);
    // A holder takes the trigger without the parameter check that a plain animator gets.
    if (AnimatorHolder* holder = Get<AnimatorHolder>()) return holder->SetTrigger(name);
    if (engine::Animator* animator = GetObject().GetInChildren<engine::Animator>(true))
        if (animator->HasParameter(name)) animator->SetTrigger(name);
}

void Health::OnReviveAnswer(bool revived) {
    if (!revived) return Death();
    RestoreHealth();
    // OnStartNonTarget is raised only when neither immortality was already on. Likewise the
    // delayed end stays silent if SetImmortal(true) came meanwhile.
    const bool wasImmortal = immortal || reviveImmunity;
    reviveImmunity = true;
    if (!wasImmortal) OnStartNonTarget.Raise(*this);
    reviveImmunityEnd.Cancel();
    reviveImmunityEnd = DelayCallManager::DelayCall({this,
                                                     [this] {
                                                         if (!reviveImmunity) return;
                                                         reviveImmunity = false;
                                                         if (!immortal) OnEndNonTarget.Raise(*this);
                                                     }},
                                                    IMMORTAL_TIME_AFTER_REVIVE);
}

// Skips the revive offer and leaves currentHealth and isKilled alone. The technical flag is set
// before OnDeath so listeners can tell this from a kill.
void Health::TechnicDeath() {
    if (isDeath) return;
    isTechnicDeath = true;
    isDeath = true;
    SetColliderEnabled(false);
    DelegateExtensions::SafeInvoke<Health&>(OnDeath, *this);
}

// Health is not refilled here: a caller bringing a unit back has to restore it separately.
void Health::SetDeathState(bool dead) {
    isDeath = dead;
    SetColliderEnabled(!dead);
}

void Health::SetColliderEnabled(bool enabled) {
    if (!effectReceiver) effectReceiver = GetObject().GetInChildren<EffectReceiver>(true);
    EffectReceiver* receiver = effectReceiver.Get();
    if (!receiver) return;
    if (enabled)
        receiver->EnableCollider();
    else
        receiver->DisableCollider();
}

void Health::SetHealthType(game::HealthType type) {
    // The field hides the enum of the same name, hence game::HealthType in the signature; before
    // `::` the lookup considers only types and namespaces, so HealthType::Ally still works.
    HealthType = type;
    GetObject().SetTag(type == HealthType::Ally ? "Ally" : "Enemy");
}

void Health::SetImmortal(bool value) {
    if (immortal == value) return;
    immortal = value;
    (value ? OnStartNonTarget : OnEndNonTarget).Raise(*this);
}

// Shares both events with SetImmortal, so a listener must read the flags to know which one
// changed.
void Health::SetNonTarget(bool value) {
    if (nonTarget == value) return;
    nonTarget = value;
    (value ? OnStartNonTarget : OnEndNonTarget).Raise(*this);
}

// Reads isKilled, not isDeath, so a technical death does not count, and SetDeathState(false) does
// not take a kill back.
int Health::GetEventValue(std::string_view eventName) { return eventName == KillEvent && isKilled ? 1 : 0; }

bool Health::CanComplete(std::string_view eventName) { return !(eventName == KillEvent && isKilled); }

} // namespace game
