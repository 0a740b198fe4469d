/*
 * Runs a payment site from its first setup to its opening. Initialization packs its arguments and
 * passes them to Run, which either stores them in `deferred` until a quest or another site allows
 * it, or sets the price, restores the saved deliveries and checks whether they already suffice.
 * After that AddResource is the way in for deliveries, and CheckOpen moves the site to its next
 * stage or calls Open. Cost holds the price of the current stage and `save` what was delivered
 * towards it. Other sites follow this one through OnInitialization and OnEnoughResources.
 */
#include "game/base/delivery/NeedResources.h"

#include "game/base/delivery/IPlayerZone.h"
#include "game/base/delivery/NeedResourcesView.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/quests/QuestEvent.h"

namespace game {

ENGINE_REGISTER(NeedResources);

void NeedResources::Describe(engine::Type<NeedResources>& type) {
    type.Field("Cost", &NeedResources::Cost);
    type.Field("stagesCost", &NeedResources::stagesCost);
    type.Field("ignoreResourcesAndOpen", &NeedResources::ignoreResourcesAndOpen);
    type.Field("view", &NeedResources::view);
    type.Field("resourceDropTransform", &NeedResources::resourceDropTransform);
    type.Field("waitForAnother", &NeedResources::waitForAnother);
    type.Field("waitForQuest", &NeedResources::waitForQuest);
    type.Field("includeCurrentQuest", &NeedResources::includeCurrentQuest);
    type.Field("needTargetLocation", &NeedResources::needTargetLocation);
    type.Field("DropResourcesAnimation", &NeedResources::DropResourcesAnimation);
}

void NeedResources::WhenCreated() {
    if (NeedResourcesViewBase* shown = view.Get()) shown->GetObject().SetActive(false);
}

// The save and quest events are shared and outlive this site, so its handlers must be taken off
// them. A marker still on display is withdrawn too.
void NeedResources::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &NeedResources::Save});
    QuestEvent::OnRewardTaken.Remove({this, &NeedResources::OnQuestAction});
    QuestEvent::OnNewQuest.Remove({this, &NeedResources::OnQuestAction});
    if (hasMarker) OnHideMarker.Raise(MarkerId());
}

void NeedResources::Initialization(const SaveKeyPair& key, engine::Callback<> onEnoughResources, GameAnalResType source,
                                   bool isOpen, IPlayerZone* playerZone, const CostList* overrideCost,
                                   float costMultiplier) {
    Arguments arguments{key, std::move(onEnoughResources), source, isOpen, playerZone, std::nullopt, costMultiplier};
    // The list is copied because Run may be repeated long after the caller's pointer has gone.
    if (overrideCost) arguments.overrideCost = *overrideCost;
    Run(arguments);
}

// With waitForQuest set to 12, the site is allowed once quest 12 is complete, or already while it
// is current if includeCurrentQuest is set. Zero means no quest is awaited.
bool NeedResources::QuestAllows() const {
    return waitForQuest == 0 || QuestEvent::Complete(waitForQuest) ||
           (includeCurrentQuest && QuestEvent::Current(waitForQuest));
}

