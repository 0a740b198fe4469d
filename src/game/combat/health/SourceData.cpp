/*
 * Takes a snapshot of who acts and how strongly, and finds the author's object and modifiers
 * through a Ref that is checked on each use. The constructor stores the bonus first, because
 * UpdatePower then adds it to the power read from the stats.
 */
#include "game/combat/health/SourceData.h"

#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"

namespace game {

namespace {

constexpr float kPercent = 100;

} // namespace

SourceData::SourceData(std::string sourceId, Health* health, bool canCrit, int additionalPower)
    : SourceId(std::move(sourceId)), SourceHealth(health), HealthType(health ? health->HealthType : HealthType::None),
      CanCrit(canCrit), AdditionalPower(static_cast<float>(additionalPower) / kPercent) {
    UpdatePower();
}

void SourceData::UpdatePower() {
    Health* health = SourceHealth.Get();
    // Once the author is gone, the last power and critical values stay as they were.
    if (!health) return;
    Power = 0;
    if (auto* characteristics = health->Get<Characteristics>()) {
        Power = 1 + characteristics->GetCharacteristic(CharacteristicIds::Power) / kPercent;
        if (CanCrit) {
            CritChance = characteristics->GetCharacteristic(CharacteristicIds::CritChance);
            CritPower = characteristics->GetCharacteristic(CharacteristicIds::CritPower);
        }
    }
    // Bonuses are summed, not multiplied: a Power stat of 20 and an `additionalPower` of 50 give
    // 1.2 + 0.5 = 1.7.
    Power += AdditionalPower;
}

engine::Object* SourceData::SourceObject() const {
    Health* health = SourceHealth.Get();
    return health ? &health->GetObject() : nullptr;
}

Modificators* SourceData::GetModificators() const {
    Health* health = SourceHealth.Get();
    return health ? health->modificators.Get() : nullptr;
}

} // namespace game
