/*
 * Decides when the hero swings at what it touches, and lands the blows. Zone events and the
 * actions' own events maintain the records in triggers, and CheckFacing marks which of them lie in
 * front. Recompute boils these down to canDoActionThis, which EveryFrame reads to raise busy and
 * start StartSwing, or to call the swing off. The animation then drives the hits: its "Hit" event
 * runs Strike, which starts one StrikeLater for each valid target.
 */
#include "game/player/actions/PlayerActions.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/targets/TriggerEventsHandler.h"
#include "game/core/device/EasyVibration.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

namespace {

// Attack tags are tested first, so an object with several of these tags gets a single kind.
ActionType KindOfTag(const engine::Collider& collider) {
    if (collider.HasTag("Enemy") || collider.HasTag("Animal")) return ActionType::Attack;
    if (collider.HasTag("ResourceWood")) return ActionType::MineWood;
    if (collider.HasTag("ResourceOre")) return ActionType::MineOre;
    return ActionType::None;
}

// Within a metre, and while swinging, the looser threshold applies.
constexpr float kNearDistance = 1;

} // namespace

ENGINE_REGISTER(PlayerActions);

void PlayerActions::Describe(engine::Type<PlayerActions>& type) {
    type.Field("animator", &PlayerActions::animator);
    type.Field("zone", &PlayerActions::zone);
    type.Action("StopAndClear", &PlayerActions::StopAndClear);
}

void PlayerActions::WhenCreated() {
    playerShooting = GetObject().Get<PlayerShooting>();
    playerController = GetObject().Get<PlayerController>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &PlayerActions::OnClipEvent});
    playerCollider = GetObject().Get<engine::CapsuleCollider>();
    // The standing radius is taken before any swing; SetSwingBody computes from it both ways, so
    // repeated swings cannot add up. A radius of 0.4 becomes 0.6 and returns to exactly 0.4.
    if (playerCollider) bodyRadius = playerCollider->Radius();
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Add({this, &PlayerActions::OnCharacteristicsUpdate});
    // The relay is remembered in zoneEvents, so WhenDestroyed takes the handlers off the same
    // object they were added to.
    if (zone) zoneEvents = zone->GetObject().Get<TriggerEventsHandler>();
    if (TriggerEventsHandler* events = zoneEvents.Get()) {
        events->OnTriggerEnterEvent.Add({this, &PlayerActions::ZoneEntered});
        events->OnTriggerExitEvent.Add({this, &PlayerActions::ZoneExited});
    }
    // Sizes the zone once now, as later calls come only when the characteristic changes.
    UpdateZoneSize();
}

void PlayerActions::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), ZONE_SIZE_CHARACTERISTIC_ID) != ids.end()) UpdateZoneSize();
}

void PlayerActions::UpdateZoneSize() {
    Characteristics* stats = GetObject().Get<Characteristics>();
    // Without a zone or characteristics the zone keeps the scale it has.
    if (!zone || !stats) return;
    zone->SetLocalScale(engine::Vec3(stats->GetCharacteristic(ZONE_SIZE_CHARACTERISTIC_ID)));
}

void PlayerActions::SetSwingBody(bool swinging) {
    if (engine::CapsuleCollider* body = playerCollider.Get())
        body->SetRadius(swinging ? bodyRadius * SWING_BODY_SCALE : bodyRadius);
}

void PlayerActions::WhenDestroyed() {
    if (TriggerEventsHandler* events = zoneEvents.Get()) {
        events->OnTriggerEnterEvent.Remove({this, &PlayerActions::ZoneEntered});
        events->OnTriggerExitEvent.Remove({this, &PlayerActions::ZoneExited});
    }
    if (animator) animator->ClipEvents().Remove({this, &PlayerActions::OnClipEvent});
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Remove({this, &PlayerActions::OnCharacteristicsUpdate});
    // The actions are separate components and may be destroyed first; their Refs are then null and
    // are skipped.
    for (const engine::Ref<PlayerActionBase>& action : listenedActions) {
        if (!action) continue;
        action->OnRemoveTrigger.Remove({this, &PlayerActions::OnRemove});
        action->OnUnactiveTrigger.Remove({this, &PlayerActions::OnUnactive});
        action->OnActiveTrigger.Remove({this, &PlayerActions::OnActive});
    }
}

// Looks through the hero's own components for an action whose actionType matches; with two of one
// kind the first in component order wins. Null means the hero cannot do that kind of action.
PlayerActionBase* PlayerActions::ActionOf(ActionType kind) const {
    for (const auto& component : GetObject().Components())
        if (auto* action = dynamic_cast<PlayerActionBase*>(component.get()); action && action->actionType == kind)
            return action;
    return nullptr;
}

