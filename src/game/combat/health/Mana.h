// The pool that spells cost: its size and refill come from stats, and it may be saved as a fraction.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Characteristics;

/// Never below 0 nor above the maximum; refills once a second of game time, dead owner or not.
class Mana final : public engine::Component {
public:
    static void Describe(engine::Type<Mana>& type);

    static constexpr int CHARACTERISTIC_ID = 8;
    static constexpr int REGEN_CHARACTERISTIC_ID = 10;

    /// Empty: not saved.
    std::string saveKey;

    /// Raised after each change with what was really gained (positive) or lost.
    engine::Event<float> OnUpdate;

    /// Negative spends, positive restores; clamped.
    void ChangeValue(float count);
    void RestoreMana();
    float MaxMana() const;
    float CurrentMana() const { return currentMana; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void Apply(float amount);
    void Fill();
    void Regeneration();
    void Save();
    void Load();
    void OnCharacteristicsUpdate(const std::vector<int>& ids);

    engine::Ref<Characteristics> characteristics;
    float manaPercent = 0;
    float regenerationValue = 0;
    float currentMana = 0;
};

} // namespace game
