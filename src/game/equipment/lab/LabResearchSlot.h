// One research slot of the lab, and the fixed table of researches that the slots offer.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"

namespace game {

/// One row of the research table; an id not in the table reads as this record left empty.
struct ResearchRecord {
    /// One entry of count 1 per sample, in the research's order; two equal samples stay two entries.
    CostData Samples;
    /// DNA first, then the mutagens.
    CostData Reward;
    float Time = 0;
    /// 0 to 3; picks the card's colour.
    int Rare = 0;
    bool IsRandomMutagens = false;
};

/// Built once per run; the random mutagen mixes are rolled here, so within a run a row always gives the same.
class TempResearchCreator {
public:
    static constexpr float researchDefaultTime = 180;
    static constexpr float researchDefaultTimePerSample = 60;
    static constexpr float researchTimeMultiplier = 1;
    /// A mutagen pair whose id is this asks for that many random picks.
    static constexpr int kRandomMutagens = -1;

    TempResearchCreator();

    /// A research for an open slot, never the previous one unless it is the only one available.
    int CreateNewResearch(int previousResearchId) const;
    /// In table order: those whose samples can be had, and that suit the lab's level and open slots.
    std::vector<int> GetAvailableResearches() const;
    const ResearchRecord& GetResearch(int researchId) const;
    const engine::OrderedMap<int, ResearchRecord>& Researches() const { return researches; }

private:
    void AddResearch(int researchId, const int (&samples)[4], int DNACount, std::pair<int, int> mutagensCount, int rare,
                     float researchTime);

    std::vector<int> mutagensForRandom{290, 291};
    engine::OrderedMap<int, ResearchRecord> researches;
};

/// The saved state of one slot, in stored order.
struct LabResearchSlotSave {
    bool IsOpen = false;
    /// Finished, its reward not yet taken.
    bool IsComplete = false;
    int SlotId = 0;
    /// 0 until the slot got its first research.
    int ResearchId = 0;
    bool IsResearchNow = false;
    /// Seconds left while running; before the start, the time it will take.
    float ResearchTime = 0;
    /// Seconds until a reroll is allowed; it keeps falling below 0.
    float ReRollTime = 0;
    /// One entry per sample the research needs, in order; Count 1 once put in.
    CostData SampleCost;

    static void Describe(engine::Type<LabResearchSlotSave>& type);
};

/// The run-time handle of one slot over its record, which the manager's save owns. Every action checks the
/// slot's state and does nothing when the state does not allow it.
class LabResearchSlot {
public:
    LabResearchSlot(LabResearchSlotSave& save, engine::Callback<LabResearchSlot&> createNewResearch,
                    engine::Callback<LabResearchSlot&> onTakeReward);

    LabResearchSlotSave& Save() const { return *save; }
    bool IsOpen() const { return save->IsOpen; }
    bool IsComplete() const { return save->IsComplete; }
    bool IsResearchNow() const { return save->IsResearchNow; }
    float ResearchTime() const { return save->ResearchTime; }
    float ReRollTime() const { return save->ReRollTime; }
    const CostData& SamplesCost() const { return save->SampleCost; }
    int SlotId() const { return save->SlotId; }
    int ResearchId() const { return save->ResearchId; }

    float FullResearchTime() const;
    const CostData& Reward() const;
    int RareType() const;
    bool IsRandomMutagens() const;

    /// Open, offered, and some missing sample is in stock.
    bool CanAddSample() const;
    /// Takes one missing sample from the stock; false, changing nothing, when none can be put in.
    bool AddSample();
    /// Open and every sample put in.
    bool IsResearchReadyToStart() const;
    /// The stock holds every sample still missing.
    bool IsEnoughSamplesForResearch() const;

    /// Gives back the samples put in and offers another research; the caller keeps the cooldown.
    void Reroll();
    void StartResearch();
    /// Ends a running research at the next tick, for nothing.
    void SpeedUp();
    /// Grants the reward and offers a new research; only when complete.
    void TakeReward();

    /// Moves the slot onto a record that has replaced the old one (the save was reloaded).
    void Rebind(LabResearchSlotSave& record) { save = &record; }

private:
    bool IsOffered() const { return save->IsOpen && !save->IsComplete && !save->IsResearchNow; }

    LabResearchSlotSave* save;
    engine::Callback<LabResearchSlot&> createNewResearch;
    engine::Callback<LabResearchSlot&> onTakeReward;
};

} // namespace game
