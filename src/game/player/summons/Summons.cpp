/*
 * Turns summon effects into units beside their master and keeps each master's roster of them. A
 * summon effect reaches OnSummon through a static listener; it finds or adds the master's roster,
 * builds the units from a template and hands them to AddUnit, which wires their events and gives
 * them places. When the effect ends, its units are killed, and a death leads through OnUnitDeath
 * to RemoveUnit and then to PrefabsManager. The list of units and the map of offsets belong
 * together: joining rebuilds the map, leaving erases the unit's entry.
 */
#include "game/player/summons/Summons.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/Effect.h"
#include "game/combat/effects/EffectHandlers.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/summon/SummonedUnit.h"

namespace game {

ENGINE_REGISTER(Summons);

namespace {
// Shared by all rosters, since the effect listeners are static: each new roster calls
// Initialization, and only the first call adds them.
bool installed = false;
/// Metres around the point ahead of the master where a unit may stand, then how close to the mesh it must be.
constexpr float kPlaceSearch = 2;
constexpr float kPlaceSnap = 0.1f;
} // namespace

void Summons::Describe(engine::Type<Summons>& type) { (void)type; }

void Summons::Initialization() {
    if (installed) return;
    installed = true;
    SummonEffect::OnSummon.Add(&Summons::OnSummon);
    SummonEffect::OnDismiss.Add(&Summons::OnDismiss);
}

void Summons::ResetForTests() {
    if (!installed) return;
    installed = false;
    SummonEffect::OnSummon.Remove(&Summons::OnSummon);
    SummonEffect::OnDismiss.Remove(&Summons::OnDismiss);
}

void Summons::OnSummon(Effect& effect) {
    game::Health* master = effect.Source.SourceHealth.Get();
    if (!master) return;
    // Added before the template is looked up, so a master has a roster even when the summon then
    // fails.
    auto& roster = master->GetObject().GetOrAdd<Summons>();
    const auto* prefab = EntitiesDataManager::FindComponent<PrefabData>(effect.Data.SpawnObjectID);
    if (!prefab) return engine::Log::Error("summon {} has no template", effect.Data.SpawnObjectID);
    // A fractional value rounds up, so 2.3 makes three units; zero or less makes none.
    const int count = effect.Data.Value > 0 ? engine::RoundToInt(std::ceil(effect.Data.Value)) : 0;
    const engine::Transform& from = master->GetTransform();
    // Two lookups: a wide one around the point ahead of the master, then a tight one around its
    // result. If either finds nothing, place stays empty.
    const std::optional<engine::Vec3> near =
        engine::Navigation::SamplePosition(from.Position() + from.Forward(), kPlaceSearch);
    const std::optional<engine::Vec3> place = near ? engine::Navigation::SamplePosition(*near, kPlaceSnap) : near;
    for (int k = 0; k < count; ++k) {
        PrefabComponent* made = PrefabsManager::Instantiate(prefab->PrefabComponent);
        if (!made) continue;
        auto* unit = made->GetObject().GetInChildren<SummonedUnit>(true);
        // An instance of the wrong kind already exists in the world by now, so it is given back
        // before the loop goes on.
        if (!unit || !unit->BattleUnit()) {
            engine::Log::Error("template {} is not a summoned unit", prefab->PrefabComponent);
            PrefabsManager::Destroy(made);
            continue;
        }
        // Unit k takes point k, and surplus units share the last one: with two points, four units
        // use points 0, 1, 1 and 1. Without points, or when the chosen one is gone, the place
        // ahead of the master is used.
        const auto& points = effect.AdditionalData();
        const engine::Object* point =
            points.empty() ? nullptr : points.at(std::min<std::size_t>(k, points.size() - 1)).Get();
        made->GetTransform().SetPosition(point ? point->GetTransform().Position() : place.value_or(engine::Vec3(0)));
        BattleUnitBase& battle = *unit->BattleUnit();
        battle.SetBattleSide(effect.Source.HealthType);
        battle.Initialization();
        if (game::SearchTarget* search = battle.SearchTarget()) {
            const bool ally = effect.Source.HealthType == HealthType::Ally;
            search->SearchOnlyBattleUnits = ally;
            search->AlwaysActiveSearch = ally;
        }
        battle.SetState(BattleUnitState::Idle);
        // The effect id stored here is what RemoveUnitsByEffectId later compares, so the effect's
        // end finds these units and no others.
        unit->Initialization(game::SourceData(effect.EffectId(), master), roster);
        roster.AddUnit(*unit);
        if (game::Health* health = unit->Health()) health->RestoreHealth();
    }
}

// Only looks for a roster and never adds one; a holder without a roster has nothing to dismiss.
void Summons::OnDismiss(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    game::Health* health = receiver ? receiver->HolderHealth() : nullptr;
    if (auto* roster = health ? health->Get<Summons>() : nullptr) roster->RemoveUnitsByEffectId(effect.EffectId());
}

void Summons::WhenCreated() {
    // A summoner carries its roster from its template, so the first roster made starts the summoning.
    Initialization();
    battleUnit = Get<BattleUnitBase>();
    if (battleUnit) battleUnit->OnSetState.Add({this, &Summons::OnMasterState});
    masterHealth = Get<game::Health>();
    // Decided once, at creation. RemoveUnit relies on it later, and only the hero's roster listens
    // for entering the train.
    isPlayer = masterHealth && masterHealth->IsPlayer();
    if (!isPlayer) return;
    OnAddSummonsComponentToPlayer.Raise(*this);
    TrainPlayerImmortal::OnEnterTrain.Add({this, &Summons::KillAllSummons});
}

void Summons::WhenDestroyed() {
    if (battleUnit) battleUnit->OnSetState.Remove({this, &Summons::OnMasterState});
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &Summons::KillAllSummons});
}

