/*
 * Turns a touched collider into a hit: damage to a Health, or a strike on a Resource whose yield
 * goes into the Stock. PlayerActions asks IsCorrectTrigger, then calls Subscribes, and calls
 * DoAction when a swing lands. After that the Health or Resource reports through its own events,
 * which the actions pass on, with the collider, as OnRemoveTrigger, OnUnactiveTrigger or
 * OnActiveTrigger. The listened lists hold that pairing and tell the destroy methods what to
 * unhook.
 */
#include "game/player/actions/PlayerActionKinds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kHitVolume = 0.2f;
constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;

// The collider may sit on a child of the object that carries the component, so the parents are
// searched when its own object has none. The result can be null, and each caller checks for it.
template <class T>
T* OnObjectOf(engine::Collider& collider) {
    engine::Object& object = collider.GetObject();
    if (T* found = object.Get<T>()) return found;
    return object.GetInParent<T>();
}

} // namespace

ENGINE_REGISTER(PlayerActionBase);
ENGINE_REGISTER(PlayerActionAttack);
ENGINE_REGISTER(PlayerActionMine);
ENGINE_REGISTER(PlayerActionMineOre);

void PlayerActionBase::Describe(engine::Type<PlayerActionBase>& type) {
    type.Field("actionType", &PlayerActionBase::actionType);
    type.Field("power", &PlayerActionBase::power);
    type.Field("actionDot", &PlayerActionBase::actionDot);
    type.Field("firstDot", &PlayerActionBase::firstDot);
}

void PlayerActionBase::WhenStarted() {
    // Read once up front so the power is right before the first OnUpdate. An action that does not
    // override UpdatePower keeps the power it was given.
    UpdatePower();
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Add({this, &PlayerActionBase::OnCharacteristicsUpdate});
}

void PlayerActionBase::WhenDestroyed() {
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Remove({this, &PlayerActionBase::OnCharacteristicsUpdate});
}

void PlayerActionBase::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    (void)ids;
    // The ids are not looked at, so a change to an unrelated characteristic merely repeats the
    // read.
    UpdatePower();
}

void PlayerActionAttack::Describe(engine::Type<PlayerActionAttack>& type) { type.Base<PlayerActionBase>(); }
void PlayerActionMine::Describe(engine::Type<PlayerActionMine>& type) { type.Base<PlayerActionBase>(); }
void PlayerActionMineOre::Describe(engine::Type<PlayerActionMineOre>& type) { type.Base<PlayerActionMine>(); }

bool PlayerActionAttack::IsCorrectTrigger(engine::Collider& collider) {
    const Health* health = OnObjectOf<Health>(collider);
    return health && !health->IsDeath();
}

void PlayerActionAttack::DoAction(engine::Collider& collider) {
    Health* health = OnObjectOf<Health>(collider);
    if (!health) return;
    // Damage is a negative change of health: a power of 3 goes in as -3.
    health->ChangeHealth(static_cast<float>(-power), &GetObject());
    engine::AudioSource& sound = SoundManager::PlaySound(HIT_SOUND, false, false, 1, false, kHitVolume);
    sound.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
    // A killing blow stops here: it has its sound but gets no number of its own.
    if (health->CurrentHealth() <= 0) return;
    // The blow's own number, where the body was struck, on top of the one the health shows for its loss.
    PrefabComponent* number = PrefabsManager::Instantiate(Health::DamageNumberTemplate);
    if (!number) return;
    number->GetTransform().SetPosition(collider.GetTransform().Position());
    const float count = health->GetDamageCount(static_cast<float>(power), DamageType::None);
    Health::OnDamageNumber.Raise(number->GetObject(), engine::RoundToInt(count), false, DamageType::None);
}

void PlayerActionAttack::Subscribes(engine::Collider& collider) {
    Health* health = OnObjectOf<Health>(collider);
    if (!health) return;
    // One Health is listened to once, however often it is touched; a second handler would report
    // the same death twice.
    for (const auto& [known, unused] : listened)
        if (known.Get() == health) return;
    listened.emplace_back(health, &collider);
    health->OnDeath.Add({this, &PlayerActionAttack::OnDeath});
}

