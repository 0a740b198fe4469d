// The one search for targets: living healths around an object, narrowed by shape, distance and sight, and the
// contacts of the object's own trigger, relayed as events.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/effects/EffectManagerBase.h"

namespace engine {
class Collider;
}

namespace game {

class EffectReceiver;
class Health;

/// Line is searched like Circle; the numbering is the spell zones' own.
ENGINE_ENUM(TriggerZoneType, int, Circle = 0, Cone = 1, Line = 2);

/// How a search narrows and orders what the sphere finds; the defaults are a plain circle in overlap order.
struct TargetQuery {
    bool orderByDistance = false;
    /// Metres; 0 uses the holder's own radius.
    float customRadius = 0;
    TriggerZoneType zoneType = TriggerZoneType::Circle;
    /// Only a cone reads these two; the angle is the full opening in degrees.
    engine::Vec3 forward = engine::axis::Forward;
    float angle = 0;
    Health* ignoredHealth = nullptr;
    bool orderByHealthPercent = false;
    bool orderByInBattleCondition = false;
    bool checkWalls = false;
    /// Metres; targets nearer than this are dropped, those exactly at it stay.
    float startFromRadius = 0;
};

/// Searches on `LayerMask`; a collider there without an effect receiver is passed over.
class TriggerHolder final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerHolder>& type);

    static constexpr int MAX_COLLIDERS_COUNT = 30;
    static constexpr float DEFAULT_RADIUS = 6;

    /// A target counts as fighting when its battle unit is in battle; targets that are no unit never do.
    static bool IsInBattle(const Health& health);

    engine::Event<engine::Collider&> OnTriggerEnterAction;
    engine::Event<engine::Collider&> OnTriggerStayAction;
    engine::Event<engine::Collider&> OnTriggerExitAction;

    engine::LayerMask LayerMask = engine::LayerMask::All();
    engine::LayerMask WallsLayerMask = engine::LayerMask::None();
    /// Relays contacts only: keeps no list of what is inside.
    bool onlyActions = false;

    /// Living targets as new (collider, health) pairs; see TargetQuery.
    std::vector<TargetCandidate> GetTriggersHealths(const TargetQuery& query);
    /// The receiver on the pair's collider, else its health's own; null when neither has one.
    static EffectReceiver* ReceiverOf(const TargetCandidate& pair);
    /// Metres; a sphere collider on the object follows it.
    void SetDistance(float radius);
    float Radius() const { return radius; }
    float LastRadius() const { return lastRadius; }
    void Activate();
    /// Switches the collider off and forgets what was inside.
    void Deactivate();
    /// The live list of colliders inside the trigger, not a copy.
    const std::vector<engine::Ref<engine::Collider>>& GetTriggers() const { return triggers; }

private:
    void WhenStarted() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerStays(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

    engine::Collider* OwnCollider();
    bool BehindWall(engine::Vec3 from, const Health& target) const;

    float radius = DEFAULT_RADIUS;
    float lastRadius = 0;
    engine::Ref<engine::Collider> col;
    std::vector<engine::Ref<engine::Collider>> triggers;
    std::vector<engine::Ref<engine::Collider>> triggeredColliders;
};

} // namespace game
