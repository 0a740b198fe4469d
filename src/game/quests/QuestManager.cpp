/*
 * Follows one current quest per world from a lazily created state that holds the chains and the
 * saved progress. A reported event is matched against the current quest's names, added to its
 * record and handed to CheckQuestComplete, which either completes the quest or tells listeners of
 * the change. Completion leaves the index where it is; MoveToNextQuest advances it. Listeners run
 * in the middle of these steps and may call back in, so pointers into the record list are not used
 * after them.
 */
#include "game/quests/QuestManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/CacheComponents.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/quests/QuestEvent.h"
#include "game/quests/events/QuestTarget.h"
#include "game/quests/events/QuestTargets.h"

namespace game {

namespace {

struct State {
    bool initialized = false;
    /// An event with a non-zero count was counted since the last completion check; shared by nested checks.
    bool isQuestValueUpdated = false;
    engine::OrderedMap<int, QuestsHolder> questsData;
    engine::OrderedMap<int, QuestsSave> save;
    std::unique_ptr<QuestTargets> questTargets;
    DelayCallData firstStart;
    /// What CurrentChain hands out for a world without a chain.
    std::vector<int> noChain;
};

State* state = nullptr;

// Creates the state without starting the manager. Initialization has to use this one, since Ready
// would call Initialization again before its flag is set.
State& GetState() {
    if (!state) state = new State();
    return *state;
}

State& Ready() {
    QuestManager::Initialization();
    return *state;
}

// World objects report through the seam in QuestEvent, which knows nothing of the manager.
void OnWorldEvent(const QuestEventData& data) {
    // The seam carries no unique name, so a quest that demands one can match only when a
    // QuestTarget on the source object supplies it.
    QuestEvents e{
        .FirstName = data.FirstName, .SecondName = data.SecondName, .UniqueName = {}, .EventName = data.EventName};
    QuestManager::Event(e, data.Source, data.Count);
}

// Id 0 is refused first because GetCurrentQuestId returns 0 when there is no quest, and the
// comparison would then report 0 as current.
bool IsCurrentQuest(int questId) { return questId != 0 && QuestManager::GetCurrentQuestId() == questId; }

void AnnounceStart(const QuestData& quest, int index) {
    DelegateExtensions::SafeInvoke<const QuestData&, int>(QuestManager::OnStartNewQuest, quest, index);
    QuestEvent::OnNewQuest.RaiseGuarded(quest.QuestId);
}

const QuestsHolder* Chain() { return Ready().questsData.Find(GameManager::WorldId); }

// Indexing inserts a record for a world that has none, so a query that must leave the save
// untouched uses Find instead.
QuestsSave& WorldSave() { return Ready().save[GameManager::WorldId]; }

// A loaded index need not fit the chain: with three quests 0 to 2 pass, while -1 or 3 means no
// current quest.
bool HasCurrent(const QuestsHolder& chain, const QuestsSave& save) {
    return save.CurrentQuestIndex >= 0 && save.CurrentQuestIndex < int(chain.Quests.size());
}

} // namespace

void QuestManager::Initialization() {
    State& s = GetState();
    if (s.initialized) return;
    // Set before the work below, so that a call coming back through Ready during start-up returns
    // at the check above instead of loading and subscribing twice.
    s.initialized = true;
    if (const auto* data = EntitiesDataManager::GetManagerData<QuestManagerData>()) {
        for (const QuestsHolder& holder : data->QuestsHolders) {
            if (s.questsData.Find(holder.WorldId)) {
                engine::Log::Error("quests: world {} has two chains; the first is kept", holder.WorldId);
                continue;
            }
            s.questsData[holder.WorldId] = holder;
        }
    }
    s.save = SaveLoadDataManager::LoadValue<engine::OrderedMap<int, QuestsSave>>(SaveKey);
    ApplicationLoader::SaveEvent.Add(&QuestManager::Save);
    s.questTargets = std::make_unique<QuestTargets>();
    s.firstStart = DelayCallManager::DelayCall(&QuestManager::FirstStartCheck, kFirstStartDelay);
    QuestEvent::OnEvent.Add(&OnWorldEvent);
    QuestEvent::IsComplete = &QuestManager::IsCompleteQuest;
    QuestEvent::IsCurrent = &IsCurrentQuest;
}

void QuestManager::FirstStartCheck() {
    // Must come before the lookups: they create the current world's record, after which the save
    // no longer counts as empty.
    if (!Ready().save.Empty()) return;
    const QuestData* quest = GetCurrentQuestData();
    const int index = GetCurrentQuestIndex();
    if (quest) AnnounceStart(*quest, index);
}

const QuestData* QuestManager::GetCurrentQuestData() {
    const QuestsHolder* chain = Chain();
    if (!chain) return nullptr;
    const QuestsSave& save = WorldSave();
    if (!HasCurrent(*chain, save)) return nullptr;
    return EntitiesDataManager::FindComponent<QuestData>(chain->Quests[save.CurrentQuestIndex]);
}

int QuestManager::GetCurrentQuestId() {
    const QuestData* quest = GetCurrentQuestData();
    return quest ? quest->QuestId : 0;
}

int QuestManager::GetCurrentQuestIndex() { return WorldSave().CurrentQuestIndex; }

// Records are matched by quest id, not by position in the chain. Appending can reallocate the
// list, which invalidates record pointers handed out earlier.
QuestSaveData* QuestManager::GetCurrentQuestSave() {
    const QuestData* quest = GetCurrentQuestData();
    if (!quest) return nullptr;
    std::vector<QuestSaveData>& records = WorldSave().Quests;
    for (QuestSaveData& record : records)
        if (record.QuestId == quest->QuestId) return &record;
    records.push_back(QuestSaveData{quest->QuestId});
    return &records.back();
}

bool QuestManager::IsCompleteQuest(int questId) {
    const QuestsSave* save = Ready().save.Find(GameManager::WorldId);
    if (!save) return false;
    for (const QuestSaveData& record : save->Quests)
        if (record.QuestId == questId && record.IsCompleted) return true;
    return false;
}

bool QuestManager::IsCompleteQuestInAnyWorld(int questId) {
    for (const auto& [world, save] : Ready().save)
        for (const QuestSaveData& record : save.Quests)
            if (record.QuestId == questId && record.IsCompleted) return true;
    return false;
}

const std::vector<int>& QuestManager::CurrentChain() {
    const QuestsHolder* chain = Chain();
    return chain ? chain->Quests : Ready().noChain;
}

bool QuestManager::IsNextQuestExists() {
    const QuestsHolder* chain = Chain();
    return chain && WorldSave().CurrentQuestIndex + 1 < int(chain->Quests.size());
}

const QuestEvents* QuestManager::GetEventsForComplete(const QuestData* quest) {
    if (!quest) return nullptr;
    return quest->OverrideQuestEventsForComplete ? &quest->QuestEventsForComplete : &quest->QuestEvents;
}

const QuestEvents* QuestManager::GetEventsForSearch(const QuestData* quest) {
    return quest ? &quest->QuestEvents : nullptr;
}

// An overridden auto quest is read from the world only if the target registry has a function for
// the overriding FirstName; without one it falls back to summing events. Event and
// CheckQuestComplete must both ask here, or they would disagree on who owns the count.
bool QuestManager::CanAutoComplete(const QuestData& quest) {
    if (quest.OverrideQuestEventsForComplete && quest.AutoComplete)
        return GetQuestTargetsManager().ContainsFunction(quest.QuestEventsForComplete.FirstName);
    return quest.AutoComplete;
}

QuestTargets& QuestManager::GetQuestTargetsManager() { return *Ready().questTargets; }

std::optional<std::vector<QuestTarget*>> QuestManager::GetCurrentQuestTargets() {
    const QuestData* quest = GetCurrentQuestData();
    if (!quest) return std::nullopt;
    return GetQuestTargetsManager().GetQuestTargets(*quest);
}

void QuestManager::Event(QuestEvents& e, engine::Object* go, int count) {
    const QuestData* quest = GetCurrentQuestData();
    QuestSaveData* record = GetCurrentQuestSave();
    if (!quest || !record || record->IsCompleted) return;
    const QuestEvents& q = *GetEventsForComplete(quest);
    if (e.EventName != q.EventName) return;
    // World objects report under the names set on them in the scene, whatever the sender filled in.
    if (const auto* target = CacheComponents::GetCachedComponent<QuestTarget>(go)) {
        e.FirstName = target->FirstName;
        e.SecondName = target->SecondName;
        e.UniqueName = target->UniqueName;
    }
    if (e.FirstName != q.FirstName) return;
    // A unique name that is not for search alone decides by itself, and the second name is then
    // not compared. Otherwise the second name must match, unless the quest accepts AnyName and so
    // takes Tile_12_3 and Tile_4_4 alike.
    if (!q.UniqueName.empty() && !quest->UniqueNameOnlyForSearch) {
        if (e.UniqueName != q.UniqueName) return;
    } else if (q.SecondName != QuestEvents::AnyName && e.SecondName != q.SecondName) {
        return;
    }
    // Counts read from the world are left alone, as CheckQuestComplete overwrites them. For summed
    // ones the flag is needed because the check takes its previous count after this addition:
    // going from 2 to 3, it would compare 3 with 3 and see no change.
    if (!CanAutoComplete(*quest)) {
        if (count != 0) Ready().isQuestValueUpdated = true;
        record->Count += count;
    }
    CheckQuestComplete();
}

void QuestManager::Event(std::string firstName, std::string secondName, std::string eventName, int count,
                         std::string uniqueName) {
    QuestEvents e{.FirstName = std::move(firstName),
                  .SecondName = std::move(secondName),
                  .UniqueName = std::move(uniqueName),
                  .EventName = std::move(eventName)};
    Event(e, nullptr, count);
}

void QuestManager::CheckQuestComplete() {
    State& s = Ready();
    const QuestData* quest = GetCurrentQuestData();
    QuestSaveData* record = GetCurrentQuestSave();
    if (!quest || !record || record->IsCompleted) return;
    const int previous = record->Count;
    if (CanAutoComplete(*quest)) record->Count = s.questTargets->GetValue(*quest);
    // A quest asking for 0 completes at its first check. Short of the count, say at 3 of 5, a
    // quest still completes when its targets can no longer deliver, unless IgnoreCanComplete is
    // set; otherwise the chain would stall there.
    const bool complete =
        record->Count >= quest->Count || (!quest->IgnoreCanComplete && !s.questTargets->CanComplete(*quest));
    if (complete) {
        CompleteQuest();
    } else if (s.isQuestValueUpdated || record->Count != previous) {
        // A copy: a listener may call back in and grow the record list under a reference.
        const QuestSaveData snapshot = *record;
        DelegateExtensions::SafeInvoke<const QuestData&, const QuestSaveData&>(OnUpdateQuest, *quest, snapshot);
    }
    // Goes through Ready again because a listener that calls Reset deletes the state s refers to.
    Ready().isQuestValueUpdated = false;
}

// The flag is set before listeners run, so events they report for this quest are dropped in Event.
// The index is read beforehand and stays that of the completed quest even if a listener moves the
// chain.
void QuestManager::CompleteQuest() {
    const int index = WorldSave().CurrentQuestIndex;
    const QuestData* quest = GetCurrentQuestData();
    QuestSaveData* record = GetCurrentQuestSave();
    if (!quest || !record) return;
    record->IsCompleted = true;
    DelegateExtensions::SafeInvoke<const QuestData&, int>(OnCompleteQuest, *quest, index);
}

void QuestManager::OnTakeReward() {
    QuestSaveData* record = GetCurrentQuestSave();
    if (!record) return;
    record->IsGetReward = true;
    // Copied because the first listeners may call back in and grow the record list, leaving the
    // pointer dangling before the second event is raised.
    const int questId = record->QuestId;
    DelegateExtensions::SafeInvoke<int>(OnTakeQuestReward, questId);
    QuestEvent::OnRewardTaken.RaiseGuarded(questId);
}

void QuestManager::MoveToNextQuest() {
    if (!IsNextQuestExists()) return;
    ++WorldSave().CurrentQuestIndex;
    const QuestData* quest = GetCurrentQuestData();
    const int index = GetCurrentQuestIndex();
    // An entry that is not a quest has no definition to announce; the panel moves past it.
    if (quest) AnnounceStart(*quest, index);
}

void QuestManager::AddQuestTarget(QuestTarget& target) {
    GetQuestTargetsManager().AddQuestTarget(target);
    OnUpdateTargets.Raise();
}

void QuestManager::RemoveQuestTarget(QuestTarget& target) {
    GetQuestTargetsManager().RemoveQuestTarget(target);
    OnUpdateTargets.Raise();
}

void QuestManager::Save() { SaveLoadDataManager::SaveValue(SaveKey, Ready().save); }

engine::OrderedMap<int, QuestsSave>& QuestManager::SaveData() { return Ready().save; }

// Works on the raw pointer, since Ready would start the manager just to tear it down. The save
// listener, the delayed check and the world listener must all go, as each would call Ready and
// bring the state back.
void QuestManager::Reset() {
    ApplicationLoader::SaveEvent.Remove(&QuestManager::Save);
    if (state) state->firstStart.Cancel();
    QuestEvent::OnEvent.Remove(&OnWorldEvent);
    QuestEvent::IsComplete = nullptr;
    QuestEvent::IsCurrent = nullptr;
    delete state;
    state = nullptr;
}

} // namespace game
