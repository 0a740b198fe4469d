/*
 * Keeps two rows of counters, one for the level and one for the train, in step with the stock. The
 * counters under each grid are gathered at start, and two ordered maps tie resource ids to them:
 * the train's from trainIds, the level's from the list given to UpdateResourceLevelPanel. A stock
 * event updates only the row in use, picked by CurrentSet, so entering or leaving the train
 * refreshes the row that comes up. Until InitializationPanel has run, UpdatePanelItem ignores
 * changes.
 */
#include "game/ui/hud/ResourcesPanel.h"

#include "engine/platform/Input.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/hud/ResourcePanelItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

struct State {
    engine::Ref<ResourcesPanel> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

std::vector<engine::Ref<ResourcePanelItem>> CountersUnder(ShowableComponent* row) {
    std::vector<engine::Ref<ResourcePanelItem>> counters;
    if (!row) return counters;
    // Hierarchy order, hidden counters included: the i-th counter shows the i-th id.
    for (engine::Object* child : row->GetObject().Children())
        if (ResourcePanelItem* counter = child->Get<ResourcePanelItem>()) counters.emplace_back(*counter);
    return counters;
}

// A key and what one press of it adds to the stock: F1, for example, gives 210 Gold.
struct DeveloperGrant {
    const char* key;
    int resourceId;
    int count;
};

constexpr DeveloperGrant kDeveloperGrants[] = {
    {"F1", StaticIds::Gold, 210},
    {"F2", StaticIds::Wood, 210},
    {"F3", StaticIds::Crystal, 210},
    {"F4", StaticIds::Herb, 210},
    {"F5", StaticIds::MagicDust, 210},
    {"F6", 998, 1},
    {"F7", 999, 1},
};

} // namespace

ENGINE_REGISTER(ResourcesPanel);

void ResourcesPanel::Describe(engine::Type<ResourcesPanel>& type) {
    type.Field("trainIds", &ResourcesPanel::trainIds);
    type.Field("trainGrid", &ResourcesPanel::trainGrid).Required();
    type.Field("levelGrid", &ResourcesPanel::levelGrid).Required();
}

// Does no search of its own: it is null until a panel's WhenStarted has run, so callers have to
// check it.
ResourcesPanel* ResourcesPanel::Instance() { return S().instance.Get(); }

void ResourcesPanel::WhenStarted() {
    isInitialize = false;
    S().instance = *this;
    // The maps are filled by index from these two lists, so the counters must be gathered first.
    levelPanelItems = CountersUnder(levelGrid.Get());
    trainPanelItems = CountersUnder(trainGrid.Get());
    levelItems.Clear();
    trainItems.Clear();
    // Stops at the shorter list: three ids and five counters leave the last two counters unmapped,
    // and surplus ids get no counter.
    for (std::size_t i = 0; i < trainIds.size() && i < trainPanelItems.size(); ++i)
        trainItems.InsertOrAssign(trainIds[i], trainPanelItems[i]);
    // Each subscription made here has its Remove in WhenDestroyed; the two lists must be changed
    // together.
    Stock::OnAddResource.Add({this, &ResourcesPanel::OnStockChange});
    Stock::OnTakeResource.Add({this, &ResourcesPanel::OnStockChange});
    WorldManager::OnInitialization.Add({this, &ResourcesPanel::InitializationPanel});
    NeedResources::OnCheckResource.Add({this, &ResourcesPanel::OnSiteReached});
    InitializationPanel();
}

void ResourcesPanel::EveryFrame() {
    // Keys reach the game only in developer mode.
    for (const DeveloperGrant& grant : kDeveloperGrants)
        if (engine::Input::KeyPressedThisFrame(grant.key)) Stock::Add(grant.resourceId, grant.count);
}

void ResourcesPanel::WhenDestroyed() {
    Stock::OnAddResource.Remove({this, &ResourcesPanel::OnStockChange});
    Stock::OnTakeResource.Remove({this, &ResourcesPanel::OnStockChange});
    WorldManager::OnInitialization.Remove({this, &ResourcesPanel::InitializationPanel});
    NeedResources::OnCheckResource.Remove({this, &ResourcesPanel::OnSiteReached});
}

