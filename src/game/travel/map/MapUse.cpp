/*
 * Decides whether the map and teleporting may be used, and announces finds that matter to the map.
 * EnsureStarted subscribes once to the stock, the quest guidance and the world's initialisation;
 * Init then finds the hero's teleport and the block zones of each new world. The zones report the
 * hero's coming and going, which sets one shared flag that closes the map. Quest guidance's target
 * is passed on to MapLocationManager as a marker of its own.
 */
#include "game/travel/map/MapUse.h"

#include <algorithm>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/base/stock/Stock.h"
#include "game/combat/targets/TriggerEventsHandler.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/guidance/QuestGuidance.h"
#include "game/travel/map/MapLocationManager.h"

namespace game {

ENGINE_REGISTER(MagicTeleportBlockZone);

namespace {

struct State {
    bool started = false;
    bool triggerZone = false;
    engine::Ref<PlayerTeleport> playerTeleport;
    std::vector<engine::Ref<MagicTeleportBlockZone>> zones;
    /// The quest marker's own record, registered again whenever the target moves.
    MapLocationRecord questRecord;
};
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void MapUse::EnsureStarted() {
    if (S().started) return;
    // Set at once, since each block zone calls this when it starts and a second pass would
    // subscribe the handlers twice.
    S().started = true;
    Stock::OnAddResource.Add(&MapUse::OnAddResource);
    QuestGuidance::OnMapMarker.Add(&MapUse::OnQuestMapMarker);
    // Every world finds its own hero and zones.
    WorldManager::OnInitialization.Add(&MapUse::Init);
    // A world that is already initialised has raised its event before this subscription, so its
    // setup is run by hand.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) Init();
}

void MapUse::Init() {
    State& s = S();
    // Dropped first, so that a world without a hero does not keep the teleport of the one before.
    s.playerTeleport.Reset();
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        s.playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    // Zones still alive lose their handler before the list is cleared. Watch knows zones only by
    // that list, so it would otherwise add a second handler to them.
    for (const engine::Ref<MagicTeleportBlockZone>& zone : s.zones)
        if (MagicTeleportBlockZone* alive = zone.Get()) alive->OnTriggerBlockZone.Remove(&MapUse::OnTriggerBlockZone);
    s.zones.clear();
    for (MagicTeleportBlockZone* zone : engine::FindAll<MagicTeleportBlockZone>(true)) Watch(*zone);
}

void MapUse::Watch(MagicTeleportBlockZone& zone) {
    State& s = S();
    // A zone can arrive twice, from the search in Init and from its own start; the second time
    // changes nothing.
    for (const engine::Ref<MagicTeleportBlockZone>& known : s.zones)
        if (known.Get() == &zone) return;
    zone.OnTriggerBlockZone.Add(&MapUse::OnTriggerBlockZone);
    s.zones.emplace_back(&zone);
}

PlayerTeleport* MapUse::Teleport() {
    State& s = S();
    // Looks the hero up again while the reference is empty, which covers a hero who appears after
    // Init has run.
    if (!s.playerTeleport)
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            s.playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    return s.playerTeleport.Get();
}

bool MapUse::CanWork() { return Stock::GetCount(FirstMapPartId) > 0; }

bool MapUse::CanTeleport() {
    // The stone is checked first; without one in stock the hero's teleport is not consulted.
    if (Stock::GetCount(TeleportStoneId) <= 0) return false;
    const PlayerTeleport* teleport = Teleport();
    return teleport && teleport->CanTeleport();
}

bool MapUse::CanUseMapByTriggerZone() { return !S().triggerZone; }

bool MapUse::SomeNewOnMap(int id) { return std::ranges::find(MapPartIds, id) != MapPartIds.end(); }

void MapUse::OnAddResource(int id, int) {
    if (id == TeleportStoneId)
        OnTeleportStoneFound.RaiseGuarded();
    else if (id == FirstMapPartId)
        OnMapFound.RaiseGuarded();
    // Tested apart from the two cases above, so one resource can raise both its own event and this
    // one.
    if (SomeNewOnMap(id)) OnSomeNewOnMapFound.RaiseGuarded();
}

void MapUse::OnTriggerBlockZone(bool entered) { S().triggerZone = entered; }

void MapUse::OnQuestMapMarker(engine::Vec3 position, bool atBase) {
    State& s = S();
    // One record serves the quest marker throughout. The registry holds the same pointer, so the
    // writes below already move the stored marker, and registering it again is what tells the
    // listeners.
    if (!s.questRecord) s.questRecord = std::make_shared<MapLocationComponentData>();
    s.questRecord->Type = MapLocationType::Quest;
    s.questRecord->OffsetType = atBase ? MapLocationOffsetType::NewBase : MapLocationOffsetType::Main;
    s.questRecord->WorldPos = position;
    MapLocationManager::CreateItemOnMap(std::string(QuestGuidance::MapItemKey), s.questRecord);
}

void MapUse::Reset() {
    // Looks at the pointer itself, because going through S would create a state just to delete it.
    if (state && state->started) {
        Stock::OnAddResource.Remove(&MapUse::OnAddResource);
        QuestGuidance::OnMapMarker.Remove(&MapUse::OnQuestMapMarker);
        WorldManager::OnInitialization.Remove(&MapUse::Init);
    }
    delete state;
    // With the pointer null, the next EnsureStarted begins from a new state and subscribes again.
    state = nullptr;
    OnMapFound.Clear();
    OnTeleportStoneFound.Clear();
    OnSomeNewOnMapFound.Clear();
}

// A block zone.

void MagicTeleportBlockZone::Describe(engine::Type<MagicTeleportBlockZone>& type) {
    type.Base<engine::Component>();
    type.Field("triggerObserver", &MagicTeleportBlockZone::triggerObserver);
}

void MagicTeleportBlockZone::WhenCreated() {
    if (!triggerObserver) triggerObserver = GetObject().Get<TriggerObserver>();
}

void MagicTeleportBlockZone::WhenStarted() {
    // If this call runs Init, the search there may already have found this zone; Watch on the next
    // line then does nothing.
    MapUse::EnsureStarted();
    MapUse::Watch(*this);
    TriggerObserver* observer = triggerObserver.Get();
    if (!observer || subscribed) return;
    observer->TriggerEnter.Add({this, &MagicTeleportBlockZone::OnEnter});
    observer->TriggerExit.Add({this, &MagicTeleportBlockZone::OnExit});
    subscribed = true;
}

void MagicTeleportBlockZone::WhenDestroyed() {
    if (TriggerObserver* observer = triggerObserver.Get(); observer && subscribed) {
        observer->TriggerEnter.Remove({this, &MagicTeleportBlockZone::OnEnter});
        observer->TriggerExit.Remove({this, &MagicTeleportBlockZone::OnExit});
    }
    subscribed = false;
    // The exit handler has just been removed, so a zone destroyed around the hero must report his
    // leaving itself. Otherwise the shared flag would stay set and the map would stay closed.
    if (heroInside) {
        heroInside = false;
        OnTriggerBlockZone.RaiseGuarded(false);
    }
}

// The hero is recognised by the layer of the collider's object, so anything else placed on that
// layer would count as him too.
bool MagicTeleportBlockZone::IsHero(const engine::Collider& other) {
    return other.GetObject().Layer() == engine::LayerMask::NameToLayer("ResourcesInteraction");
}

void MagicTeleportBlockZone::OnEnter(engine::Collider& other) {
    if (!IsHero(other)) return;
    // Remembered so that WhenDestroyed knows whether an exit is still owed.
    heroInside = true;
    OnTriggerBlockZone.RaiseGuarded(true);
}

void MagicTeleportBlockZone::OnExit(engine::Collider& other) {
    if (!IsHero(other)) return;
    heroInside = false;
    OnTriggerBlockZone.RaiseGuarded(false);
}

} // namespace game
