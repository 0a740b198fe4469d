#include "engine/navigation/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kMaxAgents = 1024;
constexpr float kMaxAgentRadius = 2.0f;
constexpr float kSeparationWeight = 2.0f;
// The push apart stays below this share of the agent's own speed: stronger, it outweighs the pull of the path, and a
// slow walker behind a crowd that stands at its goal is held off for ever.
constexpr float kSeparationShare = 0.9f;
constexpr int kMiddlePriority = 50;
constexpr float kCollisionRangeRadii = 12.0f;
constexpr float kOptimizeRangeRadii = 30.0f;
constexpr float kAvoidanceVelocityBias = 0.5f;
constexpr unsigned char kAvoidanceDirections = 7;
constexpr unsigned char kAvoidanceRings = 2;
constexpr unsigned char kAvoidanceDepth = 3;
constexpr float kArrivedWithin = 0.05f;
// Below this speed an agent keeps its heading.
constexpr float kTurnSpeed = 0.05f;
// How far from its object an agent, or from a destination its polygon, is looked for (half extents, metres).
constexpr Vec3 kPlaceReach{1.0f, 2.0f, 1.0f};
constexpr Vec3 kTargetReach{2.0f, 4.0f, 2.0f};

struct CrowdFree {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

struct State {
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    dtNavMeshQuery* query = nullptr;
    std::vector<Ref<NavAgent>> agents;
    std::vector<int> filterMasks;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

dtCrowd& Crowd() {
    if (!S().crowd) throw std::runtime_error("navigation agents need the navigation service");
    return *S().crowd;
}

int FilterIndex(int areaMask) {
    State& s = S();
    for (std::size_t i = 0; i < s.filterMasks.size(); ++i)
        if (s.filterMasks[i] == areaMask) return static_cast<int>(i);
    if (s.filterMasks.size() >= static_cast<std::size_t>(DT_CROWD_MAX_QUERY_FILTER_TYPE)) {
        Log::Error("more than {} different agent area masks; mask {} walks on every area",
                   DT_CROWD_MAX_QUERY_FILTER_TYPE, areaMask);
        return 0;
    }
    Crowd()
        .getEditableFilter(static_cast<int>(s.filterMasks.size()))
        ->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    s.filterMasks.push_back(areaMask);
    return static_cast<int>(s.filterMasks.size()) - 1;
}

dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.Radius();
    params.height = agent.Height();
    params.maxAcceleration = agent.Acceleration();
    params.maxSpeed = agent.Speed();
    params.collisionQueryRange = agent.Radius() * kCollisionRangeRadii;
    params.pathOptimizationRange = agent.Radius() * kOptimizeRangeRadii;
    // The less important an agent, the harder it keeps clear of the others, so the important one walks straighter.
    const float priority = static_cast<float>(std::clamp(agent.AvoidancePriority(), 0, 99));
    const float yielding = 0.25f + priority / kMiddlePriority;
    params.separationWeight = std::min(kSeparationWeight * yielding, kSeparationShare * agent.Speed());
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(FilterIndex(agent.AreaMask()));
    return params;
}

struct Found {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Found Nearest(Vec3 point, Vec3 reach, int filterIndex) {
    Found found;
    float nearest[3];
    const dtQueryFilter* filter = Crowd().getFilter(filterIndex);
    if (dtStatusSucceed(S().query->findNearestPoly(&point.x, &reach.x, filter, &found.polygon, nearest)))
        found.point = Vec3(nearest[0], nearest[1], nearest[2]);
    return found;
}

// Halting short of the destination starts braking early enough to come to rest at the stopping distance.
float StopWithin(const NavAgent& agent, const dtCrowdAgent& crowdAgent) {
    if (agent.StoppingDistance() <= 0 || agent.Acceleration() <= 0) return kArrivedWithin;
    const float speed = glm::length(Vec3(crowdAgent.vel[0], crowdAgent.vel[1], crowdAgent.vel[2]));
    return agent.StoppingDistance() + speed * speed / (2 * agent.Acceleration());
}

void WriteBack(NavAgent& agent, const dtCrowdAgent& crowdAgent, float seconds) {
    Transform& transform = agent.GetTransform();
    const Vec3 velocity(crowdAgent.vel[0], 0, crowdAgent.vel[2]);
    if (glm::length(velocity) > kTurnSpeed) {
        const Quat facing = LookRotation(velocity);
        transform.SetPositionAndRotation(Vec3(crowdAgent.npos[0], crowdAgent.npos[1], crowdAgent.npos[2]),
                                         RotateTowards(transform.Rotation(), facing, agent.AngularSpeed() * seconds));
    } else {
        transform.SetPosition(Vec3(crowdAgent.npos[0], crowdAgent.npos[1], crowdAgent.npos[2]));
    }
}

} // namespace

void NavCrowd::Bind(dtNavMesh& mesh, dtNavMeshQuery& query) {
    State& s = S();
    s.crowd.reset(dtAllocCrowd());
    if (!s.crowd || !s.crowd->init(kMaxAgents, kMaxAgentRadius, &mesh))
        throw std::runtime_error("the navigation crowd could not be set up");
    // Three refinement passes of seven directions on two rings steer well in a crowd at half the cost of five.
    dtObstacleAvoidanceParams avoidance = *s.crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = kAvoidanceVelocityBias;
    avoidance.adaptiveDivs = kAvoidanceDirections;
    avoidance.adaptiveRings = kAvoidanceRings;
    avoidance.adaptiveDepth = kAvoidanceDepth;
    s.crowd->setObstacleAvoidanceParams(0, &avoidance);
    s.query = &query;
    s.filterMasks.clear();
    FilterIndex(kAllAreas);
}

bool NavCrowd::Place(NavAgent& agent) {
    Navigation::Bake();
    State& s = S();
    if (std::find(s.agents.begin(), s.agents.end(), Ref<NavAgent>(&agent)) == s.agents.end())
        s.agents.push_back(&agent);
    if (agent.slot_ >= 0) {
        Crowd().removeAgent(agent.slot_);
        agent.slot_ = -1;
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    const Found found = Nearest(agent.GetTransform().Position(), kPlaceReach, params.queryFilterType);
    if (!found.polygon) return false;
    agent.slot_ = Crowd().addAgent(&found.point.x, &params);
    if (agent.slot_ < 0) {
        Log::Error("{}: the crowd is full ({} agents)", agent.DebugName(), kMaxAgents);
        return false;
    }
    agent.GetTransform().SetPosition(found.point);
    agent.writtenVersion_ = agent.GetTransform().Version();
    if (agent.hasDestination_ && !agent.arrived_) Request(agent);
    return true;
}

void NavCrowd::Remove(NavAgent& agent) {
    State& s = S();
    std::erase(s.agents, Ref<NavAgent>(&agent));
    if (agent.slot_ >= 0 && s.crowd) s.crowd->removeAgent(agent.slot_);
    agent.slot_ = -1;
}

void NavCrowd::Refresh(NavAgent& agent) {
    if (agent.slot_ < 0) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    Crowd().updateAgentParameters(agent.slot_, &params);
}

bool NavCrowd::Request(NavAgent& agent) {
    if (agent.slot_ < 0) return false;
    dtCrowd& crowd = Crowd();
    const Found found = Nearest(agent.destination_, kTargetReach, crowd.getAgent(agent.slot_)->params.queryFilterType);
    if (!found.polygon) return false;
    agent.destination_ = found.point;
    if (agent.stopped_) {
        const float still[3] = {0, 0, 0};
        crowd.requestMoveVelocity(agent.slot_, still);
        return true;
    }
    return crowd.requestMoveTarget(agent.slot_, found.polygon, &found.point.x);
}

void NavCrowd::Halt(NavAgent& agent) {
    if (agent.slot_ >= 0) Crowd().resetMoveTarget(agent.slot_);
}

const dtCrowdAgent* NavCrowd::AgentAt(int slot) { return slot >= 0 && S().crowd ? S().crowd->getAgent(slot) : nullptr; }

void NavCrowd::Reroute() {
    // The crowd itself moves an agent whose polygon was baked away onto the nearest one left; here every walking
    // agent plans afresh, so that a lifted obstacle shortens its way, and any agent that had no ground tries again.
    for (const Ref<NavAgent>& ref : std::vector<Ref<NavAgent>>(S().agents)) {
        NavAgent* agent = ref.Get();
        if (!agent) continue;
        if (agent->slot_ < 0)
            Place(*agent);
        else if (agent->hasDestination_ && !agent->arrived_ && !agent->stopped_)
            Request(*agent);
    }
}

void NavCrowd::Update(float seconds) {
    State& s = S();
    if (!s.crowd) return;
    const std::vector<Ref<NavAgent>> agents = s.agents;
    for (const Ref<NavAgent>& ref : agents) {
        NavAgent* agent = ref.Get();
        // Off the mesh, or moved by someone else: stand where it now is, if that is on the mesh.
        if (agent && (agent->slot_ < 0 || agent->GetTransform().Version() != agent->writtenVersion_)) Place(*agent);
    }
    if (seconds <= 0) return;
    s.crowd->update(seconds, nullptr);
    for (const Ref<NavAgent>& ref : agents) {
        NavAgent* agent = ref.Get();
        if (!agent || agent->slot_ < 0) continue;
        const dtCrowdAgent& crowdAgent = *s.crowd->getAgent(agent->slot_);
        if (crowdAgent.state == DT_CROWDAGENT_STATE_INVALID) {
            // Its ground went and no other was near: off the mesh until some comes back.
            s.crowd->removeAgent(agent->slot_);
            agent->slot_ = -1;
            continue;
        }
        WriteBack(*agent, crowdAgent, seconds);
        agent->writtenVersion_ = agent->GetTransform().Version();
        if (agent->hasDestination_ && !agent->arrived_ && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
            agent->RemainingDistance() <= StopWithin(*agent, crowdAgent)) {
            agent->arrived_ = true;
            s.crowd->resetMoveTarget(agent->slot_);
        }
    }
}

} // namespace engine
