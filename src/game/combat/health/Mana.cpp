/*
 * Keeps a mana pool both as an amount and as a fraction of a maximum read from the
 * characteristics. On creation the pool is filled or loaded; afterwards gains, spending and the
 * once-a-second refill go through Apply, which clamps, refreshes the fraction and tells listeners.
 * A stat change works the other way round and rebuilds the amount from the fraction, which is also
 * the value that gets saved.
 */
#include "game/combat/health/Mana.h"

#include <algorithm>

#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {

ENGINE_REGISTER(Mana);

namespace {

// Keeps the fraction defined when the maximum is 0.
constexpr float kFractionEpsilon = 0.0001f;

} // namespace

void Mana::Describe(engine::Type<Mana>& type) {
    type.Field("saveKey", &Mana::saveKey);
    type.Action("RestoreMana", &Mana::RestoreMana);
}

float Mana::MaxMana() const { return characteristics ? characteristics->GetCharacteristic(CHARACTERISTIC_ID) : 0; }

void Mana::WhenCreated() {
    characteristics = Get<Characteristics>();
    if (characteristics) characteristics->OnUpdate.Add({this, &Mana::OnCharacteristicsUpdate});
    if (saveKey.empty()) {
        Fill();
    } else {
        // Needs `characteristics` to be set already: Load multiplies the saved fraction by
        // MaxMana, which is 0 without them.
        Load();
        ApplicationLoader::SaveEvent.Add({this, &Mana::Save});
    }
    regenerationValue = characteristics ? characteristics->GetCharacteristic(REGEN_CHARACTERISTIC_ID) : 0;
    FrameUpdateEvent::OnSecondTick.Add({this, &Mana::Regeneration});
}

void Mana::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &Mana::Regeneration});
    if (!saveKey.empty()) ApplicationLoader::SaveEvent.Remove({this, &Mana::Save});
}

void Mana::Fill() {
    currentMana = MaxMana();
    manaPercent = currentMana / (currentMana + kFractionEpsilon);
}

void Mana::Apply(float amount) {
    const float old = currentMana;
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds cross. With 30 of 100 left, a change of -50 ends at 0 and listeners get -30.
    const float next = std::clamp(old + amount, 0.0f, std::max(0.0f, MaxMana()));
    currentMana = next;
    manaPercent = next / (MaxMana() + kFractionEpsilon);
    OnUpdate.Raise(next - old);
}

void Mana::ChangeValue(float count) { Apply(count); }

void Mana::RestoreMana() { Apply(MaxMana() - currentMana); }

void Mana::Regeneration() {
    if (regenerationValue > 0) Apply(regenerationValue);
}

void Mana::Save() { SaveLoadDataManager::SaveValue(saveKey, manaPercent); }

void Mana::Load() {
    const float fraction = SaveLoadDataManager::TryLoadValue<float>(saveKey).value_or(0.0f);
    // An empty pool at save time comes back full rather than stranding the hero without spells.
    if (fraction == 0) return Fill();
    manaPercent = fraction;
    currentMana = MaxMana() * fraction;
}

void Mana::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    const bool touched = std::any_of(ids.begin(), ids.end(),
                                     [](int id) { return id == CHARACTERISTIC_ID || id == REGEN_CHARACTERISTIC_ID; });
    if (!touched) return;
    // The fraction still dates from before the stat change, so 50 of 100 becomes 100 when the
    // maximum rises to 200.
    currentMana = MaxMana() * manaPercent;
    regenerationValue = characteristics->GetCharacteristic(REGEN_CHARACTERISTIC_ID);
    OnUpdate.Raise(0);
}

} // namespace game