// May run several times for one site: a waiting attempt stores its arguments and returns, and the
// event that ends the wait calls it again. The quest is checked first, then the other site, so a
// site with both conditions passes through both waits.
void NeedResources::Run(const Arguments& given) {
    // `given` can be the `deferred` member itself, which is assigned again below, so the work is
    // done on a copy.
    Arguments arguments = given;
    if (ignoreResourcesAndOpen) arguments.isOpen = true;
    IPlayerZone* zone = arguments.playerZone.Get();
    // The zone stays off while the site waits for anything at all.
    if (zone) zone->Deactivate();

    if (!questReleased && !QuestAllows()) {
        QuestEvent::OnRewardTaken.Remove({this, &NeedResources::OnQuestAction});
        QuestEvent::OnNewQuest.Remove({this, &NeedResources::OnQuestAction});
        QuestEvent::OnRewardTaken.Add({this, &NeedResources::OnQuestAction});
        QuestEvent::OnNewQuest.Add({this, &NeedResources::OnQuestAction});
        deferred = arguments;
        return;
    }
    if (NeedResources* other = waitForAnother.Get()) {
        // Stored before the calls below, because an already opened site leads straight through
        // OnAnotherInitialized and OnAnotherOpened into a nested Run that reads it.
        deferred = arguments;
        if (other->Initialized())
            OnAnotherInitialized(other);
        else
            other->OnInitialization.Add({this, &NeedResources::OnAnotherInitialized});
        return;
    }

    SetCost(arguments);
    resourceSourceType = arguments.source;
    const bool waits = !arguments.isOpen && (!Cost.Cost.empty() || IsHasFewStages());
    if (waits) {
        if (zone) zone->Activate();
        if (NeedResourcesViewBase* shown = view.Get()) shown->GetObject().SetActive(true);
    } else {
        if (NeedResourcesViewBase* shown = view.Get()) shown->GetObject().SetActive(false);
        // With the reference dropped, later RefreshView and Open calls find no view and cannot
        // bring the board back.
        view.Reset();
    }

    // A key of ("Tiles", "7") becomes ("Tiles", "7NeedResources"), and its stage is kept under
    // "7NeedResources_Stage", so the owner can use its own key for other data.
    saveKey = {arguments.saveKey.first, arguments.saveKey.second + "NeedResources"};
    stageSaveKey = {saveKey.first, saveKey.second + "_Stage"};
    onEnoughResourcesAction = arguments.onEnoughResources;
    save = SaveLoadDataManager::LoadValue<CostData>(saveKey);
    if (IsHasFewStages()) currentStage = SaveLoadDataManager::LoadValue<int>(stageSaveKey);
    // Owners may initialise a site again (a tile that opens does): one save per site is enough.
    ApplicationLoader::SaveEvent.Remove({this, &NeedResources::Save});
    // Reached only once the keys are set and the save is loaded, so a site still waiting writes
    // nothing and cannot overwrite its stored deliveries.
    ApplicationLoader::SaveEvent.Add({this, &NeedResources::Save});

    // The order matters: the loaded stage selects the price, the loaded deliveries are tested
    // against it, and the view then shows the result. OnInitialization comes last because a
    // waiting site asks IsOpened in its handler.
    UpdateCost();
    CheckOpen(arguments.isOpen);
    RefreshView();
    initialized = true;
    OnInitialization.Raise(this);

    // Checked after CheckOpen, so a site opened by its saved deliveries gets no marker. hasMarker
    // prevents a second one when the site is initialised again.
    if (needTargetLocation && !arguments.isOpen && !isOpened && !hasMarker) {
        hasMarker = true;
        OnShowMarker.Raise(MarkerId(), ResourceDropTransform());
    }
}

void NeedResources::OnQuestAction(int) {
    if (questReleased || !QuestAllows()) return;
    // Latched before Run, so the quest condition is not tested again on this or any later pass.
    questReleased = true;
    QuestEvent::OnRewardTaken.Remove({this, &NeedResources::OnQuestAction});
    QuestEvent::OnNewQuest.Remove({this, &NeedResources::OnQuestAction});
    Run(deferred);
}

void NeedResources::OnAnotherInitialized(NeedResources* other) {
    other->OnInitialization.Remove({this, &NeedResources::OnAnotherInitialized});
    // A site that has been set up in the meantime must not go through Run a second time from here.
    if (initialized) return;
    if (!other->IsOpened()) {
        other->OnEnoughResources.Remove({this, &NeedResources::OnAnotherOpened});
        other->OnEnoughResources.Add({this, &NeedResources::OnAnotherOpened});
        return;
    }
    OnAnotherOpened(other);
}

void NeedResources::OnAnotherOpened(NeedResources* other) {
    other->OnEnoughResources.Remove({this, &NeedResources::OnAnotherOpened});
    // Cleared before Run, which would otherwise see the other site again and defer once more.
    waitForAnother.Reset();
    Run(deferred);
}

// An override wins, then a price already present, then the definition's list with the multiplier.
// Since the result is stored in Cost, a repeated setup keeps it: 10 with a multiplier of 2 becomes
// 20 and stays 20.
void NeedResources::SetCost(const Arguments& arguments) {
    if (arguments.overrideCost) {
        Cost = arguments.overrideCost->Cost;
        return;
    }
    // An authored price is the site's own and is never scaled.
    if (!Cost.Cost.empty()) return;
    if (const CostList* list = EntitiesDataManager::FindComponent<CostList>(DefinitionId())) {
        Cost = list->Cost;
        Cost.MultiplyCount(arguments.costMultiplier);
    }
}