// The pointer leads into triggers, and adding another kind may move the lists, so use it before
// the next call that creates one. With create set it is never null.
std::vector<TriggerData>* PlayerActions::Records(ActionType kind, bool create) {
    for (auto& [type, records] : triggers)
        if (type == kind) return &records;
    if (!create) return nullptr;
    triggers.emplace_back(kind, std::vector<TriggerData>{});
    return &triggers.back().second;
}

bool PlayerActions::ShootingPlays() const { return playerShooting && playerShooting->IsAttackTargetNow(); }

void PlayerActions::ZoneEntered(engine::Collider& other) {
    const ActionType kind = KindOfTag(other);
    PlayerActionBase* action = ActionOf(kind);
    // The None test matters on its own: an action whose actionType was left at its default would
    // match untagged objects.
    if (kind == ActionType::None || !action) return;
    std::vector<TriggerData>& records = *Records(kind, true);
    for (const TriggerData& record : records)
        if (record.Collider.Get() == &other) return;
    // An object that cannot be used yet is recorded too, as inactive. A depleted node touched now
    // can then be switched on by OnActive when it recovers.
    records.push_back({&other, action->IsCorrectTrigger(other), false});
    action->Subscribes(other);
    const engine::Ref<PlayerActionBase> ref(action);
    // One action serves many objects, so its events are hooked only the first time; otherwise each
    // removal or recovery would be handled several times.
    if (std::find(listenedActions.begin(), listenedActions.end(), ref) == listenedActions.end()) {
        listenedActions.push_back(ref);
        action->OnRemoveTrigger.Add({this, &PlayerActions::OnRemove});
        action->OnUnactiveTrigger.Add({this, &PlayerActions::OnUnactive});
        action->OnActiveTrigger.Add({this, &PlayerActions::OnActive});
    }
    // Facing is judged at once instead of waiting for AfterFrame. An inactive record can wait,
    // since Recompute needs both flags.
    if (records.back().IsActive) CheckFacing();
}

// Leaving is handled like a death: the record goes. The action stays subscribed to the object, but
// a later event finds no record and changes nothing.
void PlayerActions::ZoneExited(engine::Collider& other) { OnRemove(KindOfTag(other), other); }

void PlayerActions::OnRemove(ActionType kind, engine::Collider& other) {
    if (std::vector<TriggerData>* records = Records(kind, false)) {
        const auto found = std::find_if(records->begin(), records->end(),
                                        [&other](const TriggerData& r) { return r.Collider.Get() == &other; });
        if (found != records->end()) records->erase(found);
    }
    Recompute();
}

void PlayerActions::OnUnactive(ActionType kind, engine::Collider& other) {
    if (std::vector<TriggerData>* records = Records(kind, false))
        for (TriggerData& record : *records)
            if (record.Collider.Get() == &other) record.IsActive = false;
    Recompute();
}

void PlayerActions::OnActive(ActionType kind, engine::Collider& other) {
    std::vector<TriggerData>* records = Records(kind, false);
    if (!records) return;
    for (TriggerData& record : *records) {
        if (record.Collider.Get() != &other) continue;
        record.IsActive = true;
        Recompute();
        return;
    }
}

// The only place that sets canDoActionThis to true, so whatever changes a record's flags must end
// here. Records of destroyed colliders are dropped first.
void PlayerActions::Recompute() {
    canDoActionThis = false;
    for (auto& [kind, records] : triggers) {
        std::erase_if(records, [](const TriggerData& r) { return !r.Collider; });
        for (const TriggerData& record : records)
            if (record.IsActive && record.CorrectPos) canDoActionThis = true;
    }
}

void PlayerActions::CheckFacing() {
    const engine::Vec3 hero = GetTransform().Position();
    const engine::Vec3 forward = GetTransform().Forward();
    for (auto& [kind, records] : triggers) {
        const PlayerActionBase* action = ActionOf(kind);
        if (!action) continue;
        for (TriggerData& record : records) {
            if (!record.Collider) continue;
            const engine::Vec3 to = record.Collider->GetTransform().Position() - hero;
            const float distance = glm::length(to);
            // The dot product of two unit vectors is the cosine of the angle between them. An
            // object at the hero's own position has no direction; it gets 0, which also avoids a
            // division by zero.
            const float value = distance > 0.00001f ? glm::dot(to / distance, forward) : 0;
            // Starting is stricter than going on. An object 2 m away and 60 degrees off gives 0.5:
            // below the default firstDot of 0.7, so no swing begins, but above the 0.3 of
            // actionDot, so a running swing is kept.
            const float threshold = !actionNow && distance > kNearDistance ? action->firstDot : action->actionDot;
            record.CorrectPos = value > threshold;
        }
    }
    Recompute();
}

