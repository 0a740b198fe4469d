// The area of a zone spell on the ground: warned of while placed, then applied at once and every period.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class Transform;
class WorldText;
} // namespace engine

namespace game {

class EffectReceiver;
class Health;
class TriggerHolder;

/// A pooled instance of the zone template. A zone that has ended never applies again until the next
/// SetParameters; its source dying ends it, also while it still waits.
class SpellZone final : public engine::Component {
public:
    static void Describe(engine::Type<SpellZone>& type);

    /// The warning of a circle, scaled by 0.4 of the radius.
    engine::Ref<engine::Object> circleZone;
    engine::Ref<engine::Object> coneZone;
    engine::Ref<engine::Object> viewsContainer;
    engine::Ref<TriggerHolder> triggerHolder;
    /// Shows the whole seconds left of the activation delay.
    engine::Ref<engine::WorldText> timerText;

    /// Prepares a placed zone: its warning view and its source's death.
    void SetParameters(int spellId, const SourceData& sourceData, const SpellData& spellData);
    /// Starts the zone after its activation delay; again during the wait restarts the delay.
    void ActivateZone(bool ignoreDelay);
    /// Ends the zone and hands it back to the pool; safe to call more than once.
    void DestroyZone();

    /// Where the zone stood when its parameters were set; leaps land here.
    engine::Vec3 NeedPosition() const { return needPosition; }
    bool IsDestroyed() const { return isDestroyed; }
    /// ActivateZone was called since the zone was placed, delayed or not.
    bool WasActivated() const { return activated; }
    /// Rises each time the zone is placed again; a thrown object checks that its zone is still the same one.
    int Placement() const { return placement; }
    float LeftActivationDelay() const { return leftActivationDelay; }
    const SpellData& Spell() const { return spellData; }

private:
    void EveryFrame() override;
    void AfterFrame() override;
    void WhenDestroyed() override;

    void SetZoneView();
    void Tick();
    void OnSourceDeath(Health& health);
    void UnsubscribeSource();
    void ActivateAfterDelay();

    engine::Ref<engine::Object> zoneEffect;
    engine::Vec3 onZoneCreateForward{0};
    std::vector<engine::Ref<EffectReceiver>> hitedTargets;
    engine::Vec3 needPosition{0};
    SourceData sourceData;
    SpellData spellData;
    engine::Ref<Health> subscribedSource;
    float currentTickTime = 0;
    float leftDuration = 0;
    bool isDestroyed = false;
    bool activated = false;
    int spellId = 0;
    int placement = 0;
    DelayCallData delayedActivation;
    float leftActivationDelay = 0;
};

} // namespace game
