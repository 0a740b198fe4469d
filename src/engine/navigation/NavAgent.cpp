/*
 * Turns orders given to one agent into calls on the shared crowd, and reads its progress back from
 * the crowd's own record. A slot number links the two: while it is negative the agent has no
 * record, so movement orders are refused and readings fall back to zero, false or the transform.
 * Setters store their value before refreshing the crowd, because the refresh reads the fields
 * again. The destination, stopped and arrived flags add what the crowd's target state alone cannot
 * tell.
 */
#include "engine/navigation/NavAgent.h"

#include <DetourCrowd.h>

#include <cfloat>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

const dtCrowdAgent* CrowdAgentOf(int slot) { return NavCrowd::AgentAt(slot); }

} // namespace

ENGINE_REGISTER(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("radius", &NavAgent::radius);
    type.Field("height", &NavAgent::height);
    type.Field("speed", &NavAgent::speed);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("avoidancePriority", &NavAgent::avoidancePriority);
    type.Field("areaMask", &NavAgent::areaMask);
    type.Action("Stop", &NavAgent::Stop);
    type.Action("Resume", &NavAgent::Resume);
}

void NavAgent::SetRadius(float value) {
    radius = value;
    NavCrowd::Refresh(*this);
}

void NavAgent::SetHeight(float value) {
    height = value;
    NavCrowd::Refresh(*this);
}

void NavAgent::SetSpeed(float value) {
    speed = value;
    NavCrowd::Refresh(*this);
}

void NavAgent::SetAcceleration(float value) {
    acceleration = value;
    NavCrowd::Refresh(*this);
}

// The field keeps the raw number; the crowd's parameters clamp it to 0..99 and turn it into a
// separation weight. At speed 3.5, priority 50 gives 2 * 1.25 = 2.5, while 99 gives 4.46, which is
// capped at 0.9 * 3.5 = 3.15.
void NavAgent::SetAvoidancePriority(int value) {
    avoidancePriority = value;
    NavCrowd::Refresh(*this);
}

void NavAgent::SetAreaMask(int value) {
    areaMask = value;
    NavCrowd::Refresh(*this);
}

// The result may be ignored: a failed placing still leaves the agent on the crowd's list, and each
// update tries again.
void NavAgent::WhenEnabled() { NavCrowd::Place(*this); }

// Clearing the destination keeps the next enabling from requesting the old path. stopped_ is left
// as it was.
void NavAgent::WhenDisabled() {
    NavCrowd::Remove(*this);
    hasDestination_ = false;
    arrived_ = false;
}

bool NavAgent::SetDestination(Vec3 target) {
    if (slot_ < 0) return false;
    const Vec3 previous = destination_;
    // Request reads destination_ and moves it to the nearest mesh point, so it is written first
    // and put back on failure. While stopped_ is set the order is accepted, but the agent stands
    // until Resume.
    destination_ = target;
    if (!NavCrowd::Request(*this)) {
        destination_ = previous;
        return false;
    }
    hasDestination_ = true;
    arrived_ = false;
    return true;
}

void NavAgent::ResetPath() {
    if (slot_ < 0) return;
    hasDestination_ = false;
    arrived_ = false;
    NavCrowd::Halt(*this);
}

void NavAgent::Stop() {
    if (slot_ < 0) return;
    // Set before the request, which then asks for zero velocity instead of a path.
    stopped_ = true;
    if (hasDestination_) NavCrowd::Request(*this);
}

void NavAgent::Resume() {
    if (slot_ < 0) return;
    stopped_ = false;
    // An agent that has arrived is not sent off again; its target was already dropped.
    if (hasDestination_ && !arrived_) NavCrowd::Request(*this);
}

bool NavAgent::Warp(Vec3 position) {
    if (slot_ < 0) return false;
    const Vec3 before = GetTransform().Position();
    // Place starts from the transform, so the position goes in first. It also gives up the old
    // slot before searching, which is why a failure needs a second Place at the former position.
    GetTransform().SetPosition(position);
    if (NavCrowd::Place(*this)) return true;
    GetTransform().SetPosition(before);
    NavCrowd::Place(*this);
    return false;
}

Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    return agent ? Vec3(agent->vel[0], agent->vel[1], agent->vel[2]) : Vec3(0);
}

Vec3 NavAgent::NextPosition() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    return agent ? Vec3(agent->npos[0], agent->npos[1], agent->npos[2]) : GetTransform().Position();
}

float NavAgent::RemainingDistance() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    if (!agent || !hasDestination_) return 0;
    Vec3 at(agent->npos[0], agent->npos[1], agent->npos[2]);
    // Without a valid target there are no corners to follow, so the straight line stands in.
    if (arrived_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(at, destination_);
    float remaining = 0;
    // From (0,0,0) through corners (3,0,0) and (3,0,4) this sums 3 + 4 = 7. If the last corner is
    // not the path's end and the target is (3,0,10), 6 more is added.
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vec3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1], agent->cornerVerts[i * 3 + 2]);
        remaining += glm::distance(at, corner);
        at = corner;
    }
    // The crowd looks only a few corners ahead; past them the rest is counted as the crow flies.
    if (agent->ncorners == 0 || !(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END))
        remaining += glm::distance(at, Vec3(agent->targetPos[0], agent->targetPos[1], agent->targetPos[2]));
    return remaining;
}

bool NavAgent::PathPending() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    if (!agent || !hasDestination_ || stopped_ || arrived_) return false;
    return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::HasPath() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    if (!agent || !hasDestination_) return false;
    // Stopping or arriving replaces the crowd's target, so its state is no longer valid then and
    // the flags answer instead.
    return stopped_ || arrived_ || agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavAgent::IsPathPartial() const {
    const dtCrowdAgent* agent = CrowdAgentOf(slot_);
    return agent && hasDestination_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->partial;
}

} // namespace engine
