// A unit's lab samples, rolled as soon as it comes to life and shown over its head until it falls.
#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/loot/DropRecords.h"

namespace game {

class Health;
class PrecalculateResourcePanel;
class SpawnedUnit;
class TileEnemy;

/// Beside a tile enemy or a spawned unit. The roll is handed to the lab-sample drop manager, which releases
/// exactly that loot at the unit's death; a unit killed before it was ever activated releases none.
class UnitPrecalculateDropComponent final : public engine::Component {
public:
    static void Describe(engine::Type<UnitPrecalculateDropComponent>& type);

    /// Metres above the unit's height at which the panel floats.
    static constexpr float PANEL_LIFT = 0.2f;

    /// The unit's own health when not set.
    engine::Ref<game::Health> health;
    /// Whose activations start a roll; either may be empty.
    engine::Ref<game::TileEnemy> tileEnemy;
    engine::Ref<game::SpawnedUnit> spawnedUnit;
    /// Scales the chance of the roll an activation starts; the stations set how generous their fighters are.
    float chanceMultiplier = 1;

    /// Rolls the unit's samples with the chance scaled by `chanceMultiplier`, keeps them for its death and shows
    /// them. A unit that lists no sample drop shows nothing.
    void CalculateLoot(float chanceMultiplier);
    /// Forgets the roll; the drop manager has taken it.
    void OnTakeLoot();

    bool IsCalculated() const { return isCalculated; }
    const std::optional<DropLoot>& PrecalculatedLoot() const { return precalculatedLoot; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnTileEnemyActivated(TileEnemy& enemy);
    void OnSpawnedUnitActivated(SpawnedUnit& unit);
    void OnActivateUnit();
    void OnDeath(game::Health& dead);
    void DestroyPanel();

    engine::Ref<PrecalculateResourcePanel> panel;
    std::optional<DropLoot> precalculatedLoot;
    bool isCalculated = false;
};

} // namespace game
