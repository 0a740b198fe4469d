// Contact actions own the hero while something usable is in front of it: shooting stops and the hero swings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/player/actions/PlayerActionBase.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Transform;
} // namespace engine

namespace game {

class PlayerController;
class PlayerShooting;
class TriggerEventsHandler;

/// One touched object.
struct TriggerData {
    engine::Ref<engine::Collider> Collider;
    /// The action can be done on it now.
    bool IsActive = false;
    /// The hero faces it enough.
    bool CorrectPos = false;
};

/// Keeps what the contact zone touches, kind by kind in the order first touched. Objects carry the tags
/// "Enemy" and "Animal" (attack), "ResourceWood" and "ResourceOre" (mining); any other tag is ignored.
class PlayerActions final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerActions>& type);

    /// Game seconds a walking hero waits before the swing starts.
    static constexpr float kStartWhileMoving = 0.1f;
    /// Seconds over which one Hit's strikes on several objects of a kind are spread.
    static constexpr float kStagger = 0.1f;

    /// Raised when Busy changes; shooting switches itself off while busy.
    engine::Event<bool> OnChangeBusyStatus;

    engine::Ref<engine::Animator> animator;
    /// The contact zone; its size follows the hero's reach (characteristic 17) on all three axes. Its trigger's
    /// relay (a TriggerEventsHandler on the same object) reports what comes and goes.
    engine::Ref<engine::Transform> zone;

    /// The reach characteristic that sizes the contact zone.
    static constexpr int ZONE_SIZE_CHARACTERISTIC_ID = 17;
    /// While swinging the body pushes zombies a little wider than it stands.
    static constexpr float SWING_BODY_SCALE = 1.5f;

    /// A contact action owns the hero; shooting stays off.
    bool Busy() const { return busy; }
    /// The swing animation is on.
    bool ActionNow() const { return actionNow; }
    /// Forgets every touched object and stops the swing, as at the hero's death.
    void StopAndClear();
    /// From the contact zone's relay.
    void ZoneEntered(engine::Collider& other);
    void ZoneExited(engine::Collider& other);

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void AfterFrame() override;
    void WhenDestroyed() override;
    std::vector<TriggerData>* Records(ActionType kind, bool create);
    PlayerActionBase* ActionOf(ActionType kind) const;
    void Recompute();
    void CheckFacing();
    engine::Routine StartSwing(float delay);
    void StopSwing();
    void SetBusy(bool value);
    void OnClipEvent(const std::string& name);
    void Strike();
    engine::Routine StrikeLater(ActionType kind, engine::Ref<engine::Collider> collider, float delay);
    void OnRemove(ActionType kind, engine::Collider& collider);
    void OnUnactive(ActionType kind, engine::Collider& collider);
    void OnActive(ActionType kind, engine::Collider& collider);
    bool ShootingPlays() const;
    void OnCharacteristicsUpdate(const std::vector<int>& ids);
    void UpdateZoneSize();
    void SetSwingBody(bool swinging);

    std::vector<std::pair<ActionType, std::vector<TriggerData>>> triggers;
    std::vector<engine::Ref<PlayerActionBase>> listenedActions;
    engine::Ref<TriggerEventsHandler> zoneEvents;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::CapsuleCollider> playerCollider;
    float bodyRadius = 0;
    engine::RoutineId startActionCall{};
    bool startPending = false;
    bool canDoActionThis = false;
    bool busy = false;
    bool actionNow = false;
};

} // namespace game
