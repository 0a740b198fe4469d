// The hero's personage class: which classes are open, which is current, the experience each has gathered from
// kills, and the form that turns the hero into his class's champion for a while.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

class Health;
class PersonageClassesModificationsApplier;

/// Upgrade prices: each row is paid in its own token, and each further purchase on a row costs the next step.
struct PersonageClassesUpgradeParameters {
    /// Row to the resource id of its price.
    engine::OrderedMap<int, int> CostIdByLevel;
    /// Purchases already made on a row to the price of the next one.
    engine::OrderedMap<int, int> CostPerUpgradeOnLevel;

    static void Describe(engine::Type<PersonageClassesUpgradeParameters>& type);
};

/// The class system's settings, one record beside the class definitions.
struct PersonageClassesManagerData final : IEManagerData {
    int DefaultPlayerClassId = 381;
    PersonageClassesUpgradeParameters PersonageClassesUpgradeParameters;
    /// Energy the kills must gather before the form can start.
    float DefaultFormChargeEnergy = 100;
    float DefaultFormChargeEnergyTime = 0;
    /// Level (from 0) to the total experience that must be exceeded to leave it; authored in rising order.
    engine::OrderedMap<int, int> NeedExpByLevel;
    float ExperienceScale = 1;

    static void Describe(engine::Type<PersonageClassesManagerData>& type);
};

/// Saved under "PlayerClassesManager".
struct PlayerClassesManagerSave {
    static constexpr std::string_view SaveKey = "PlayerClassesManager";
    int CurrentClass = 0;
    /// In the order they were opened; never empty once loaded.
    std::vector<int> OpenedClasses;
    /// Total experience by class id; a class without an entry has none.
    engine::OrderedMap<int, int> ClassExperience;

    static void Describe(engine::Type<PlayerClassesManagerSave>& type);
};

/// Static. Set up once, at the first finished world initialisation, when the hero exists; a later world's new
/// hero is taken over at its own initialisation with the saved state untouched. Before set-up no class is
/// current, the form cannot start and no experience is counted.
class PlayerClassesManager {
public:
    /// Characteristics read on a dead unit to price its experience: its worth and its zone's.
    static constexpr int UNIT_NET_WORTH_ID = 72;
    static constexpr int ZONE_NET_WORTH_ID = 73;

    static inline engine::Event<> OnInitialization;
    /// After the class's boosts, modifiers and spells were rebuilt.
    static inline engine::Event<> OnSetClass;
    static inline engine::Event<int> OnOpenNewClass;
    /// The amount added, also 0.
    static inline engine::Event<int> OnAddExperience;
    /// Once per gain, however many levels it passed.
    static inline engine::Event<> OnLevelUp;
    /// After the form's boosts and attack spell were switched.
    static inline engine::Event<bool> OnFormActivateStatus;

    /// Hooks the set-up to the world's initialisation; called by the boot, harmless to repeat.
    static void Install();
    /// Once per run; later calls only take over a new hero.
    static void Initialization();
    static bool Initialized();
    static bool IsFormNow();

    /// 0 until set up.
    static int CurrentClassId();
    /// An id without a definition falls back to the default class. Neither the class's being open nor the form
    /// is checked here: the class window does both.
    static void SetClass(int classId);
    static bool IsClassOpen(int classId);
    /// Appends a class not yet open and raises OnOpenNewClass; an open one changes nothing.
    static void OpenClass(int classId);
    /// Class 0 is the current class. Nothing is added at the top level.
    static void AddExperience(int count, int classId = 0);
    static int GetAllExperience(int classId);
    /// From 0; displays add one.
    static int GetLevel(int classId);
    /// (total, within the level, the level's span); the span is 0 at the top level. Class 0 is the current one.
    static std::tuple<int, int, int> GetExperienceCount(int classId = 0);
    static bool IsMaxLevel(int classId = 0);
    /// Neither checks energy, the form's state or death: the callers do.
    static void ActivateForm();
    static void DeactivateForm();
    /// The class spells the combat buttons offer while the form is on; empty until set up.
    static const std::vector<int>& GetCurrentClassSpells();
    static const PersonageClassesManagerData& Settings();
    static const PlayerClassesManagerSave& SaveData();
    static void Save();

    /// Forgets everything, as a new process would; for tests.
    static void ResetForTests();

private:
    static void UpdateData();
    static void TakeHero();
    static void OnUpdateUpgrades(int classId);
    static void OnSomeOneDeath(Health& health, int id);
};

} // namespace game
