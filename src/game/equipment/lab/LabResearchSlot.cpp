/*
 * Holds the fixed table of researches with their samples, times and rewards, and the actions taken
 * on one lab slot. A slot's saved record stores the research id, and the full time, reward and
 * rarity are looked up by that id through LabResearchManager. Samples move from the stock into the
 * record one at a time, starting sets a flag, and the reward goes to the stock once the record is
 * marked complete. New offers come through a callback given to the constructor, while the table
 * works out which researches can be offered.
 */
#include "game/equipment/lab/LabResearchSlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"

namespace game {

ENGINE_REGISTER(LabResearchSlotSave);

// The fields are listed in the order of the struct, which is the stored order, so a new field has
// to be added in both places.
void LabResearchSlotSave::Describe(engine::Type<LabResearchSlotSave>& type) {
    type.Field("IsOpen", &LabResearchSlotSave::IsOpen);
    type.Field("IsComplete", &LabResearchSlotSave::IsComplete);
    type.Field("SlotId", &LabResearchSlotSave::SlotId);
    type.Field("ResearchId", &LabResearchSlotSave::ResearchId);
    type.Field("IsResearchNow", &LabResearchSlotSave::IsResearchNow);
    type.Field("ResearchTime", &LabResearchSlotSave::ResearchTime);
    type.Field("ReRollTime", &LabResearchSlotSave::ReRollTime);
    type.Field("SampleCost", &LabResearchSlotSave::SampleCost);
}

namespace {

constexpr int G = 286;
constexpr int Y = 287;
constexpr int kDNA = 294;
// This id and the next are repeated as plain numbers in mutagensForRandom, so a change here must
// be made there too.
constexpr int kMutagenGreen = 290;
constexpr int kMutagenYellow = 291;
constexpr int R = TempResearchCreator::kRandomMutagens;

// What an id outside the table reads as; made on first use.
ResearchRecord* emptyRecord = nullptr;

const ResearchRecord& Empty() {
    if (!emptyRecord) emptyRecord = new ResearchRecord();
    return *emptyRecord;
}

} // namespace

// Member initialisers run before this body, so mutagensForRandom is already filled when
// AddResearch rolls the random rows. A research time of 0 asks for the default: row 11 with one
// sample takes 180 + 60 = 240 seconds, row 3 with four takes 180 + 240 = 420.
TempResearchCreator::TempResearchCreator() {
    AddResearch(11, {G, 0, 0, 0}, 4, {kMutagenGreen, 1}, 0, 0);
    AddResearch(1, {G, G, 0, 0}, 10, {kMutagenGreen, 2}, 0, 0);
    AddResearch(2, {G, G, G, 0}, 18, {kMutagenGreen, 3}, 1, 0);
    AddResearch(3, {G, G, G, G}, 40, {kMutagenGreen, 5}, 3, 0);
    AddResearch(12, {Y, 0, 0, 0}, 4, {kMutagenYellow, 1}, 0, 0);
    AddResearch(4, {Y, Y, 0, 0}, 10, {kMutagenYellow, 2}, 0, 0);
    AddResearch(5, {Y, Y, Y, 0}, 18, {kMutagenYellow, 3}, 1, 0);
    AddResearch(6, {Y, Y, Y, Y}, 40, {kMutagenYellow, 5}, 3, 0);
    AddResearch(7, {Y, G, 0, 0}, 10, {R, 2}, 0, 0);
    AddResearch(8, {Y, G, G, 0}, 18, {R, 3}, 1, 0);
    AddResearch(9, {G, Y, Y, 0}, 18, {R, 3}, 1, 0);
    AddResearch(10, {G, G, Y, Y}, 30, {R, 4}, 2, 0);
    AddResearch(13, {Y, G, 0, 0}, 20, {0, 0}, 1, 0);
    AddResearch(14, {Y, Y, G, G}, 50, {0, 0}, 2, 0);
}

void TempResearchCreator::AddResearch(int researchId, const int (&samples)[4], int DNACount,
                                      std::pair<int, int> mutagensCount, int rare, float researchTime) {
    ResearchRecord record;
    const int sampleCount =
        static_cast<int>(std::count_if(std::begin(samples), std::end(samples), [](int id) { return id > 0; }));
    if (researchTime == 0) researchTime = researchDefaultTime + researchDefaultTimePerSample * sampleCount;
    record.Time = researchTime * researchTimeMultiplier;
    // Zeros only pad the array to four. Equal samples are kept as separate entries so that a slot
    // can fill them one by one: {G, G, 0, 0} gives two entries of count 1.
    for (int id : samples)
        if (id != 0) record.Samples.Cost.emplace_back(id, 1);
    record.Reward.Cost.emplace_back(kDNA, DNACount);
    if (mutagensCount.first == kRandomMutagens) {
        engine::Random& random = engine::Random::Global();
        // Each pass picks one mutagen on its own, so {R, 3} can end as two of one kind and one of
        // the other.
        for (int i = 0; i < mutagensCount.second; ++i)
            record.Reward.AddCount(mutagensForRandom.at(static_cast<std::size_t>(
                                       random.Range(0, static_cast<int>(mutagensForRandom.size())))),
                                   1);
        record.IsRandomMutagens = true;
    } else {
        record.Reward.Cost.emplace_back(mutagensCount.first, mutagensCount.second);
    }
    record.Rare = rare;
    researches[researchId] = std::move(record);
}

// Filters the table by three tests: the samples are unlocked, the lab is not too new, and there
// are enough open slots. If only sample 286 is unlocked, rows 11, 1, 2 and 3 pass the first test;
// with a single open slot row 3 drops out for its four samples, and in a fresh lab only row 11 is
// left.
std::vector<int> TempResearchCreator::GetAvailableResearches() const {
    std::vector<int> samples{LabUpgradeResearchApplier::FIRST_AVAILABLE_SAMPLE};
    for (LabUpgrade* upgrade : LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType::LabResearchUpgrade))
        if (upgrade->DataComponent.LabResearchUpgradeData &&
            upgrade->DataComponent.LabResearchUpgradeData->UpgradeType == LabResearchUpgradeType::ResearchSample)
            samples.push_back(static_cast<int>(upgrade->DataComponent.Value));
    // Counted from the live slots at each call, so opening a second slot admits the four-sample
    // researches from the next offer on.
    int openSlots = 0;
    for (const auto& slot : LabResearchManager::GetSlots())
        if (slot && slot->IsOpen()) ++openSlots;
    const auto [experience, need] = LabUpgradesManager::LabExperience();
    (void)need;
    const bool freshLab = LabUpgradesManager::LabLevel() == 0 && experience == 0;

