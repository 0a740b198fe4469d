// Turns the current class and its bought variants into boosts, spell modifiers, class spells and the form's attack.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/combat/characteristics/CharacteristicData.h"

namespace game {

class Characteristics;
class Health;
class Modificators;
struct PersonageClassUpgradeData;

/// Belongs to one hero; a new hero gets a new applier. Holds exactly the boost and modifier sets of the current
/// class between rebuilds, and lets go of a destroyed hero quietly.
class PersonageClassesModificationsApplier {
public:
    /// Nothing when already set up or without a health.
    void Initialization(Health* health);
    bool IsInitialized() const { return initialized; }
    /// Rebuilds everything for the class state given. While the form is on its bought form boosts keep what they
    /// were when it started; the rebuilt list takes effect at the next start.
    void UpdateData(const CharacteristicBoostList* inFormCharacteristics, int attackSpellId,
                    const std::vector<const PersonageClassUpgradeData*>& upgrades, bool isFormNow);
    void OnFormActivate();
    void OnFormDeactivate();
    /// Adds, replaces or removes the boosts under one source; an empty list removes.
    void ApplyCharacteristics(const std::string& sourceId, const std::vector<CharacteristicBoostValue>* boosts);

    const std::vector<int>& GetSpells() const { return cachedSpells; }
    int GetAttackSpellId() const { return cachedAttackSpellId; }
    const std::string& PermanentSource() const { return sourceIdCharacteristics; }
    const std::string& FormSource() const { return sourceIdFormCharacteristics; }
    const std::string& UpgradedFormSource() const { return sourceIdUpgradedFormCharacteristics; }
    const std::vector<std::string>& ModificatorSources() const { return modificatorsSources; }

private:
    engine::Ref<Characteristics> characteristics;
    engine::Ref<Modificators> modificators;
    std::string sourceIdCharacteristics;
    std::string sourceIdFormCharacteristics;
    std::string sourceIdUpgradedFormCharacteristics;
    std::vector<std::string> modificatorsSources;
    std::vector<CharacteristicBoostValue> cachedFormCharacteristics;
    std::vector<CharacteristicBoostValue> cachedUpgradedFormCharacteristics;
    std::vector<int> cachedSpells;
    int cachedAttackSpellId = 0;
    bool initialized = false;
};

} // namespace game