// PlayerActions answers the event by erasing its record of the collider, so a corpse no longer
// keeps the hero swinging.
void PlayerActionAttack::OnDeath(Health& dead) {
    for (const auto& [health, collider] : listened)
        if (health.Get() == &dead && collider) OnRemoveTrigger.Raise(actionType, *collider);
}

void PlayerActionAttack::WhenDestroyed() {
    PlayerActionBase::WhenDestroyed();
    // A Health may be gone before the hero, which leaves its Ref null; only the living ones still
    // have a handler to remove.
    for (const auto& [health, collider] : listened)
        if (health) health->OnDeath.Remove({this, &PlayerActionAttack::OnDeath});
    listened.clear();
}

bool PlayerActionMine::IsCorrectTrigger(engine::Collider& collider) {
    const Resource* node = OnObjectOf<Resource>(collider);
    return node && node->IsCanCollect();
}

void PlayerActionMine::DoAction(engine::Collider& collider) {
    Resource* node = OnObjectOf<Resource>(collider);
    if (!node) return;
    // The node receives its own minimum level as the level of the tool, together with the tool
    // kind that ToolType picks for this action.
    CorrectEquipLevelData equip;
    equip.LevelEquip = node->MinEquipLevel;
    equip.UpgradeType = static_cast<PlayerUpgradeType>(ToolType());
    const int collected = node->OnHit(power, &GetObject(), &equip).collected;
    // A hit that yields nothing leaves the Stock untouched.
    if (collected != 0) Stock::Add(node->GetResourceType(), collected, GameAnalResType::CollectResource);
}

// Passed as an int and cast back in DoAction, so the class declaration does not have to name the
// enum.
int PlayerActionMine::ToolType() const { return static_cast<int>(PlayerUpgradeType::Axe); }
int PlayerActionMineOre::ToolType() const { return static_cast<int>(PlayerUpgradeType::Pick); }

void PlayerActionMine::Subscribes(engine::Collider& collider) {
    Resource* node = OnObjectOf<Resource>(collider);
    if (!node) return;
    // Coming back to a known node must not add the handlers again. The entry outlives the node's
    // stay in the zone and goes only in WhenDestroyed.
    for (const auto& [known, unused] : listened)
        if (known.Get() == node) return;
    listened.emplace_back(node, &collider);
    node->OnEndCapacity.Add({this, &PlayerActionMine::OnEnd});
    node->OnRecoveryCapacity.Add({this, &PlayerActionMine::OnRecovered});
}

// Leads from the node an event names back to the collider PlayerActions knows it by; null when the
// pair is missing or the collider has been destroyed.
engine::Collider* PlayerActionMine::ColliderOf(Resource* node) const {
    for (const auto& [known, collider] : listened)
        if (known.Get() == node) return collider.Get();
    return nullptr;
}

// An emptied node is only switched off, not forgotten, so OnRecovered can switch the same record
// on again while the hero stands beside it.
void PlayerActionMine::OnEnd(Resource* node) {
    if (engine::Collider* collider = ColliderOf(node)) OnUnactiveTrigger.Raise(actionType, *collider);
}

void PlayerActionMine::OnRecovered(Resource* node) {
    if (engine::Collider* collider = ColliderOf(node)) OnActiveTrigger.Raise(actionType, *collider);
}

// The cast drops the fraction, so a characteristic of 3.9 gives a power of 3. Without
// Characteristics the old power stays.
void PlayerActionMine::UpdatePower() {
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        power = static_cast<int>(stats->GetCharacteristic(POWER_CHARACTERISTIC_ID));
}

void PlayerActionMine::WhenDestroyed() {
    // The base unhooks the characteristics handler; an override that left this call out would
    // leave it registered.
    PlayerActionBase::WhenDestroyed();
    for (const auto& [node, collider] : listened) {
        if (!node) continue;
        node->OnEndCapacity.Remove({this, &PlayerActionMine::OnEnd});
        node->OnRecoveryCapacity.Remove({this, &PlayerActionMine::OnRecovered});
    }
    listened.clear();
}

} // namespace game
