/*
 * Carries units on moving decks and holds them within a platform's radius. Trigger contacts add
 * and remove riders; MovePlatform steps towards its waypoint in EveryFrame, and PlatformBase moves
 * the riders in AfterFrame. previousPosition links the two: it is stored before the step, so the
 * difference afterwards is the shift riders need. An enter platform applies no shift and only
 * keeps units from crossing its edge, except at its open back.
 */
#include "game/travel/platforms/MovePlatform.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/travel/platforms/MovePlatformUser.h"

namespace game {

ENGINE_REGISTER(PlatformBase);
ENGINE_REGISTER(MovePlatform);
ENGINE_REGISTER(EnterPlatform);

namespace {

// Squared metres within which the platform counts as standing on its target.
constexpr float kArrived = 1e-10f;

} // namespace

void PlatformBase::Describe(engine::Type<PlatformBase>& type) {
    type.Field("controlMovement", &PlatformBase::controlMovement);
}

void PlatformBase::WhenCreated() {
    collider = engine::Ref<engine::SphereCollider>(Get<engine::SphereCollider>());
    // Without a sphere collider the size is 0, and a carried rider is then set on the platform's
    // centre.
    platformSize = collider ? collider->Radius() : 0;
    previousPosition = GetTransform().Position();
}

void PlatformBase::WhenTriggerEntered(engine::Collider& other) { Enter(other.GetObject()); }
void PlatformBase::WhenTriggerExited(engine::Collider& other) { Exit(other.GetObject()); }

bool PlatformBase::Accepts(const MovePlatformUser& user) const {
    return IsEnterPlatform() || user.CanUseMovePlatforms();
}

void PlatformBase::Enter(engine::Object& other) {
    MovePlatformUser* user = other.Get<MovePlatformUser>();
    if (user && Accepts(*user)) AddUser(*user);
}

void PlatformBase::Exit(engine::Object& other) {
    MovePlatformUser* user = other.Get<MovePlatformUser>();
    if (user && Accepts(*user)) RemoveUser(*user);
}

void PlatformBase::AddUser(MovePlatformUser& user) {
    // A unit already listed is skipped, which also keeps its OnDeath handler from being added
    // twice.
    if (std::ranges::any_of(usersOnPlatform, [&user](const auto& listed) { return listed.Get() == &user; })) return;
    user.SetPlatform(this);
    if (Health* health = user.Get<Health>()) health->OnDeath.Add({this, &PlatformBase::OnUserDeath});
    usersOnPlatform.emplace_back(&user);
}

void PlatformBase::RemoveUser(MovePlatformUser& user) {
    // With overlapping platforms a unit can enter the next before it leaves this one. Its platform
    // is cleared only if it is still this one, so the late exit does not undo the new entry.
    if (user.CurrentPlatform() == this) user.SetPlatform(nullptr);
    if (Health* health = user.Get<Health>()) health->OnDeath.Remove({this, &PlatformBase::OnUserDeath});
    // Also sweeps out entries whose unit no longer exists.
    std::erase_if(usersOnPlatform, [&user](const auto& listed) { return !listed || listed.Get() == &user; });
}

void PlatformBase::OnUserDeath(Health& dead) {
    MovePlatformUser* user = dead.Get<MovePlatformUser>();
    if (!user) return;
    RemoveUser(*user);
    // RemoveUser clears only this platform; a dead unit must be left with none, even if another
    // had taken it over.
    user->SetPlatform(nullptr);
}

void PlatformBase::AfterFrame() { MoveUsers(); }

void PlatformBase::MoveUsers() {
    if (!controlMovement) return;
    const engine::Vec3 centre = GetTransform().Position();
    const engine::Vec3 shift = centre - previousPosition;
    // A rider may be dropped while the list is walked (a death on landing, say).
    const std::vector<engine::Ref<MovePlatformUser>> riders = usersOnPlatform;
    for (const auto& entry : riders) {
        MovePlatformUser* user = entry.Get();
        // The copied list can be out of date, so a rider dropped during the walk or now held by
        // another platform is passed over.
        if (!user || user->CurrentPlatform() != this) continue;
        engine::Transform& at = user->GetTransform();
        if (!IsEnterPlatform()) at.SetPosition(at.Position() + shift);
        const engine::Vec3 position = at.Position();
        const float distance = glm::distance(position, centre);
        if (distance <= platformSize) continue;
        // Avoids dividing by a distance near zero.
        const engine::Vec3 toCentre = distance < kSamePlace ? engine::Vec3(0) : (centre - position) / distance;
        // An enter platform's back stays open: a unit behind its centre walks in and out freely.
        if (IsEnterPlatform() && glm::dot(toCentre, GetTransform().Forward()) >= EnterPlatform::kOpening) continue;
        // Puts the unit back on the edge. With the centre at x 0, size 3 and a rider at x 4,
        // toCentre is -1 and the new x is 0 + 3 = 3.
        at.SetPosition(centre - toCentre * platformSize);
    }
}

void MovePlatform::Describe(engine::Type<MovePlatform>& type) {
    type.Base<PlatformBase>();
    type.Field("waypoints", &MovePlatform::waypoints);
    type.Field("speed", &MovePlatform::speed);
    type.Field("movingForward", &MovePlatform::movingForward);
    type.Field("activateOnTrigger", &MovePlatform::activateOnTrigger);
}

void MovePlatform::WhenCreated() {
    PlatformBase::WhenCreated();
    startPosition = GetTransform().Position();
    // Keeps WhenEnabled from restarting before startPosition is known, which would send the
    // platform to the wrong place.
    initialized = true;
    Restart();
}

void MovePlatform::WhenEnabled() {
    if (initialized) Restart();
}

void MovePlatform::Restart() {
    // An empty list gives -1 when running backwards; AimAtWaypoint rejects it and the target stays
    // unchanged.
    currentWaypointIndex = movingForward ? 0 : static_cast<int>(waypoints.size()) - 1;
    GetTransform().SetPosition(startPosition);
    // Set along with the position, so the jump to the start is not passed on to riders as a shift.
    previousPosition = startPosition;
    delayedSwitchSide.Cancel();
    waitForNextWayPoint = false;
    AimAtWaypoint();
    isWork = true;
    if (!activateOnTrigger) canMove = true;
}

void MovePlatform::AimAtWaypoint() {
    if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(waypoints.size())) return;
    if (const engine::Object* waypoint = waypoints[currentWaypointIndex].Get())
        targetPosition = waypoint->GetTransform().Position();
}

