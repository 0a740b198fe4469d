// An object thrown in an arc to a zone's place; the zone starts where it lands.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class SpellZone;

/// Pooled; one flight a use. It starts its zone only when that zone has not ended since the throw.
class ProjectileZone final : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileZone>& type);

    /// The arc's height in metres.
    float height = 2;

    /// World units a second along the straight line, halved: a flight of d metres lasts d × 0.5 / speed seconds.
    void FlyToTarget(SpellZone& zone, float projectileSpeed);
    bool IsWork() const { return isWork; }

private:
    void EveryFrame() override;
    void Land();

    engine::Vec3 initialPosition{0};
    float duration = 1;
    engine::Vec3 targetPosition{0};
    float currentDuration = 0;
    engine::Ref<SpellZone> zone;
    int zonePlacement = 0;
    bool isWork = false;
};

} // namespace game