int NeedResources::DefinitionId() const {
    // A site is often a child of the thing it sells (a tile's payment spot): that thing's definition prices it.
    for (engine::Object* at = &GetObject(); at; at = at->Parent())
        if (const int id = GetID(at)) return id;
    return 0;
}

void NeedResources::UpdateCost() {
    if (!IsHasFewStages()) return;
    // A stored stage outside the list is clamped: with three stages, 5 reads the last entry and -1
    // the first.
    const std::size_t stage =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(currentStage, 0)), stagesCost.size() - 1);
    Cost = stagesCost[stage];
}

int NeedResources::GetStagesCount() const { return IsHasFewStages() ? static_cast<int>(stagesCost.size()) : 1; }

// The view and the listeners are updated before CheckOpen, since that call may hide the view or
// replace the price with the next stage's.
void NeedResources::AddResource(int resourceType, int count) {
    save.AddCount(resourceType, count);
    RefreshView();
    // Logged whatever the site's kind: every delivery is a sink for the player.
    ResourceAnalytic::AddEvent(resourceType, count, resourceSourceType, {}, true);
    OnUpdateResourcesCount.Raise();
    CheckOpen(false);
}

// Moves by one stage per call. With three stages, meeting the price at stage 0 leads to stage 1,
// and only at stage 2 does it reach Open.
void NeedResources::CheckOpen(bool isAlreadyOpen) {
    if (!CostData::IsEnoughResources(Cost, save) && !isAlreadyOpen) return;
    if (IsHasFewStages() && currentStage < static_cast<int>(stagesCost.size()) - 1) {
        SetNextStage();
        return;
    }
    Open();
}

void NeedResources::SetNextStage() {
    ++currentStage;
    // What went beyond the finished stage's price is not carried over.
    save = CostData{};
    // Price and deliveries are both switched before the event and the refresh, so listeners never
    // see the new price beside the old deliveries.
    UpdateCost();
    OnUpdateResourcesCount.Raise();
    RefreshView();
}

void NeedResources::Open() {
    if (isOpened) return;
    if (NeedResourcesViewBase* shown = view.Get()) shown->GetObject().SetActive(false);
    // Set before the callbacks, so a handler that delivers again or asks IsOpened finds the site
    // open and the opening runs once. The owner's action comes before the OnEnoughResources
    // listeners, among them sites waiting for this one.
    isOpened = true;
    if (hasMarker) {
        hasMarker = false;
        OnHideMarker.Raise(MarkerId());
    }
    onEnoughResourcesAction();
    OnEnoughResources.Raise(this);
}

// With 10 needed and 4 delivered the entry reads 6. A fully paid resource stays in the list with
// 0, so an empty list is not the sign of a finished price.
CostData NeedResources::GetLeftResources() const {
    CostData left;
    for (const game::Cost& entry : Cost.Cost) {
        const game::Cost* delivered = save.GetCost(entry.ResourceType);
        left.Cost.emplace_back(entry.ResourceType, delivered ? entry.Count - delivered->Count : entry.Count);
    }
    return left;
}

// OnCheckResource is raised on the first call only, until StopCheckPlayerBackPack resets isCheck,
// and names just the first resource of the price. OnPlayerReached is raised on every call.
void NeedResources::StartCheckPlayerBackPack() {
    if (!isCheck && !Cost.Cost.empty()) OnCheckResource.Raise(Cost.Cost.front().ResourceType);
    OnPlayerReached.Raise(this);
    isCheck = true;
}

void NeedResources::StopCheckPlayerBackPack() {
    OnPlayerLeft.Raise(this);
    isCheck = false;
}

engine::Object& NeedResources::ResourceDropTransform() const {
    engine::Object* target = resourceDropTransform.Get();
    return target ? *target : GetObject();
}

void NeedResources::RefreshView() {
    if (NeedResourcesViewBase* shown = view.Get()) shown->UpdateView(Cost, save, 0);
}

void NeedResources::Save() {
    SaveLoadDataManager::SaveValue(saveKey, save);
    // The stage is written under the same condition as it is loaded in Run, so single-stage sites
    // leave no stage entry.
    if (IsHasFewStages()) SaveLoadDataManager::SaveValue(stageSaveKey, currentStage);
}

// Built from saveKey, so it is meaningful only after Run has set the key. ("Tiles",
// "7NeedResources") gives "Tiles_7NeedResources", the same id for showing and hiding.
std::string NeedResources::MarkerId() const { return saveKey.first + "_" + saveKey.second; }

} // namespace game
