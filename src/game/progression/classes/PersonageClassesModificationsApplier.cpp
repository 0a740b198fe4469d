/*
 * Turns a class's form boosts and bought upgrades into boosts, modificators and a list of spells
 * for one personage. Initialization must come first, as it finds the targets and registers the
 * source ids under which boosts are held. UpdateData then sorts the upgrades by type, applying the
 * permanent ones at once and caching those meant for the form. OnFormActivate and OnFormDeactivate
 * put the cached form boosts on and take them off, leaving the permanent ones alone.
 */
#include "game/progression/classes/PersonageClassesModificationsApplier.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"

namespace game {
namespace {

// A boost set holds one boost per characteristic, so two bought variants that raise the same one (a heart now,
// two more later) go in as their sum.
void AddSummed(std::vector<CharacteristicBoostValue>& into, const std::vector<CharacteristicBoostValue>& boosts) {
    for (const CharacteristicBoostValue& boost : boosts) {
        auto same = std::find_if(into.begin(), into.end(), [&](const CharacteristicBoostValue& held) {
            return held.CharacteristicID == boost.CharacteristicID;
        });
        if (same == into.end()) {
            into.push_back(boost);
            continue;
        }
        // Flat and percent parts are summed separately: 1 with 10 percent and 2 with 5 percent
        // become one entry of 3 with 15 percent.
        same->Value += boost.Value;
        same->PercentValue += boost.PercentValue;
    }
}

} // namespace

void PersonageClassesModificationsApplier::Initialization(Health* health) {
    // Works once. A null health leaves the flag unset, so a later call with a real one can still
    // succeed.
    if (initialized || !health) return;
    modificatorsSources.clear();
    characteristics = health->GetObject().Get<Characteristics>();
    modificators = health->GetModificators();
    // Three ids keep the permanent, form and upgraded form boosts apart, so each set can be
    // replaced or removed without touching the others.
    sourceIdCharacteristics = SourceIdManager::RegisterNewSource("PersonageClassCharacteristics_");
    sourceIdFormCharacteristics = SourceIdManager::RegisterNewSource("PersonageFormClassCharacteristics_");
    sourceIdUpgradedFormCharacteristics =
        SourceIdManager::RegisterNewSource("PersonageUpgradedFormClassCharacteristics_");
    initialized = true;
}

// Brings the boosts under one source in line with the given list: a held set is updated, or
// removed when the list is null or empty, and a set not yet held is added only if there is
// something in it. Callers can thus repeat a call without stacking boosts.
void PersonageClassesModificationsApplier::ApplyCharacteristics(const std::string& sourceId,
                                                                const std::vector<CharacteristicBoostValue>* boosts) {
    Characteristics* stats = characteristics.Get();
    if (!stats) return;
    const bool any = boosts && !boosts->empty();
    if (stats->IsContainsBoost(sourceId)) {
        if (any)
            stats->UpdateBoost(sourceId, *boosts);
        else
            stats->RemoveBoost(sourceId, true);
    } else if (any) {
        stats->AddBoost(sourceId, *boosts, true);
    }
}

// Replaces what the previous call set, so it takes the full list of bought upgrades and not just
// the new one. Does nothing before Initialization.
void PersonageClassesModificationsApplier::UpdateData(const CharacteristicBoostList* inFormCharacteristics,
                                                      int attackSpellId,
                                                      const std::vector<const PersonageClassUpgradeData*>& upgrades,
                                                      bool isFormNow) {
    if (!initialized) return;
    cachedAttackSpellId = attackSpellId;
    // Copied, so the form can be entered later without the caller's list. A null list becomes an
    // empty one, which clears the source when applied.
    cachedFormCharacteristics =
        inFormCharacteristics ? inFormCharacteristics->Boosts : std::vector<CharacteristicBoostValue>{};
    cachedUpgradedFormCharacteristics.clear();
    std::vector<CharacteristicBoostValue> permanent;
    for (const PersonageClassUpgradeData* upgrade : upgrades) {
        const auto& boosts = upgrade->Characteristics.Boosts;
        if (upgrade->Type == UpgradeType::FormCharacteristic)
            AddSummed(cachedUpgradedFormCharacteristics, boosts);
        else if (upgrade->Type == UpgradeType::PersonageCharacteristic)
            AddSummed(permanent, boosts);
    }
    // Outside the form these boosts wait in the cache for OnFormActivate.
    if (isFormNow) ApplyCharacteristics(sourceIdFormCharacteristics, &cachedFormCharacteristics);
    // Applied even when empty, which removes the permanent boosts of an earlier call once no
    // upgrade gives them.
    ApplyCharacteristics(sourceIdCharacteristics, &permanent);

    Modificators* registry = modificators.Get();
    // The old modificators must go before their ids are cleared: the ids are the only handle on
    // them, and without this each update would stack another set.
    if (registry)
        for (const std::string& source : modificatorsSources) registry->RemoveModificator(source);
    modificatorsSources.clear();
    cachedSpells.clear();
    for (const PersonageClassUpgradeData* upgrade : upgrades) {
        // Each variant gets a source of its own, so several can modify the same spell and still be
        // removed one by one. Without a registry these upgrades are passed over, while spells are
        // still collected.
        if (upgrade->Type == UpgradeType::Modificator && registry) {
            std::string source = SourceIdManager::RegisterNewSource("PersonageClassModificator_");
            modificatorsSources.push_back(source);
            registry->AddModificator(source, upgrade->ModificatorData.SpellId, upgrade->ModificatorData.Modificators);
        } else if (upgrade->Type == UpgradeType::Spell) {
            cachedSpells.push_back(upgrade->SpellId);
        }
    }
}

// Works from what the last UpdateData cached, so that call has to come before the form is entered.
void PersonageClassesModificationsApplier::OnFormActivate() {
    ApplyCharacteristics(sourceIdFormCharacteristics, &cachedFormCharacteristics);
    ApplyCharacteristics(sourceIdUpgradedFormCharacteristics, &cachedUpgradedFormCharacteristics);
}

void PersonageClassesModificationsApplier::OnFormDeactivate() {
    // Null stands for no boosts and removes the source's set. The caches stay filled for the next
    // activation.
    ApplyCharacteristics(sourceIdFormCharacteristics, nullptr);
    ApplyCharacteristics(sourceIdUpgradedFormCharacteristics, nullptr);
}

} // namespace game
