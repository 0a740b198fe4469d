// The lab's authored settings: its levels and what each offers, and the record every lab upgrade carries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/data/EntityData.h"

namespace game {

/// Which applier acts on an upgrade; only PersonageCharacteristic and LabResearchUpgrade have one.
ENGINE_ENUM(LabUpgradeType, int, None = 0, Modificator = 1, PassiveSpell = 2, PersonageCharacteristic = 3,
            LabResearchUpgrade = 4, WorldThings = 5);
/// The colour family of an upgrade's card.
ENGINE_ENUM(LabUpgradeAreaType, int, None = 0, Laboratory = 1, PlayerCharacteristic = 2, Passive = 3, WorldThings = 4,
            Pet = 5);
/// What a research upgrade's Value means: a sample's resource id, a number of slots, a percentage of speed, or a
/// chance from 0 to 1.
ENGINE_ENUM(LabResearchUpgradeType, int, ResearchSample = 0, OpenSlot = 1, ResearchSpeed = 2,
            RewardMutagenX2Chance = 3);

struct LabResearchUpgradeData {
    LabResearchUpgradeType UpgradeType = LabResearchUpgradeType::ResearchSample;

    static void Describe(engine::Type<LabResearchUpgradeData>& type);
};

/// On every definition of kind LabUpgrade, beside its CostList.
struct LabUpgradeDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 32;

    LabUpgradeType Type = LabUpgradeType::None;
    LabUpgradeAreaType AreaType = LabUpgradeAreaType::None;
    /// 1 shows the elite frame; any other value the plain one.
    int EliteLevel = 0;
    /// Authoring note only: the card shows the definition's translated description.
    std::string Description;
    int SpellId = 0;
    std::optional<ModificatorMainData> ModificatorData;
    std::optional<CharacteristicBoostList> Characteristics;
    std::optional<LabResearchUpgradeData> LabResearchUpgradeData;
    float Value = 0;

    static void Describe(engine::Type<LabUpgradeDataComponent>& type);
};

/// One lab level: the experience that rises to it from the level before, and the upgrades it offers.
struct LabLevelUpgrades {
    /// A label for authors; the position in the list is the level.
    int Level = 0;
    int NeedExperience = 0;
    std::vector<int> Upgrades;

    static void Describe(engine::Type<LabLevelUpgrades>& type);
};

/// One for the game, beside the lab upgrades' definitions.
struct LabManagerData final : IEManagerData {
    /// Counted as lab experience when a research reward holding it is taken.
    int LabMainResource = 0;
    std::vector<int> Samples;
    std::vector<int> Mutagens;
    int ResearchSlotsCount = 0;
    int ResearchSlotsDefaultOpen = 0;
    /// Seconds of game time between two rerolls of one slot.
    float ReRollTime = 0;
    /// The last level whose need comes from Upgrades; below the number of records.
    int LabMaxLevel = 0;
    std::vector<LabLevelUpgrades> Upgrades;

    static void Describe(engine::Type<LabManagerData>& type);
};

} // namespace game