// Listeners are added only for a unit not yet listed, so joining twice does not double them;
// everything after that runs each time.
void Summons::AddUnit(SummonedUnit& unit) {
    const engine::Ref<SummonedUnit> ref = &unit;
    if (std::find(units.begin(), units.end(), ref) == units.end()) {
        if (game::Health* health = unit.Health()) health->OnDeath.Add(&Summons::OnUnitDeath);
        unit.OnTeleportToMaster.Add({this, &Summons::OnUnitTeleport});
        units.push_back(ref);
    }
    UpdateOffsets();
    unit.SetState(SummonUnitState::FollowMaster);
    // A unit that joins in mid-fight is given the master's target at once, since OnMasterState
    // only reacts when the state is set. The unit must have a battle unit here; OnSummon has
    // already turned away templates without one.
    if (battleUnit && battleUnit->CurrentUnitState() == BattleUnitState::Battle)
        if (game::Health* target = battleUnit->CurrentTargetHealth())
            if (game::SearchTarget* search = unit.BattleUnit()->SearchTarget())
                search->SetMainTarget(*target, MASTER_TARGET_TIME, true);
    OnAddSummon.Raise(unit);
    OnSummonTeleportToMaster.Raise(unit);
}

// The exact reverse of the wiring in AddUnit, so both must change together. A unit not in the list
// is left untouched.
void Summons::RemoveUnit(SummonedUnit& unit) {
    const engine::Ref<SummonedUnit> ref = &unit;
    const auto found = std::find(units.begin(), units.end(), ref);
    if (found == units.end()) return;
    units.erase(found);
    if (game::Health* health = unit.Health()) health->OnDeath.Remove(&Summons::OnUnitDeath);
    unit.OnTeleportToMaster.Remove({this, &Summons::OnUnitTeleport});
    unitsOffsets.Erase(ref);
    // A unit master keeps the others where they stand until the next join.
    if (isPlayer) UpdateOffsets();
}

void Summons::OnUnitDeath(Health& dead) {
    auto* unit = dead.Get<SummonedUnit>();
    if (!unit) return;
    // With a roster, RemoveUnit takes this listener off; without one it is removed here. Either
    // way a unit that is reused from the pool does not carry it into its next life.
    if (Summons* roster = unit->Summons()) {
        roster->RemoveUnit(*unit);
    } else {
        dead.OnDeath.Remove(&Summons::OnUnitDeath);
    }
    // Parked or queued for the end of the frame: the rest of this death still reads the unit.
    PrefabsManager::Destroy(&unit->GetObject());
}

void Summons::RemoveUnitsByEffectId(const std::string& effectId) {
    // Death can run OnUnitDeath, which erases from units, so the loop walks a copy. The references
    // are tested again because one death may remove other units too.
    const std::vector<engine::Ref<SummonedUnit>> copy = units;
    for (const auto& unit : copy)
        if (unit && unit->SourceData().SourceId == effectId && unit->Health()) unit->Health()->Death();
}

void Summons::KillAllSummons() {
    const std::vector<engine::Ref<SummonedUnit>> copy = units;
    for (const auto& unit : copy)
        if (unit && unit->Health()) unit->Health()->Death();
}

void Summons::MoveSummonsToMaster() {
    for (const auto& unit : units)
        if (unit) unit->TeleportTo(GetPositionByMaster(*unit));
}

// Numbers the living units from 1 and places them in two columns a metre to either side. The first
// four get (-1, 0), (1, 1), (-1, 1) and (1, 2) in x and z. Empty references use up no number, so
// they leave no gap. Each unit is stopped first, as its old destination no longer holds.
void Summons::UpdateOffsets() {
    unitsOffsets.Clear();
    int k = 1;
    for (const auto& unit : units) {
        if (!unit) continue;
        if (MoveBase* move = unit->GetObject().GetInChildren<MoveBase>(true)) move->Stop();
        unitsOffsets.InsertOrAssign(unit, engine::Vec3(k % 2 == 1 ? -1.0f : 1.0f, 0, float(k / 2)));
        ++k;
    }
}

engine::Vec3 Summons::GetPositionByMasterOffset(const SummonedUnit& unit) const {
    // The cast only serves to build the map's key; the unit is not changed.
    const engine::Vec3* offset = unitsOffsets.Find(engine::Ref<SummonedUnit>(const_cast<SummonedUnit*>(&unit)));
    return offset ? *offset : engine::Vec3(0);
}

engine::Vec3 Summons::GetPositionByMaster(const SummonedUnit& unit) const {
    const engine::Vec3* offset = unitsOffsets.Find(engine::Ref<SummonedUnit>(const_cast<SummonedUnit*>(&unit)));
    // The offset is added without the master's rotation, so turning on the spot does not move the
    // places: a master at (10, 0, 5) with offset (1, 0, 1) gives (11, 0, 6).
    return offset ? GetTransform().Position() + *offset : engine::Vec3(0);
}

game::Health* Summons::MasterHealth() {
    // Looked up again when the reference is empty, for a Health that was not there at creation or
    // has since been replaced.
    if (!masterHealth) masterHealth = Get<game::Health>();
    return masterHealth.Get();
}

// Sends the units searching for enemies of their own when the master enters battle; its other
// states leave them as they are.
void Summons::OnMasterState(BattleUnitState state) {
    if (state != BattleUnitState::Battle) return;
    for (const auto& unit : units)
        if (unit && unit->BattleUnit())
            if (game::SearchTarget* search = unit->BattleUnit()->SearchTarget())
                search->SetState(SearchTargetState::ActiveSearch);
}

void Summons::OnUnitTeleport(SummonedUnit& unit) { OnSummonTeleportToMaster.Raise(unit); }

} // namespace game