// A platform started by a trigger keeps canMove as it is, so switching work on does not set it off
// before something enters.
void MovePlatform::SetState(bool work) {
    isWork = work;
    if (!activateOnTrigger) canMove = work;
}

void MovePlatform::WhenTriggerEntered(engine::Collider& other) {
    PlatformBase::WhenTriggerEntered(other);
    canMove = true;
}

void MovePlatform::EveryFrame() { Step(engine::Time::Delta()); }

void MovePlatform::Step(float deltaSeconds) {
    engine::Transform& at = GetTransform();
    // Stored even when the platform stands still, so the shift falls to zero and riders stop with
    // it.
    previousPosition = at.Position();
    if (!isWork || !canMove) return;
    const engine::Vec3 way = targetPosition - previousPosition;
    const float left = glm::length(way);
    const float reach = speed * deltaSeconds;
    // Resting on the target is no move: the deck then joins the ground's mesh and can be walked off.
    if (left > 0) at.SetPosition(left <= reach ? targetPosition : previousPosition + way / left * reach);
    const engine::Vec3 off = targetPosition - at.Position();
    // The wait flag stops a resting platform from arriving again each frame and restarting its
    // delay.
    if (glm::dot(off, off) < kArrived && !waitForNextWayPoint) Arrive();
}

void MovePlatform::Arrive() {
    const int count = static_cast<int>(waypoints.size());
    // Adding count before the second remainder keeps the index from going negative. With 4
    // waypoints, forward from 3 gives 0, and backward from 0 gives -1, then 3.
    if (count > 0) currentWaypointIndex = ((currentWaypointIndex + (movingForward ? 1 : -1)) % count + count) % count;
    waitForNextWayPoint = true;
    delayedSwitchSide.Cancel();
    // The index has already advanced, but the target changes only after the delay, so the platform
    // rests where it arrived. The index is checked again because the list may have changed
    // meanwhile.
    delayedSwitchSide = DelayCallManager::DelayCall({this,
                                                     [this] {
                                                         if (currentWaypointIndex < 0 ||
                                                             currentWaypointIndex >= static_cast<int>(waypoints.size()))
                                                             return;
                                                         if (!waypoints[currentWaypointIndex]) return;
                                                         AimAtWaypoint();
                                                         waitForNextWayPoint = false;
                                                     }},
                                                    kWaitSeconds);
}

void EnterPlatform::Describe(engine::Type<EnterPlatform>& type) { type.Base<PlatformBase>(); }

} // namespace game
