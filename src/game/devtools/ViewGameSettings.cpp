/*
 * Hides interface elements in the world as a settings record asks. Init subscribes once to world
 * initialisation; at each one the record is read again and the matching objects are switched off.
 * Two further listeners deal with what appears later: one for units leaving the spawn zone, one
 * for newly made prefabs. The hide methods work one way: called with false they do nothing and
 * bring nothing back.
 */
#include "game/devtools/ViewGameSettings.h"

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/base/delivery/NeedFewResourcesView.h"
#include "game/base/loot/DropObject.h"
#include "game/base/pieces/ResorceCapacityShowTrigger.h"
#include "game/base/workers/WorkerBuildingWarehouseView.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/ui/outline/Outline.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

using Service = ViewGameSettingsDataManager::TestManager;

// `dataManager` is borrowed, not owned, and stays null until the first world initialisation. The
// two flags record which listeners were added, so that neither is added twice and ResetForTests
// knows what to remove.
struct State {
    const ViewGameSettingsDataManager* dataManager = nullptr;
    engine::Ref<SpawnZone> spawnZone;
    bool initialised = false;
    bool filterSubscribed = false;
};

// Never deleted, so listeners that are still subscribed can reach it until the process ends.
State& S() {
    static State* state = new State();
    return *state;
}

// Accepts null, so callers can pass the result of a search straight in. It switches off the whole
// object that carries the component, not the component alone.
void Deactivate(engine::Component* component) {
    if (component) component->GetObject().SetActive(false);
}

template <class T>
void DeactivateAll() {
    for (T* component : engine::FindAll<T>(true)) Deactivate(component);
}

engine::Object* Hero() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    return backPack ? &backPack->GetObject() : nullptr;
}

} // namespace

ENGINE_REGISTER(ViewGameSettingsDataManager);

void ViewGameSettingsDataManager::Describe(engine::Type<ViewGameSettingsDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("HideAllViews", &ViewGameSettingsDataManager::HideAllViews);
    type.Field("HideAllHpBars", &ViewGameSettingsDataManager::HideAllHpBars);
    type.Field("HidePlayerHpBars", &ViewGameSettingsDataManager::HidePlayerHpBars);
    type.Field("HideDialogues", &ViewGameSettingsDataManager::HideDialogues);
    type.Field("HideEquipmentDrop", &ViewGameSettingsDataManager::HideEquipmentDrop);
}

void Service::Init() {
    State& s = S();
    if (s.initialised) return;
    s.initialised = true;
    WorldManager::OnAfterAllInitialization.Add(&Service::OnAfterAllInitialization);
}

void Service::OnAfterAllInitialization() {
    State& s = S();
    // Stored before the calls below, because the prefab filter reads it through S() and may run as
    // soon as HideAllViews has subscribed it.
    s.dataManager = EntitiesDataManager::GetManagerData<ViewGameSettingsDataManager>();
    s.spawnZone = engine::Ref<SpawnZone>(engine::FindAny<SpawnZone>());
    const ViewGameSettingsDataManager* data = s.dataManager;
    if (!data) return;
    HideAllViews(data->HideAllViews);
    HideAllHpBars(data->HideAllHpBars);
    HidePlayerHpBars(data->HidePlayerHpBars);
    // The HideAllViews flag drives three calls: the prefab filter above, the delivery views here
    // and the world canvases below.
    HideAllNeedResources(data->HideAllViews);
    HideAllWorldCanvases(data->HideAllViews);
    // A unit that the first spawn zone lets out later comes without its bar.
    if (data->HideAllHpBars && s.spawnZone) {
        s.spawnZone->OnSpawnEvent.Remove(&Service::OnSpawnEvent); // a zone that outlives a station keeps one
        s.spawnZone->OnSpawnEvent.Add(&Service::OnSpawnEvent);
    }
}

