// The lab's research slots: what each offers, the samples put in, the running researches and their rewards.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/equipment/lab/LabResearchSlot.h"

namespace game {

struct LabManagerData;

/// Static. Starts at its first use, which also starts the lab upgrades. A running research counts down one
/// second per 1-s tick of game time: nothing passes while the game is closed or paused.
class LabResearchManager {
public:
    static constexpr std::string_view SAVE_KEY = "LabResearchManagerSave";

    struct LabResearchManagerSave {
        /// By slot index.
        engine::OrderedMap<int, LabResearchSlotSave> Slots;
        static void Describe(engine::Type<LabResearchManagerSave>& type);
    };

    /// A running research finished.
    static inline engine::Event<LabResearchSlot&> OnCompleteResearch;
    /// A slot got a new research.
    static inline engine::Event<> OnNewResearchAvailable;
    static inline engine::Event<> OnOpenNewSlot;
    static inline engine::Event<> OnInitialization;

    /// Once; later calls do nothing.
    static void Initialization();
    static bool IsInitialized();
    static float ReRollTime();
    static int MaxSlotsCount();

    /// Opens the slots that the default and the bought open-slot upgrades allow, and gives open slots a research.
    static void CheckAndCreateSlots();
    static void CreateNewResearch(LabResearchSlot& slot);
    static void OnTakeReward(LabResearchSlot& slot);
    /// Offered slots take their research's time again at the current speed.
    static void UpdateUpgradeResearchSpeed();
    static void OnSecondTick();
    static void LoadSave();
    static void Save();

    static bool IsResearchNow();
    static int GetRareType(int researchId);
    static float GetResearchTime(int researchId);
    static const CostData& GetReward(int researchId);
    static bool IsRandomMutagensReward(int researchId);
    /// The table time shortened by the bought speed upgrades.
    static float ModifiedResearchTime(int researchId);

    /// By slot index; closed slots included.
    static std::vector<std::unique_ptr<LabResearchSlot>>& GetSlots();
    static LabResearchSlot* GetSlot(int index);
    static std::vector<int> GetAvailableSlots();
    static engine::OrderedMap<int, int> GetAvailableSamples();
    static const std::vector<int>& GetAvailableSamplesList();
    static const TempResearchCreator& Creator();
    /// The settings, or an empty record when the game has none.
    static const LabManagerData& Data();

    /// Forgets everything; the next use starts again from the store. For tests.
    static void Reset();
};

} // namespace game
