/*
 * Every half second it weighs the nodes inside a trigger zone and sends one pooled tool to each
 * chosen one, nearest first, up to a limit. Zone events fill triggeredResources; Check filters and
 * sorts that list, and StartMineResource and StopMineResource keep resourcesMineByTools, the pairs
 * of node and tool at work. Between checks AfterFrame slowly turns the hero toward the middle of
 * himself and what he mines. Nothing reaches the zone list until TakeOver has switched the zone
 * on, unless it was on already.
 */
#include "game/player/tools/MagickTools.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/mining/PlayerMining.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/tools/MagickTool.h"

namespace game {
namespace {

// The wood tag selects the axe in StartMineResource; a node without it gets the pickaxe.
constexpr const char* kWoodTag = "ResourceWood";
constexpr const char* kOreTag = "ResourceOre";

bool IsMineTag(const engine::Collider& collider) { return collider.HasTag(kWoodTag) || collider.HasTag(kOreTag); }

bool Holds(const std::vector<engine::Ref<Resource>>& list, const Resource* node) {
    return std::any_of(list.begin(), list.end(), [node](const engine::Ref<Resource>& r) { return r.Get() == node; });
}

} // namespace

ENGINE_REGISTER(MagickTools);
ENGINE_REGISTER(MagickToolsZone);
ENGINE_REGISTER(MagickToolsGift);

// Only the two templates are required. The animator, the particles and both zones may be left
// empty, so the code tests each before using it.
void MagickTools::Describe(engine::Type<MagickTools>& type) {
    type.Field("axeTemplate", &MagickTools::axeTemplate).Required();
    type.Field("pickaxeTemplate", &MagickTools::pickaxeTemplate).Required();
    type.Field("animator", &MagickTools::animator);
    type.Field("castParticle", &MagickTools::castParticle);
    type.Field("CastTransform", &MagickTools::CastTransform);
    type.Field("zone", &MagickTools::zone);
    type.Field("handZone", &MagickTools::handZone);
    type.Field("power", &MagickTools::power);
    type.Field("maxTools", &MagickTools::maxTools);
    type.Action("TakeOver", &MagickTools::TakeOver);
}

void MagickToolsZone::Describe(engine::Type<MagickToolsZone>& type) {
    type.Field("tools", &MagickToolsZone::tools).Required();
}

void MagickToolsGift::Describe(engine::Type<MagickToolsGift>& type) { type.Action("Grant", &MagickToolsGift::Grant); }

// The routine waits before it checks, so the first tool leaves no sooner than half a second after
// creation.
void MagickTools::WhenCreated() {
    playerController = Get<PlayerController>();
    playerShooting = Get<PlayerShooting>();
    StartRoutine(CheckRoutine());
}

void MagickTools::WhenDestroyed() { StopAll(); }

// The hand's work is stopped first, so the hero doesn't go on with a node whose zone has just been
// switched off.
void MagickTools::TakeOver() {
    if (PlayerMining* hand = Get<PlayerMining>()) hand->StopAll();
    if (handZone) handZone->SetActive(false);
    if (zone) zone->SetActive(true);
}

// The zone's own active flag is the only record of the change; without a zone the answer is false.
bool MagickTools::HasTakenOver() const { return zone && zone->ActiveSelf(); }

MagickTool* MagickTools::ToolOf(const Resource& node) const {
    for (const auto& [mined, tool] : resourcesMineByTools)
        if (mined.Get() == &node) return tool.Get();
    return nullptr;
}

// Returns a separate list, so callers can stop nodes while they walk it, though each stop erases a
// pair from resourcesMineByTools. Pairs whose node is gone are left out.
std::vector<Resource*> MagickTools::MinedNodes() const {
    std::vector<Resource*> nodes;
    for (const auto& [mined, tool] : resourcesMineByTools)
        if (mined) nodes.push_back(mined.Get());
    return nodes;
}

void MagickTools::ZoneEntered(engine::Collider& other) {
    if (!IsMineTag(other)) return;
    Resource* node = other.GetObject().Get<Resource>();
    // A node already listed is not added again, so it can't appear twice among the candidates and
    // take up two places in the order.
    if (node && !Holds(triggeredResources, node)) triggeredResources.emplace_back(node);
}

// Leaving the zone ends the work at once rather than at the next check. For a node that waited
// without a tool the stop does nothing, and only the list entry goes.
void MagickTools::ZoneExited(engine::Collider& other) {
    if (!IsMineTag(other)) return;
    Resource* node = other.GetObject().Get<Resource>();
    if (!node) return;
    StopMineResource(*node);
    std::erase_if(triggeredResources, [node](const engine::Ref<Resource>& r) { return r.Get() == node; });
}

engine::Routine MagickTools::CheckRoutine() {
    for (;;) {
        co_await engine::Seconds(kCheckTime);
        Check();
    }
}

// Standing still and facing a node matter only for the first tool. Once one is out, more may
// follow while the hero walks or looks elsewhere.
void MagickTools::Check() {
    std::erase_if(triggeredResources, [](const engine::Ref<Resource>& r) { return !r; });
    if (triggeredResources.empty()) return;
    const Health* health = Get<Health>();
    if ((playerShooting && !playerShooting->MayMine()) || (health && health->IsDeath())) {
        // Only the tools are called back; triggeredResources stays, so nodes still in the zone are
        // taken up again once mining is allowed.
        StopAll();
        return;
    }
    if (playerController && playerController->IsMove() && !IsMiningNow()) return;
    const std::vector<Resource*> candidates = Candidates();
    if (candidates.empty()) return;
    if (!IsMiningNow() && !Faces(candidates)) return;
    // Must come before the loop, which can only fill places that are free. The candidates were
    // gathered earlier, so a node that loses its tool here isn't given a new one in the same
    // check.
    Rebalance(candidates);
    for (Resource* node : candidates) {
        if (static_cast<float>(resourcesMineByTools.size()) >= MaxTools()) break;
        StartMineResource(*node);
    }
}

// Nodes that already have a tool are left out. Rebalance and the start loop both rely on the
// nearest-first order.
std::vector<Resource*> MagickTools::Candidates() const {
    std::vector<Resource*> candidates;
    for (const engine::Ref<Resource>& node : triggeredResources)
        if (node && node->IsCanCollect() && !ToolOf(*node)) candidates.push_back(node.Get());
    PlayerMining::NearestFirst(candidates, GetTransform().Position());
    return candidates;
}

// The tools take the mining's own measure of what the wizard faces.
bool MagickTools::Faces(const std::vector<Resource*>& candidates) const {
    return PlayerMining::FacesAny(GetTransform(), candidates);
}

// When every tool is out, a mined node farther than a waiting candidate gives its tool up.
void MagickTools::Rebalance(const std::vector<Resource*>& candidates) {
    if (static_cast<float>(resourcesMineByTools.size()) < MaxTools()) return;
    const engine::Vec3 hero = GetTransform().Position();
    std::size_t i = 0;
    for (Resource* mined : MinedNodes()) {
        if (i >= candidates.size()) break;
        if (glm::distance(hero, mined->GetTransform().Position()) >
            glm::distance(hero, candidates[i]->GetTransform().Position())) {
            StopMineResource(*mined);
            ++i;
        }
    }
}

void MagickTools::StartMineResource(Resource& node) {
    if (ToolOf(node)) return;
    const bool wood = node.GetObject().HasTag(kWoodTag);
    PrefabComponent* made = PrefabsManager::Instantiate(wood ? axeTemplate.name : pickaxeTemplate.name);
    MagickTool* tool = made ? made->GetObject().Get<MagickTool>() : nullptr;
    if (!tool) {
        // A prefab without a MagickTool is given back at once and no pair is recorded, so it
        // doesn't count against the limit.
        if (made) PrefabsManager::Destroy(made);
        return;
    }
    // Recorded before the tool starts, so ToolOf and MinedNodes already know the node during the
    // start.
    resourcesMineByTools.emplace_back(&node, tool);
    tool->StartMineResource(node, *this, Power(), currentAttackSpeed);
    tool->SetEmissionColor(toolsColor);
    // The cast pose and particles belong to the whole group, so only the first tool sets them off.
    // Layer 1 exists only when the animator has at least two layers.
    if (resourcesMineByTools.size() == 1) {
        if (animator && animator->LayerCount() > 1) animator->Play("Mine", 1);
        if (castParticle) castParticle->Play();
    }
    Refresh();
}

void MagickTools::StopMineResource(Resource& node) {
    const auto found = std::find_if(resourcesMineByTools.begin(), resourcesMineByTools.end(),
                                    [&node](const auto& entry) { return entry.first.Get() == &node; });
    if (found == resourcesMineByTools.end()) return;
    // Copied out because the erase invalidates the iterator. The pair is gone before the tool is
    // told, so a second stop for this node during that call finds nothing.
    const engine::Ref<MagickTool> tool = found->second;
    resourcesMineByTools.erase(found);
    if (tool) tool->StopMineResource();
    if (resourcesMineByTools.empty() && castParticle) castParticle->Stop();
    Refresh();
}

void MagickTools::StopAll() {
    for (Resource* node : MinedNodes()) StopMineResource(*node);
    // The first loop sees only nodes that still exist; this one ends the tools whose node has
    // vanished.
    for (auto& [node, tool] : resourcesMineByTools)
        if (tool) tool->StopMineResource();
    resourcesMineByTools.clear();
    if (castParticle) castParticle->Stop();
}

// Kept as well as passed on, because StartMineResource gives the stored colour to each later tool.
void MagickTools::SetToolsColor(engine::Color color) {
    toolsColor = color;
    for (auto& [node, tool] : resourcesMineByTools)
        if (tool) tool->SetEmissionColor(color);
}

void MagickTools::SetAttackSpeed(float speed) {
    currentAttackSpeed = speed;
    for (auto& [node, tool] : resourcesMineByTools)
        if (tool) tool->SetAttackSpeed(speed);
}

// Averages the hero with all mined nodes, so the divisor is at least 1. A hero at (0, 1, 0) with
// nodes at (3, 0, 0) and (0, 0, 3) gives x and z of 1, and the height is then set to the hero's
// own 1.
void MagickTools::Refresh() {
    engine::Vec3 sum = GetTransform().Position();
    int points = 1;
    for (Resource* node : MinedNodes()) {
        sum += node->GetTransform().Position();
        ++points;
    }
    middlePosition = sum / static_cast<float>(points);
    middlePosition.y = GetTransform().Position().y;
}

void MagickTools::AfterFrame() {
    if (!IsMiningNow()) return;
    Refresh();
    engine::Transform& transform = GetTransform();
    const engine::Vec3 to = middlePosition - transform.Position();
    // With the middle practically on the hero there is no direction to look in. The limit is on
    // the squared length, so it means 0.0001 units.
    if (to.x * to.x + to.z * to.z < 1e-8f) return;
    const engine::Quat goal = engine::LookRotation(engine::Vec3(to.x, 0, to.z));
    // Covers a share of the remaining turn: a frame of 0.05 s takes a tenth of it. The clamp keeps
    // a frame longer than half a second from overshooting.
    const engine::Quat turned =
        engine::Slerp(transform.Rotation(), goal, engine::Clamp01(kTurnRate * engine::Time::Delta()));
    // Only the yaw is kept, so the hero stays upright.
    transform.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
}

// Read at every start, so an upgrade reaches the tools sent after it.
int MagickTools::Power() {
    if (Characteristics* stats = Get<Characteristics>())
        power = static_cast<int>(stats->GetCharacteristic(POWER_CHARACTERISTIC_ID));
    return power;
}

float MagickTools::MaxTools() {
    if (Characteristics* stats = Get<Characteristics>()) maxTools = stats->GetCharacteristic(COUNT_CHARACTERISTIC_ID);
    return maxTools;
}

void MagickToolsZone::WhenTriggerEntered(engine::Collider& other) {
    if (tools) tools->ZoneEntered(other);
}

void MagickToolsZone::WhenTriggerExited(engine::Collider& other) {
    if (tools) tools->ZoneExited(other);
}

// Goes through the backpack to find the hero; a hero without MagickTools is left as he is.
void MagickToolsGift::Grant() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    if (MagickTools* tools = hero->GetObject().Get<MagickTools>()) tools->TakeOver();
}

} // namespace game