void Service::HideAllViews(bool hide) {
    if (!hide) return;
    State& s = S();
    // Once is enough: the filter stays for the run, and a second listener would only do the same work twice.
    if (!s.filterSubscribed) {
        s.filterSubscribed = true;
        PrefabsManager::OnInstantiatePrefab.Add(&Service::OnInstantiatePrefab);
    }
    // Here the component is destroyed and its object left alone: that object is the hero, and
    // switching it off would take him out of the scene.
    if (engine::Object* hero = Hero())
        if (auto* capacity = hero->Get<ResorceCapacityShowTrigger>()) engine::Component::Destroy(*capacity);
}

void Service::HideAllHpBars(bool hide) {
    if (hide) DeactivateAll<HealthBarColor>();
}

void Service::HidePlayerHpBars(bool hide) {
    if (!hide) return;
    // Only the first bar found below the hero is switched off. A hero without one is no problem,
    // since Deactivate accepts null.
    if (engine::Object* hero = Hero()) Deactivate(hero->GetInChildren<HealthBarColor>(true));
}

void Service::HideAllNeedResources(bool hide) {
    if (!hide) return;
    DeactivateAll<NeedFewResourcesView>();
    for (ActiveZonePlayerTrigger* zone : engine::FindAll<ActiveZonePlayerTrigger>(true)) {
        // Only the first child, the marker, is hidden. The zone's own object stays active, so the
        // zone itself is not switched off with it.
        engine::Object* marker = zone->GetObject().Child(0);
        if (!marker) continue;
        marker->SetActive(false);
        // The sprites are disabled one by one as well, so they stay hidden even if something makes
        // the marker active again.
        for (engine::SpriteRenderer* sprite : marker->GetAllInChildren<engine::SpriteRenderer>(true))
            sprite->SetEnabled(false);
    }
    DeactivateAll<WorkerBuildingWarehouseView>();
}

void Service::HideAllWorldCanvases(bool hide) {
    if (hide) DeactivateAll<ShowWorldElements>();
}

void Service::HideDialogues(bool hide) {
    if (!hide) return;
    Deactivate(engine::FindAny<PersonageDialoguePanel>(true));
}

void Service::HideAllOutlines(bool hide) {
    if (!hide) return;
    // Disables the outline component alone, so the object that carries it stays active.
    for (Outline* outline : engine::FindAll<Outline>(true)) outline->SetEnabled(false);
}

// Called for each unit the watched zone lets out; a unit without a bar passes through unchanged.
void Service::OnSpawnEvent(SpawnedUnit& unit) { Deactivate(unit.GetObject().GetInChildren<HealthBarColor>(true)); }

// One match is enough. The object is switched off and not destroyed, so whoever asked for the
// prefab still holds a live object.
void Service::OnInstantiatePrefab(PrefabComponent& prefab) {
    if (HideAttackText(prefab) || HideResourceText(prefab) || HideDropComponent(prefab))
        prefab.GetObject().SetActive(false);
}

// Looks at the template id alone and not at the settings: once the filter is subscribed, this text
// is hidden for the rest of the run.
bool Service::HideAttackText(const PrefabComponent& prefab) { return prefab.UniqueId == AttackTextTemplate; }

bool Service::HideResourceText(const PrefabComponent& prefab) { return prefab.UniqueId == ResourceTextTemplate; }

// Unlike the two text checks, this one asks the current record each time. With HideEquipmentDrop
// set, a prefab carrying a DropObject is hidden unless its id is KeptDropTemplate. The filter that
// calls it is subscribed by HideAllViews, so the flag has no effect through it before that.
bool Service::HideDropComponent(const PrefabComponent& prefab) {
    const ViewGameSettingsDataManager* data = S().dataManager;
    if (!data || !data->HideEquipmentDrop) return false;
    return prefab.GetObject().Get<DropObject>() && prefab.UniqueId != KeptDropTemplate;
}

bool Service::FilterSubscribed() { return S().filterSubscribed; }

void Service::ResetForTests() {
    // The flags are read before the state is replaced; otherwise the old listeners would stay and
    // the next Init would add another.
    State& s = S();
    if (s.initialised) WorldManager::OnAfterAllInitialization.Remove(&Service::OnAfterAllInitialization);
    if (s.filterSubscribed) PrefabsManager::OnInstantiatePrefab.Remove(&Service::OnInstantiatePrefab);
    s = State{};
}

} // namespace game