void ResourcesPanel::InitializationPanel() {
    // All counters are hidden first; UpdateItem then brings back the mapped ones whose resource
    // the stock knows, so a counter without an id stays hidden.
    for (auto& counter : levelPanelItems)
        if (counter) counter->GetObject().SetActive(false);
    for (auto& counter : trainPanelItems)
        if (counter) counter->GetObject().SetActive(false);
    for (auto& [id, counter] : levelItems)
        if (counter) counter->UpdateItem(id);
    for (auto& [id, counter] : trainItems)
        if (counter) counter->UpdateItem(id);
    isInitialize = true;
}

void ResourcesPanel::UpdateResourceLevelPanel(const std::vector<int>& ids) {
    resourceIds = ids;
    levelItems.Clear();
    for (std::size_t i = 0; i < ids.size() && i < levelPanelItems.size(); ++i)
        levelItems.InsertOrAssign(ids[i], levelPanelItems[i]);
    // With two ids and four counters, those at index 2 and 3 are hidden here, because no id leads
    // to them any more and no later update would do it.
    for (std::size_t i = ids.size(); i < levelPanelItems.size(); ++i)
        if (levelPanelItems[i]) levelPanelItems[i]->GetObject().SetActive(false);
    for (auto& [id, counter] : levelItems)
        if (counter) counter->UpdateItem(id);
}

engine::OrderedMap<int, engine::Ref<ResourcePanelItem>>& ResourcesPanel::CurrentSet() {
    return inTrainNow ? trainItems : levelItems;
}

// Null both for an id that the row in use does not show and for a counter that no longer exists.
ResourcePanelItem* ResourcesPanel::Counter(int resourceId) {
    engine::Ref<ResourcePanelItem>* counter = CurrentSet().Find(resourceId);
    return counter ? counter->Get() : nullptr;
}

void ResourcesPanel::OnStockChange(int resourceId, int) { UpdatePanelItem(resourceId); }

void ResourcesPanel::UpdatePanelItem(int resourceId) {
    if (!isInitialize) return;
    if (ResourcePanelItem* counter = Counter(resourceId)) counter->UpdateItem(resourceId);
}

void ResourcesPanel::CheckEnoughResource(int resourceId, int count) {
    if (Stock::IsEnough(resourceId, count)) return;
    if (engine::Ref<ResourcePanelItem>* counter = levelItems.Find(resourceId); counter && *counter)
        (*counter)->PlayNotEnoughAnim();
}

void ResourcesPanel::OnCheckResource(int resourceId) {
    // With none in stock the counter is left as it is.
    if (Stock::GetCount(resourceId) > 0)
        if (ResourcesPanel* panel = Instance()) panel->UpdatePanelItem(resourceId);
}

void ResourcesPanel::OnEnterTrain() {
    // The flag turns first because UpdatePanel picks its row through CurrentSet; turned after it,
    // the row being hidden would be refreshed instead.
    inTrainNow = true;
    trainGrid->Show();
    levelGrid->Hide(0.0f);
    UpdatePanel();
}

void ResourcesPanel::OnExitTrain() {
    inTrainNow = false;
    levelGrid->Show();
    trainGrid->Hide(0.0f);
    UpdatePanel();
}

void ResourcesPanel::UpdatePanel() {
    for (auto& [id, counter] : CurrentSet())
        if (counter) counter->UpdateItem(id);
}

void ResourcesPanel::Show() {
    // Acts on the panel as a whole, apart from the two rows, which fade through their own grids.
    // Without a ShowableComponent on the panel's object, Show and Hide do nothing.
    if (auto* own = Get<ShowableComponent>()) own->Show();
}

void ResourcesPanel::Hide() {
    if (auto* own = Get<ShowableComponent>()) own->Hide(0.0f);
}

} // namespace game
