// The crowd that steers every NavAgent on the world's mesh; the navigation service drives it.
#pragma once

class dtNavMesh;
class dtNavMeshQuery;
struct dtCrowdAgent;

namespace engine {

class NavAgent;

/// Keeps agents in the order they were enabled, so that two runs with one seed steer alike.
class NavCrowd {
public:
    /// Puts an enabled agent on the mesh at the point nearest its object; false when there is none yet.
    static bool Place(NavAgent& agent);
    static void Remove(NavAgent& agent);
    /// Pushes the agent's settings to the crowd.
    static void Refresh(NavAgent& agent);
    /// Asks for a path to the destination again.
    static bool Request(NavAgent& agent);
    /// Drops the agent's target; it slows to a halt.
    static void Halt(NavAgent& agent);
    /// The crowd's record in `slot`, or null for -1.
    static const dtCrowdAgent* AgentAt(int slot);
    /// The tiles changed: every walking agent plans again, and any that lost the ground is placed anew.
    static void Reroute();
    /// Steps every agent by `seconds` and writes where they stand to their transforms.
    static void Update(float seconds);

    /// The world mesh and its query; set up by the navigation service.
    static void Bind(dtNavMesh& mesh, dtNavMeshQuery& query);
};

} // namespace engine