// Hero and targets move and turn without any zone event, so facing is judged again each frame.
void PlayerActions::AfterFrame() { CheckFacing(); }

void PlayerActions::EveryFrame() {
    if (!ShootingPlays() && canDoActionThis) {
        // Already started: the swing is pending or running, and the animation events do the rest.
        if (busy) return;
        SetBusy(true);
        const bool moving = playerController && playerController->IsMove();
        startPending = true;
        startActionCall = StartRoutine(StartSwing(moving ? kStartWhileMoving : 0));
        return;
    }
    // The reason to swing vanished during the start delay, so the waiting routine must not switch
    // the animation on afterwards.
    if (startPending) StopRoutine(startActionCall);
    startPending = false;
    // Has to come before busy is lowered. StopSwing returns early when there is neither a collider
    // nor busy, and Strike can leave collider null; in the other order the animation and the wide
    // body could stay on.
    StopSwing();
    if (busy) SetBusy(false);
}

void PlayerActions::SetBusy(bool value) {
    // The flag changes before the event, so a listener that calls Busy() reads the new value.
    busy = value;
    OnChangeBusyStatus.Raise(value);
}

engine::Routine PlayerActions::StartSwing(float delay) {
    if (delay > 0)
        co_await engine::Seconds(delay);
    else
        co_await engine::NextFrame();
    startPending = false;
    // Things may have changed during the wait, so both conditions are tested again. Busy stays up
    // on this exit; EveryFrame lowers it once it finds the conditions unmet.
    if (ShootingPlays() || !canDoActionThis) co_return;
    if (animator && animator->HasParameter("Mine")) animator->SetBool("Mine", true);
    collider = nullptr;
    // Takes the first usable object in the order touched; Strike later replaces it with the
    // nearest one.
    for (const auto& [kind, records] : triggers)
        for (const TriggerData& record : records)
            if (!collider && record.Collider && record.CorrectPos && record.IsActive) collider = record.Collider;
    actionNow = true;
    SetSwingBody(true);
}

void PlayerActions::StopSwing() {
    if (!collider && !busy) return;
    if (animator && animator->HasParameter("Mine")) animator->SetBool("Mine", false);
    collider = nullptr;
    actionNow = false;
    SetSwingBody(false);
}

void PlayerActions::OnClipEvent(const std::string& name) {
    // A clip can still send events after the swing was called off; those must not hit anything.
    if (!busy) return;
    if (name == "Hit")
        Strike();
    else if (name == "EndHit")
        Recompute();
}

// Everything valid in front of the hero is struck, nearest the weapon hand first, a little apart.
void PlayerActions::Strike() {
    const engine::Transform& transform = GetTransform();
    // A point one unit to the right of the hero and 0.1 ahead stands in for the weapon hand.
    const engine::Vec3 weapon = transform.Position() + transform.Right() + 0.1f * transform.Forward();
    for (const auto& [kind, records] : triggers) {
        std::vector<const TriggerData*> valid;
        for (const TriggerData& record : records)
            if (record.Collider && record.CorrectPos && record.IsActive) valid.push_back(&record);
        std::stable_sort(valid.begin(), valid.end(), [weapon](const TriggerData* a, const TriggerData* b) {
            return glm::distance(weapon, a->Collider->GetTransform().Position()) <
                   glm::distance(weapon, b->Collider->GetTransform().Position());
        });
        collider = valid.empty() ? nullptr : valid.front()->Collider;
        // The step is shared out over all records of the kind, valid or not, and the wait doubles
        // from target to target. Two valid records give a step of 0.05 s and blows after 0.05 s
        // and 0.1 s; a lone record is struck without delay.
        const float step = records.size() == 1 ? 0 : kStagger / static_cast<float>(records.size());
        for (std::size_t k = 0; k < valid.size(); ++k)
            StartRoutine(StrikeLater(kind, valid[k]->Collider, step * std::pow(2.0f, static_cast<float>(k))));
    }
}

// A target that left the zone meanwhile is still struck; a dead one ignores the damage.
engine::Routine PlayerActions::StrikeLater(ActionType kind, engine::Ref<engine::Collider> target, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    // The collider may be destroyed during the wait, which is why it travels as a Ref. There is no
    // vibration then either.
    if (!target) co_return;
    if (PlayerActionBase* action = ActionOf(kind)) action->DoAction(*target);
    co_await engine::Seconds(0.05f);
    EasyVibration::Vibrate(VibrationType::SoftImpact);
}

// Busy and a pending start are left to the next EveryFrame, which finds canDoActionThis false,
// stops the routine and reports the change.
void PlayerActions::StopAndClear() {
    triggers.clear();
    canDoActionThis = false;
    StopSwing();
}

} // namespace game
