// A zombie beacon: a lure that makes every spawn zone pour out its dead and sends those nearby at the hero.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TriggerHolder;

/// Spends one unit of stock a second. While any beacon works, spawn zones spawn without the hero in them.
class ZombieBeaconDefensiveBuilding final : public DefensiveBuildingMechanicBase {
public:
    static void Describe(engine::Type<ZombieBeaconDefensiveBuilding>& type);

    /// Metres around the beacon whose enemies are sent at the hero.
    static constexpr float CALL_RADIUS = 30;
    /// Game seconds the hero stays their main target.
    static constexpr float CALL_TIME = 20;
    static constexpr float PULSE_PERIOD = 1;

    /// A clip for each pulse, heard everywhere; empty for silence.
    std::string sound;
    float volume = 1;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<game::TriggerHolder> trigger;

    void OnStartWork() override;
    void OnStopWork() override;
    bool IsCalling() const { return calling; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    engine::Routine Beacon();
    void CallEnemies();
    void SetCalling(bool value);

    /// The zones' flag is one for all of them: it stays up until the last working beacon stops.
    static inline int callingBeacons = 0;

    engine::RoutineId beaconRoutine;
    bool calling = false;
};

} // namespace game
