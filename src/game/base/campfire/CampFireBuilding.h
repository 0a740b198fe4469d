// The camp fire: once at work it warms the hero back to health, a tenth of his hearts every second he rests by it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/base/buildings/BuildingBase.h"

namespace engine {
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Needs no zone of its own: it looks for the hero round the fire each second, and heals only out of combat.
class CampFireBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<CampFireBuilding>& type);

    /// Seconds of game time between heals, and the reach of the warmth in metres.
    static constexpr float kHealInterval = 1;
    static constexpr float kHealRadius = 5;
    /// The share of the hero's maximum health each heal gives.
    static constexpr float kHealShare = 0.1f;

    /// The centre of the warmth; the fire's own object when not set.
    engine::Ref<engine::Transform> healCenterTransform;

protected:
    void StartWork() override;

private:
    engine::Routine Heal();
    bool HeroNear() const;
};

} // namespace game
