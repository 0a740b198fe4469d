/*
 * Listens to its own unit's OnSetState and, on entering Battle, offers the unit's target to the
 * units around it. A neighbour that takes it up enters Battle and calls in turn, so the alarm can
 * travel further than one radius. It dies down because units that fight or have a target are
 * passed over.
 */
#include "game/units/battle/MassAgroComponent.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/tiles/Tile.h"
#include "game/combat/health/Health.h"
#include "game/units/enemies/TileEnemy.h"

namespace game {

ENGINE_REGISTER(MassAgroComponent);

namespace {

constexpr std::string_view kEnemyTag = "Enemy";
constexpr std::string_view kCreatureLayer = "Creature";

// Guards of different tiles keep to their own land: a fight on one tile does not drag in the next.
bool OnOtherTile(const TileEnemy* mine, const TileEnemy* theirs) {
    // A unit without a tile is never on another one, so it calls and answers across tiles.
    return mine && theirs && mine->ParentTile() != theirs->ParentTile();
}

} // namespace

void MassAgroComponent::Describe(engine::Type<MassAgroComponent>& type) {
    type.Field("radius", &MassAgroComponent::radius);
}

void MassAgroComponent::WhenCreated() {
    unit = Get<game::BattleUnitBase>();
    tileEnemy = Get<game::TileEnemy>();
    if (unit) unit->OnSetState.Add({this, &MassAgroComponent::OnUnitState});
}

void MassAgroComponent::WhenDestroyed() {
    if (unit) unit->OnSetState.Remove({this, &MassAgroComponent::OnUnitState});
}

void MassAgroComponent::OnUnitState(BattleUnitState state) {
    // OnSetState comes only with a change of state, so a new target in the same fight makes no
    // second call.
    if (state == BattleUnitState::Battle) CallNeighbours();
}

void MassAgroComponent::CallNeighbours() {
    game::Health* target = unit ? unit->CurrentTargetHealth() : nullptr;
    if (!target) return;
    // A unit's hit collider sits on a child, so each neighbour is heard once whatever its colliders.
    std::vector<MassAgroComponent*> called;
    // An unknown layer name has a negative index; then all layers are searched, and the checks
    // below do the sorting.
    const engine::LayerMask creatures = engine::LayerMask::NameToLayer(kCreatureLayer) < 0
                                            ? engine::LayerMask::All()
                                            : engine::LayerMask::Get(kCreatureLayer);
    for (engine::Collider* collider : engine::Physics::OverlapSphere(GetTransform().Position(), radius, creatures)) {
        auto* other = collider->GetObject().GetInParent<MassAgroComponent>(true);
        if (!other || other == this || std::find(called.begin(), called.end(), other) != called.end()) continue;
        // Noted before the checks, so a neighbour that fails them is not examined again for its
        // next collider.
        called.push_back(other);
        if (!other->GetObject().HasTag(kEnemyTag)) continue;
        game::BattleUnitBase* neighbour = other->BattleUnitBase();
        if (!neighbour) continue;
        const game::Health* health = neighbour->Health();
        if (!health || health->IsDeath() || neighbour->CurrentTargetHealth() ||
            neighbour->CurrentUnitState() == BattleUnitState::Battle || OnOtherTile(TileEnemy(), other->TileEnemy()))
            continue;
        // Goes through the neighbour's search, whose report then moves it to Battle; its state is
        // not set here.
        neighbour->SetMainTarget(target);
    }
}

} // namespace game
