// Whether the lab needs the player: a research that can go on, or an upgrade that can be paid for.
#pragma once

#include <set>
#include <string_view>

#include "engine/base/Event.h"

namespace game {

/// Static, for the whole run. Outside the train it says so in a toast; inside, a marker points at the lab.
class LabNotifications {
public:
    static constexpr std::string_view CAN_UPGRADE_LOC = "1735827283";
    static constexpr std::string_view CAN_RESEARCH_LOC = "1735827410";
    static constexpr std::string_view TARGET_LOCATION_ID = "LabNotifications";
    /// The toast of the first sample the hero ever picks up.
    static constexpr std::string_view FIRST_SAMPLE_LOC = "A lab sample! The lab carriage turns samples into DNA.";
    /// Stock changes come in bursts; each check waits this long after the last of them.
    static constexpr float kCheckDelay = 1;
    static constexpr float kToastSeconds = 4;

    /// After every evaluation, whatever it found; the lab's tabs follow it while they are open.
    static inline engine::Event<> OnChanged;

    /// Once; later calls do nothing.
    static void Initialization();
    static void CheckUpgrades();
    static void CheckResearch();
    static void CheckTrain();
    static void OnAddResource(int id, int count);
    static void OnTakeResource(int id, int count);
    static void CacheStockTriggerIds();

    static bool CanUpgrade();
    static bool CanResearch();

    /// Forgets everything. For tests.
    static void Reset();

private:
    static void EvaluateUpgrades();
    static void EvaluateResearch();
    static bool CanToast();
};

} // namespace game
