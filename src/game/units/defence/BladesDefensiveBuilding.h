// Blades: a spinning crown of steel whose aura cuts whatever comes near while the stock lasts.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/SourceData.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"

namespace engine::tween {
class Tween;
}

namespace game {

class Aura;
class AuraHolder;
class Health;
class SpellCaster;

/// Each successful tick of its aura spends one unit of stock; the aura is its definition's spell.
class BladesDefensiveBuilding final : public DefensiveBuildingMechanicBase {
public:
    static void Describe(engine::Type<BladesDefensiveBuilding>& type);

    /// A clip repeated while the blades turn; empty for silence.
    std::string sound;
    float volume = 1;
    /// Seconds for one turn; 0 does not turn.
    float rotationSpeed = 1;
    engine::Ref<engine::Transform> blades;
    engine::Ref<game::SpellCaster> spellCaster;
    engine::Ref<game::AuraHolder> auraHolder;
    engine::Ref<game::Health> health;

    void OnStartWork() override;
    void OnStopWork() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnAuraTick(Aura& aura);
    engine::Routine SoundPlay();

    SourceData sourceData;
    engine::Ref<engine::tween::Tween> spin;
    engine::RoutineId soundRoutine;
};

} // namespace game