    std::vector<int> available;
    for (const auto& [id, research] : researches) {
        const std::size_t count = research.Samples.Cost.size();
        const bool sampleMissing =
            std::any_of(research.Samples.Cost.begin(), research.Samples.Cost.end(), [&](const Cost& sample) {
                return std::find(samples.begin(), samples.end(), sample.ResourceType) == samples.end();
            });
        if (sampleMissing) continue;
        if (count > 1 && freshLab) continue;
        if (openSlots == 1 && count > 3) continue;
        available.push_back(id);
    }
    return available;
}

int TempResearchCreator::CreateNewResearch(int previousResearchId) const {
    std::vector<int> available = GetAvailableResearches();
    // The previous research is removed only while another one remains. From 11, 1 and 2 with
    // previous 1, the pick is between 11 and 2; from 11 alone, 11 comes again.
    if (available.size() > 1)
        if (auto previous = std::find(available.begin(), available.end(), previousResearchId);
            previous != available.end())
            available.erase(previous);
    // The table has no row 0, so GetResearch reads this result as the empty record.
    if (available.empty()) return 0;
    const int index = engine::Random::Global().Range(0, static_cast<int>(available.size()));
    return available.at(static_cast<std::size_t>(index));
}

const ResearchRecord& TempResearchCreator::GetResearch(int researchId) const {
    const ResearchRecord* found = researches.Find(researchId);
    return found ? *found : Empty();
}

