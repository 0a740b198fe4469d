/*
 * Runs the research slots from one lazily created state object, which holds the saved records, the
 * slot objects bound to them, the tuning data and the upgrade applier. Initialization loads the
 * save, brings the slots up to the configured count and subscribes saving and the second tick.
 * From then on the tick counts research down and announces completion, while each slot calls back
 * here for a new research and when its reward is taken. Several getters call Initialization
 * themselves, so whichever is used first starts the lab.
 */
#include "game/equipment/lab/LabResearchManager.h"

#include <cmath>

#include "game/base/stock/Stock.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/equipment/lab/LabData.h"
#include "game/equipment/lab/LabUpgradesManager.h"

namespace game {

ENGINE_REGISTER(LabResearchManager::LabResearchManagerSave);

void LabResearchManager::LabResearchManagerSave::Describe(engine::Type<LabResearchManagerSave>& type) {
    type.Field("Slots", &LabResearchManagerSave::Slots);
}

namespace {

struct State {
    bool isInitialized = false;
    LabResearchManager::LabResearchManagerSave save;
    // Each slot is bound to a record inside save, so this stays declared after it: members are
    // destroyed in reverse order, and the slots go first.
    std::vector<std::unique_ptr<LabResearchSlot>> slots;
    LabManagerData data;
    std::unique_ptr<TempResearchCreator> researchCreator;
    // Not owned; null counts as no upgrades bought.
    LabUpgradeResearchApplier* upgradeApplier = nullptr;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// A record that names a research the table does not have, or samples that are not that research's, did not come
// from this game: it is dropped whole, as if it had never been saved.
bool IsSound(const LabResearchManager::LabResearchManagerSave& save, const TempResearchCreator& creator) {
    for (const auto& [index, slot] : save.Slots) {
        // Id 0 marks a slot with no research yet, so samples or progress flags beside it make the
        // record invalid.
        if (slot.ResearchId == 0) {
            if (!slot.SampleCost.Cost.empty() || slot.IsResearchNow || slot.IsComplete) return false;
            continue;
        }
        if (!creator.Researches().Find(slot.ResearchId)) return false;
        const CostData& samples = creator.GetResearch(slot.ResearchId).Samples;
        if (samples.Cost.size() != slot.SampleCost.Cost.size()) return false;
        for (std::size_t i = 0; i < samples.Cost.size(); ++i) {
            // Samples are matched by position as well as type, and each count is 0 or 1.
            const Cost& saved = slot.SampleCost.Cost[i];
            if (saved.ResourceType != samples.Cost[i].ResourceType || saved.Count < 0 || saved.Count > 1) return false;
        }
        if (slot.IsResearchNow && slot.IsComplete) return false;
    }
    return true;
}

} // namespace

void LabResearchManager::Initialization() {
    State& s = S();
    if (s.isInitialized) return;
    // Set before the work below, because creating a research reaches Creator(), which calls
    // Initialization again; that inner call must return at once instead of recursing.
    s.isInitialized = true;
    if (const auto* data = EntitiesDataManager::GetManagerData<LabManagerData>()) s.data = *data;
    // Needed before LoadSave, which checks the saved records against the research table.
    s.researchCreator = std::make_unique<TempResearchCreator>();
    LoadSave();
    // Fetched before the slots are built, since it decides how many open and how long their
    // research takes.
    s.upgradeApplier =
        LabUpgradesManager::GetUpgradeApplier<LabUpgradeResearchApplier>(LabUpgradeType::LabResearchUpgrade);
    CheckAndCreateSlots();
    ApplicationLoader::SaveEvent.Remove(&LabResearchManager::Save);
    ApplicationLoader::SaveEvent.Add(&LabResearchManager::Save);
    FrameUpdateEvent::OnSecondTick.Remove(&LabResearchManager::OnSecondTick);
    FrameUpdateEvent::OnSecondTick.Add(&LabResearchManager::OnSecondTick);
    OnInitialization.RaiseGuarded();
}

bool LabResearchManager::IsInitialized() { return S().isInitialized; }

float LabResearchManager::ReRollTime() {
    Initialization();
    return S().data.ReRollTime;
}

int LabResearchManager::MaxSlotsCount() {
    Initialization();
    return S().data.ResearchSlotsCount;
}

const LabManagerData& LabResearchManager::Data() {
    Initialization();
    return S().data;
}

const TempResearchCreator& LabResearchManager::Creator() {
    Initialization();
    return *S().researchCreator;
}

// Drops the slot objects along with the old records they were bound to, so CheckAndCreateSlots has
// to follow.
void LabResearchManager::LoadSave() {
    State& s = S();
    auto loaded = SaveLoadDataManager::TryLoadValue<LabResearchManagerSave>(SAVE_KEY);
    s.save = loaded && IsSound(*loaded, *s.researchCreator) ? std::move(*loaded) : LabResearchManagerSave{};
    for (auto& slot : s.slots) slot.reset();
    s.slots.clear();
}

void LabResearchManager::Save() {
    // Before initialization the state is empty, and writing it would overwrite the stored
    // progress.
    if (S().isInitialized) SaveLoadDataManager::SaveValue(SAVE_KEY, S().save);
}

// Can be run again: existing slots are rebound, missing ones added, and an open slot is never
// closed.
void LabResearchManager::CheckAndCreateSlots() {
    State& s = S();
    if (!s.researchCreator) return;
    const auto* applier = s.upgradeApplier;
    // The cast drops any fraction, so a sum of 1.9 opens one slot.
    const int bought = applier ? static_cast<int>(applier->GetSumValue(LabResearchUpgradeType::OpenSlot)) : 0;
    const int count = s.data.ResearchSlotsCount;
    // Every record first: the slots point into the map, which must not move under them afterwards.
    for (int k = 0; k < count; ++k)
        if (!s.save.Slots.Find(k)) s.save.Slots[k].SlotId = k;
    bool opened = false;
    for (int k = 0; k < count; ++k) {
        LabResearchSlotSave& record = s.save.Slots[k];
        record.SlotId = k;
        // With 1 open by default and 2 bought, indices 0, 1 and 2 open.
        if (!record.IsOpen && k < s.data.ResearchSlotsDefaultOpen + bought) {
            record.IsOpen = true;
            opened = true;
        }
        if (static_cast<std::size_t>(k) < s.slots.size())
            s.slots[static_cast<std::size_t>(k)]->Rebind(record);
        else
            s.slots.push_back(std::make_unique<LabResearchSlot>(record, &LabResearchManager::CreateNewResearch,
                                                                &LabResearchManager::OnTakeReward));
    }
    // A separate pass, so that listeners told of a new research find the full list of slots.
    for (int k = 0; k < count; ++k) {
        LabResearchSlot& slot = *s.slots[static_cast<std::size_t>(k)];
        if (slot.IsOpen() && slot.ResearchId() == 0) CreateNewResearch(slot);
    }
    if (opened) OnOpenNewSlot.RaiseGuarded();
}

// Speed is a percentage that divides the time: 60 seconds at 50 becomes 60 / 1.5 = 40, and at 100
// it becomes 30.
float LabResearchManager::ModifiedResearchTime(int researchId) {
    const LabUpgradeResearchApplier* applier = S().upgradeApplier;
    const float speed = applier ? applier->GetSumValue(LabResearchUpgradeType::ResearchSpeed) : 0;
    return GetResearchTime(researchId) / (1 + speed / 100);
}

void LabResearchManager::CreateNewResearch(LabResearchSlot& slot) {
    LabResearchSlotSave& record = slot.Save();
    record.ResearchId = S().researchCreator->CreateNewResearch(record.ResearchId);
    record.SampleCost = CostData{};
    // Starts each sample at 0 in table order, the layout IsSound expects when the save is loaded.
    for (const Cost& sample : S().researchCreator->GetResearch(record.ResearchId).Samples.Cost)
        record.SampleCost.Cost.emplace_back(sample.ResourceType, 0);
    record.ResearchTime = ModifiedResearchTime(record.ResearchId);
    OnNewResearchAvailable.RaiseGuarded();
}

void LabResearchManager::OnTakeReward(LabResearchSlot& slot) {
    const int main = S().data.LabMainResource;
    // Only the main resource in the reward earns experience; a reward without it adds none.
    if (const Cost* dna = slot.Reward().GetCost(main)) LabUpgradesManager::AddExperience(dna->Count);
}

// Running research keeps the time it started with. The rest is recomputed from the table, so
// repeated calls do not compound the bonus.
void LabResearchManager::UpdateUpgradeResearchSpeed() {
    State& s = S();
    if (s.slots.empty()) return;
    for (auto& slot : s.slots)
        if (slot->IsOpen() && !slot->IsResearchNow() && !slot->IsComplete())
            slot->Save().ResearchTime = ModifiedResearchTime(slot->ResearchId());
}

void LabResearchManager::OnSecondTick() {
    for (auto& slot : S().slots) {
        LabResearchSlotSave& record = slot->Save();
        if (record.IsResearchNow) {
            record.ResearchTime -= 1;
            // A remainder of 1.5 drops to 0.5, then to -0.5, and finishes on that second tick.
            if (!(record.ResearchTime > 0)) {
                record.IsResearchNow = false;
                record.IsComplete = true;
                // Raised after both flags have changed, so handlers see a finished slot. They run
                // inside the loop over the slots and must not add or remove any.
                OnCompleteResearch.RaiseGuarded(*slot);
            }
        }
        // Falls whether or not research is running, and goes on below zero.
        record.ReRollTime -= 1;
    }
}

bool LabResearchManager::IsResearchNow() {
    Initialization();
    for (const auto& slot : S().slots)
        if (slot->IsResearchNow()) return true;
    return false;
}

int LabResearchManager::GetRareType(int researchId) { return Creator().GetResearch(researchId).Rare; }
float LabResearchManager::GetResearchTime(int researchId) { return Creator().GetResearch(researchId).Time; }
const CostData& LabResearchManager::GetReward(int researchId) { return Creator().GetResearch(researchId).Reward; }
bool LabResearchManager::IsRandomMutagensReward(int researchId) {
    return Creator().GetResearch(researchId).IsRandomMutagens;
}

// Does not initialize, unlike GetSlot, so the list is empty until something else has.
std::vector<std::unique_ptr<LabResearchSlot>>& LabResearchManager::GetSlots() { return S().slots; }

LabResearchSlot* LabResearchManager::GetSlot(int index) {
    Initialization();
    auto& slots = S().slots;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

std::vector<int> LabResearchManager::GetAvailableSlots() {
    Initialization();
    std::vector<int> open;
    for (const auto& [index, slot] : S().save.Slots)
        if (slot.IsOpen) open.push_back(index);
    return open;
}

engine::OrderedMap<int, int> LabResearchManager::GetAvailableSamples() {
    engine::OrderedMap<int, int> samples;
    for (int id : Data().Samples) samples[id] = Stock::GetCount(id);
    return samples;
}

const std::vector<int>& LabResearchManager::GetAvailableSamplesList() { return Data().Samples; }

void LabResearchManager::Reset() {
    // Unsubscribing comes first, as a later tick would create a new empty state through S().
    // Nothing is saved here, and slot pointers handed out earlier become invalid.
    ApplicationLoader::SaveEvent.Remove(&LabResearchManager::Save);
    FrameUpdateEvent::OnSecondTick.Remove(&LabResearchManager::OnSecondTick);
    delete state;
    state = nullptr;
}

} // namespace game
