// The lab's level and experience, its upgrades by level, and the appliers that make bought upgrades act.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/equipment/lab/LabData.h"

namespace game {

class LabUpgradeApplier;

/// One upgrade at run time: its data copied once, and how many times it was bought (0 or 1).
class LabUpgrade {
public:
    LabUpgrade(int upgradeId, int level, const LabUpgradeDataComponent& data, engine::Callback<LabUpgrade&> onUpgrade);

    int UpgradeId = 0;
    int Level = 0;
    LabUpgradeDataComponent DataComponent;

    /// The definition's translated description.
    std::string Description() const;
    /// The definition's price; null when it has none.
    const CostList* GetCost() const;
    /// Pays the price, adds the levels and announces the purchase; the caller checks the stock.
    void Upgrade(int levelToAd);

private:
    engine::Callback<LabUpgrade&> onUpgrade;
};

/// Static. Starts at its first use, which the research manager's start also is.
class LabUpgradesManager {
public:
    static constexpr std::string_view SAVE_KEY = "LabUpgradeManagerSave";
    /// What each level past LabMaxLevel needs.
    static constexpr int kExperienceBeyondMax = 800;

    struct LabUpgradeManagerSave {
        /// Upgrade id to times bought.
        engine::OrderedMap<int, int> UpgradesLevel;
        int Experience = 0;
        int Level = 0;
        static void Describe(engine::Type<LabUpgradeManagerSave>& type);
    };

    /// After every purchase, with the upgrade's id.
    static inline engine::Event<int> OnUpgradeEvent;

    static void Initialization();
    static int LabLevel();
    static int MaxLevel();
    /// (experience toward the next level, what the next level needs).
    static std::pair<int, int> LabExperience();
    /// By level, in level order.
    static const engine::OrderedMap<int, std::vector<LabUpgrade*>>& UpgradesByLevel();
    /// True when the level rose.
    static bool AddExperience(int count);

    /// Null when the type has no applier of class T.
    template <class T>
    static T* GetUpgradeApplier(LabUpgradeType type) {
        return dynamic_cast<T*>(FindApplier(type));
    }
    static LabUpgradeApplier* FindApplier(LabUpgradeType type);
    /// The mutagen ids, without DNA.
    static const std::vector<int>& GetAvailableMutagensList();
    /// DNA and then the mutagens: what the upgrade window's strip shows.
    static const std::vector<int>& MutagensAndDNA();
    static engine::OrderedMap<int, int> GetAvailableMutagens();
    /// None for an id that is not a lab upgrade.
    static LabUpgradeType GetUpgradeType(int upgradeId);
    /// The bought upgrades of a type, in buying order; for None every bought upgrade.
    static std::vector<LabUpgrade*> GetUpgradedUpgrades(LabUpgradeType type);
    /// Null for a level without upgrades.
    static const std::vector<LabUpgrade*>* GetUpgrades(int level);
    /// Null when no lab upgrade has the id.
    static LabUpgrade* GetUpgrade(int upgradeId);
    static void Save();
    static void LoadSave();

    /// Forgets everything; the next use starts again from the store. For tests.
    static void Reset();

private:
    static void OnUpgrade(LabUpgrade& upgrade);
    static int NeedFor(int level);
};

/// What a type of bought upgrade does. Each listens to every purchase and acts on those of its own type.
class LabUpgradeApplier : public engine::Tracked {
public:
    ~LabUpgradeApplier() override;

    void Initialization(LabUpgradeType upgradeType);
    void OnUpgradeMain(int upgradeId);
    static const LabUpgradeDataComponent* GetUpgradeData(int upgradeId);
    LabUpgradeType UpgradeType() const { return upgradeType; }

protected:
    virtual void OnInitialization() = 0;
    virtual void OnUpgrade(int upgradeId) = 0;

private:
    LabUpgradeType upgradeType = LabUpgradeType::None;
};

/// Puts the characteristic upgrades on the hero, under one source a upgrade. The hero is made anew by world
/// travel, so every world initialisation puts them on the hero that exists then.
class LabUpgradeCharacteristicsApplier final : public LabUpgradeApplier {
public:
    static constexpr std::string_view SOURCE_PREFIX = "LabUpgradeCharacteristicsApplier_";

    ~LabUpgradeCharacteristicsApplier() override;
    void OnInitializationReady();
    void ApplyCharacteristics(int upgradeId, const std::optional<CharacteristicBoostList>& characteristics);
    /// The same for several upgrades at once, by upgrade id.
    void ApplyCharacteristics(const engine::OrderedMap<int, CharacteristicBoostList>& upgrades);

protected:
    void OnInitialization() override;
    void OnUpgrade(int upgradeId) override;
};

/// Widens the sample drops, opens research slots, speeds research up and raises the chance of the double
/// reward.
class LabUpgradeResearchApplier final : public LabUpgradeApplier {
public:
    static constexpr int FIRST_AVAILABLE_SAMPLE = 286;
    /// The drop of the later stations' fighters whose chance a research upgrade doubles.
    static constexpr int kDoubledDropId = 308;

    float ResearchSpeedMulti = 0;
    /// 0 to 1.
    float DoubleMutagensChance = 0;

    /// The sum of Value over the bought research upgrades of that kind, each counted once.
    float GetSumValue(LabResearchUpgradeType type) const;
    /// The samples enemies may drop: the first one, then each bought sample upgrade's.
    void UpdateSamplesDrop();
    /// The same from the given upgrades, of which only the sample upgrades count, in their order.
    void UpdateSamplesDrop(const std::vector<LabUpgrade*>& upgrades);
    void UpdateResearchSpeed();
    void UpdateDoubleMutagensChance();

protected:
    void OnInitialization() override;
    void OnUpgrade(int upgradeId) override;
};

} // namespace game