// Keeps a pointer to the record, not a copy, so the record must outlive the slot or be replaced
// through Rebind.
LabResearchSlot::LabResearchSlot(LabResearchSlotSave& save, engine::Callback<LabResearchSlot&> createNewResearch,
                                 engine::Callback<LabResearchSlot&> onTakeReward)
    : save(&save), createNewResearch(std::move(createNewResearch)), onTakeReward(std::move(onTakeReward)) {}

float LabResearchSlot::FullResearchTime() const { return LabResearchManager::GetResearchTime(save->ResearchId); }
const CostData& LabResearchSlot::Reward() const { return LabResearchManager::GetReward(save->ResearchId); }
int LabResearchSlot::RareType() const { return LabResearchManager::GetRareType(save->ResearchId); }
bool LabResearchSlot::IsRandomMutagens() const { return LabResearchManager::IsRandomMutagensReward(save->ResearchId); }

bool LabResearchSlot::CanAddSample() const {
    if (!IsOffered()) return false;
    return std::any_of(save->SampleCost.Cost.begin(), save->SampleCost.Cost.end(),
                       [](const Cost& sample) { return sample.Count == 0 && Stock::IsEnough(sample.ResourceType, 1); });
}

bool LabResearchSlot::AddSample() {
    if (!IsOffered()) return false;
    // Fills the first entry that is empty and in stock, one per call. For samples 287, 286, 286
    // with only 286 in stock, the first call skips 287 and fills the second entry.
    for (Cost& sample : save->SampleCost.Cost) {
        if (sample.Count != 0 || !Stock::IsEnough(sample.ResourceType, 1)) continue;
        Stock::Take(sample.ResourceType, 1, GameAnalResType::Lab, {}, true);
        sample.Count = 1;
        return true;
    }
    return false;
}

bool LabResearchSlot::IsResearchReadyToStart() const {
    // all_of is true for an empty list, so here a slot without sample entries depends on IsOpen
    // alone.
    return save->IsOpen && std::all_of(save->SampleCost.Cost.begin(), save->SampleCost.Cost.end(),
                                       [](const Cost& sample) { return sample.Count > 0; });
}

bool LabResearchSlot::IsEnoughSamplesForResearch() const {
    // The missing samples are gathered first so that the stock is asked about all of them
    // together, unlike CanAddSample, which needs just one.
    CostData missing;
    for (const Cost& sample : save->SampleCost.Cost)
        if (sample.Count == 0) missing.AddCount(sample.ResourceType, 1);
    return Stock::IsEnough(missing);
}

void LabResearchSlot::Reroll() {
    if (!IsOffered()) return;
    // The samples go back before the callback runs, because a new offer replaces the list that
    // tells what was put in.
    for (const Cost& sample : save->SampleCost.Cost)
        if (sample.Count != 0) Stock::Add(sample.ResourceType, sample.Count, GameAnalResType::Lab, {}, true);
    if (createNewResearch) createNewResearch(*this);
    save->ReRollTime = LabResearchManager::ReRollTime();
    Analytics::CustomEvent("LabResearch", {{"Reroll", 1}}, 1, AnalyticsCacheMergeType::Sum);
}

void LabResearchSlot::StartResearch() {
    if (!save->IsComplete) save->IsResearchNow = true;
    Analytics::CustomEvent("LabResearch", {{"StartResearch", 1}, {"ResearchId", save->ResearchId}}, 0,
                           AnalyticsCacheMergeType::None);
}

void LabResearchSlot::SpeedUp() { save->ResearchTime = 0; }

void LabResearchSlot::TakeReward() {
    if (!save->IsComplete) return;
    const int researchId = save->ResearchId;
    Stock::Add(Reward(), GameAnalResType::Lab, {}, true);
    // The reward is granted first, since Reward() depends on the current ResearchId, which a new
    // offer changes. The flag is cleared before the callbacks, so a repeated call from inside one
    // of them returns at the top and grants nothing twice.
    save->IsComplete = false;
    Analytics::CustomEvent("LabResearch", {{"TakeReward", 1}, {"ResearchId", researchId}}, 0,
                           AnalyticsCacheMergeType::None);
    if (onTakeReward) onTakeReward(*this);
    if (createNewResearch) createNewResearch(*this);
}

} // namespace game
