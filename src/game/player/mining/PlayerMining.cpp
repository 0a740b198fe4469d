/*
 * Lets the hero mine nearby nodes without input. Zone contacts fill a list of nodes in reach, and
 * a repeating check picks from it the nearest ones that can be collected, turning the hero first
 * if he faces none of them. Starting a node shows the tool and the swing animation; the clip's
 * "Hit" event then strikes the current node and adds what it gives to the stock. Nodes are
 * released when they empty, leave the zone, near their stock cap or lose their place to a nearer
 * one. Each start subscribes to the node's end event and each stop unsubscribes, so both lists
 * should be changed only through these methods.
 */
#include "game/player/mining/PlayerMining.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/device/EasyVibration.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/weapons/PlayerWeapon.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace game {

namespace {

bool IsMineTag(const engine::Collider& collider) {
    return collider.HasTag("ResourceWood") || collider.HasTag("ResourceOre");
}

// Compares by identity. A null item would match a reference whose node is gone, so callers test
// the pointer first.
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}

} // namespace

ENGINE_REGISTER(PlayerMining);
ENGINE_REGISTER(PlayerMiningZone);
ENGINE_REGISTER(PlayerMiningInstrument);

void PlayerMining::Describe(engine::Type<PlayerMining>& type) {
    type.Field("power", &PlayerMining::power);
    type.Field("maxTools", &PlayerMining::maxTools);
    type.Field("instrument", &PlayerMining::instrument);
    type.Field("animator", &PlayerMining::animator);
}

void PlayerMiningZone::Describe(engine::Type<PlayerMiningZone>& type) {
    type.Field("mining", &PlayerMiningZone::mining).Required();
}

void PlayerMiningInstrument::Describe(engine::Type<PlayerMiningInstrument>& type) {
    type.Field("tool", &PlayerMiningInstrument::tool);
    type.Field("weapon", &PlayerMiningInstrument::weapon);
    type.Field("hands", &PlayerMiningInstrument::hands);
}

void PlayerMining::WhenCreated() {
    // The one capped resource; ids not in this map are mined without limit.
    limitIds[kScrapId] = kScrapCap;
    playerController = GetObject().Get<PlayerController>();
    playerShooting = GetObject().Get<PlayerShooting>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    // Hits are timed by the swing clip and not by a timer, so without an animator no hit arrives.
    if (animator) animator->ClipEvents().Add({this, &PlayerMining::OnClipEvent});
    StartRoutine(CheckRoutine());
}

void PlayerMining::WhenDestroyed() {
    if (animator) animator->ClipEvents().Remove({this, &PlayerMining::OnClipEvent});
    // Also unsubscribes from the nodes still being mined, which may outlive the hero.
    StopAll();
}

bool PlayerMining::CanMining(int resourceId) const {
    const int* cap = limitIds.Find(resourceId);
    // With a cap of 40, a stock of 39 still allows mining and 40 does not.
    return !cap || Stock::GetCount(resourceId) < *cap;
}

Resource* PlayerMining::NodeOf(engine::Collider& collider) { return collider.GetObject().Get<Resource>(); }

void PlayerMining::ZoneEntered(engine::Collider& other) {
    if (!IsMineTag(other)) return;
    Resource* node = NodeOf(other);
    // A node with several colliders can enter more than once, and is listed only once.
    if (!node || Holds(triggeredResources, node) || !CanMining(node->GetResourceType())) return;
    triggeredResources.emplace_back(node);
}

void PlayerMining::ZoneExited(engine::Collider& other) {
    if (!IsMineTag(other)) return;
    Resource* node = NodeOf(other);
    if (!node) return;
    // Mining stops before the node is dropped from the list; for a node that was only in reach
    // this does nothing.
    StopMineResource(*node);
    std::erase_if(triggeredResources, [node](const engine::Ref<Resource>& r) { return r.Get() == node; });
}

engine::Routine PlayerMining::CheckRoutine() {
    for (;;) {
        // The wait comes first, so the first check runs half a second after creation.
        co_await engine::Seconds(kCheckTime);
        Check();
    }
}

void PlayerMining::Check() {
    // Decided afresh at each check, so any early return below leaves the hero with nothing to turn
    // to.
    turningTo = nullptr;
    // Nodes destroyed inside the zone are dropped here.
    std::erase_if(triggeredResources, [](const engine::Ref<Resource>& r) { return !r; });
    if (triggeredResources.empty()) return;
    const Health* health = GetObject().Get<Health>();
    if ((playerShooting && !playerShooting->MayMine()) || (health && health->IsDeath())) {
        StopAll();
        return;
    }
    // Walking prevents only a fresh start. A hero who is already mining goes on to the steps below
    // even while he moves.
    if (playerController && playerController->IsMove() && !IsMiningNow()) return;
    const std::vector<Resource*> candidates = Candidates();
    if (candidates.empty()) return;
    // Mining starts only at a node the hero faces; one who stopped beside it turns to it, and starts once he does,
    // unless he stopped on a station's ring, which is what he came for.
    if (!IsMiningNow() && !Faces(candidates)) {
        // The candidates are sorted, so the front one is the nearest.
        if (!ActiveZonePlayerTrigger::AnyRingReaches(GetTransform().Position())) turningTo = candidates.front();
        return;
    }
    // Runs before the loop, so the places it frees go to the nearest waiting nodes. A node it
    // drops is not in the candidates, which were gathered earlier, and so cannot be started again
    // in the same check.
    Rebalance(candidates);
    for (Resource* node : candidates) {
        if (!CanMining(node->GetResourceType())) continue;
        // The limit is compared as a fraction: with 2.5, two mined nodes are still below it and a
        // third is started, then the loop ends.
        if (static_cast<float>(resourcesMineByTools.size()) >= MaxTools()) break;
        StartMineResource(*node);
    }
}

std::vector<Resource*> PlayerMining::Candidates() const {
    std::vector<Resource*> candidates;
    for (const engine::Ref<Resource>& node : triggeredResources) {
        // Nodes already mined are left out, so facing and rebalancing weigh only the waiting ones.
        if (node && node->IsCanCollect() && !Holds(resourcesMineByTools, node.Get()) &&
            CanMining(node->GetResourceType()))
            candidates.push_back(node.Get());
    }
    NearestFirst(candidates, GetTransform().Position());
    return candidates;
}

void PlayerMining::NearestFirst(std::vector<Resource*>& nodes, engine::Vec3 from) {
    std::stable_sort(nodes.begin(), nodes.end(), [from](Resource* a, Resource* b) {
        return glm::distance(from, a->GetTransform().Position()) < glm::distance(from, b->GetTransform().Position());
    });
}

bool PlayerMining::Faces(const std::vector<Resource*>& candidates) const {
    return FacesAny(GetTransform(), candidates);
}

bool PlayerMining::FacesAny(const engine::Transform& who, const std::vector<Resource*>& nodes) {
    const engine::Vec3 hero = who.Position();
    const engine::Vec3 forward = who.Forward();
    for (Resource* node : nodes) {
        const engine::Vec3 to = node->GetTransform().Position() - hero;
        const float r = glm::length(to);
        // A hero standing exactly on the node has no direction to it; 0 counts as not faced and
        // avoids dividing by zero.
        const float d = r > 0 ? glm::dot(forward, to / r) : 0;
        // The needed facing grows in a straight line with distance. At 1.5 m it is 0.55 + (1.0 /
        // 2.0) * 0.35 = 0.725, an angle of about 43 degrees. At 3.1 m it is about 1.005, which no
        // direction can reach.
        const float needed =
            MIN_DOT + (r - MIN_DOT_DISTANCE) / (MAX_DOT_DISTANCE - MIN_DOT_DISTANCE) * (MAX_DOT - MIN_DOT);
        // Below 0.5 m the line falls under MIN_DOT (0.515 at 0.3 m), so the least facing is tested
        // as well.
        if (d > MIN_DOT && d > needed) return true;
    }
    return false;
}

// When every hand is busy, a mined node farther than a waiting candidate gives its place up.
void PlayerMining::Rebalance(const std::vector<Resource*>& candidates) {
    if (static_cast<float>(resourcesMineByTools.size()) < MaxTools()) return;
    const engine::Vec3 hero = GetTransform().Position();
    std::size_t i = 0;
    // Walks a copy, because stopping a node erases it from the member list.
    for (const engine::Ref<Resource>& mined : std::vector(resourcesMineByTools)) {
        if (i >= candidates.size()) break;
        if (!mined) continue;
        // The next candidate is compared only after the present one has won a place. With nodes
        // mined at 3 m and 1 m and one waiting at 2 m, the first is given up and the second kept.
        if (glm::distance(hero, mined->GetTransform().Position()) >
            glm::distance(hero, candidates[i]->GetTransform().Position())) {
            StopMineResource(*mined);
            ++i;
        }
    }
}

void PlayerMining::StartMineResource(Resource& node) {
    if (!CanMining(node.GetResourceType()) || Holds(resourcesMineByTools, &node)) return;
    if (instrument) instrument->GetInstrument();
    // Added at the back: the list stays in starting order, which StopMineResource relies on to
    // choose the next current node.
    resourcesMineByTools.emplace_back(&node);
    currentResource = &node;
    node.OnEndCapacity.Add({this, &PlayerMining::OnNodeEmptied});
    // Needs the current node set above, and settles mineOre before the clip is chosen below.
    UpdateToolKind();
    if (animator && animator->HasParameter("Mine")) {
        animator->SetBool("Mine", true);
        // Only the first node starts the swing; one that joins later leaves the running clip
        // alone.
        if (resourcesMineByTools.size() == 1 && animator->LayerCount() > 1)
            animator->Play(mineOre && animator->HasParameter("MineOre") ? "MineOre" : "Mine", 1);
    }
    Refresh();
}

void PlayerMining::StopMineResource(Resource& node) {
    const auto found = std::find_if(resourcesMineByTools.begin(), resourcesMineByTools.end(),
                                    [&node](const engine::Ref<Resource>& r) { return r.Get() == &node; });
    // Several paths may release the same node, and all but the first end here.
    if (found == resourcesMineByTools.end()) return;
    node.OnEndCapacity.Remove({this, &PlayerMining::OnNodeEmptied});
    resourcesMineByTools.erase(found);
    // Nodes already destroyed are cleared out too, so back() below is a live one.
    std::erase_if(resourcesMineByTools, [](const engine::Ref<Resource>& r) { return !r; });
    // If A, B and C were started in that order, stopping C passes the hits to B, while stopping A
    // leaves C current.
    if (currentResource.Get() == &node)
        currentResource = resourcesMineByTools.empty() ? nullptr : resourcesMineByTools.back();
    // Skipped when nothing is left, since a null current node would read as wood and switch the
    // tool kind for no reason.
    if (IsMiningNow()) UpdateToolKind();
    if (resourcesMineByTools.empty() && instrument) instrument->HideInstrument();
    if (animator && animator->HasParameter("Mine")) animator->SetBool("Mine", IsMiningNow());
    Refresh();
}

void PlayerMining::StopAll() {
    // A copy again, as each stop shortens the list.
    for (const engine::Ref<Resource>& node : std::vector(resourcesMineByTools))
        if (node) StopMineResource(*node);
    // Removes the references to destroyed nodes that the loop passed over.
    resourcesMineByTools.clear();
    currentResource = nullptr;
    if (instrument) instrument->HideInstrument();
}

void PlayerMining::OnNodeEmptied(Resource* node) {
    if (node) StopMineResource(*node);
}

void PlayerMining::Refresh() {
    // The hero's own position is part of the average. This shortens the distance to the point but
    // not its direction: from x = 0 with nodes at 2 and 4, the middle is 6 / 3 = 2.
    engine::Vec3 sum = GetTransform().Position();
    int points = 1;
    for (const engine::Ref<Resource>& node : resourcesMineByTools) {
        if (!node) continue;
        sum += node->GetTransform().Position();
        ++points;
    }
    middlePosition = sum / static_cast<float>(points);
    middlePosition.y = GetTransform().Position().y;
}

void PlayerMining::AfterFrame() {
    if (!IsMiningNow()) {
        // A step or a fight takes the hero's facing back at once.
        if (!turningTo) return;
        const bool moving = playerController && playerController->IsMove();
        if (moving || (playerShooting && !playerShooting->MayMine())) {
            turningTo = nullptr;
            return;
        }
        TurnToward(turningTo->GetTransform().Position(), kFaceTurnRate);
        return;
    }
    // Worked out each frame, since the hero may move while he mines.
    Refresh();
    TurnToward(middlePosition, kTurnRate);
}

void PlayerMining::TurnToward(engine::Vec3 point, float rate) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 to = point - transform.Position();
    // A point straight above or below gives no heading, so the hero keeps the one he has.
    if (to.x * to.x + to.z * to.z < 1e-8f) return;
    const engine::Quat goal = engine::LookRotation(engine::Vec3(to.x, 0, to.z));
    // Each frame covers a share of the turn that is left: at 0.02 s a rate of 2 gives 4 percent
    // and 8 gives 16. The clamp keeps a long frame from turning past the goal.
    const engine::Quat turned =
        engine::Slerp(transform.Rotation(), goal, engine::Clamp01(rate * engine::Time::Delta()));
    // Only the heading is kept, so the hero stays upright.
    transform.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
}

// Read at every use, so an upgrade counts from the next hit or check.
int PlayerMining::Power() {
    // The characteristic overwrites the field, and its fraction is cut off: 2.9 strikes as 2.
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        power = static_cast<int>(stats->GetCharacteristic(POWER_CHARACTERISTIC_ID));
    return power;
}

float PlayerMining::MaxTools() {
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        maxTools = stats->GetCharacteristic(COUNT_CHARACTERISTIC_ID);
    return maxTools;
}

void PlayerMining::OnClipEvent(const std::string& name) {
    if (name == "Hit") Hit();
}

void PlayerMining::UpdateToolKind() {
    const bool ore = currentResource && currentResource->GetObject().HasTag("ResourceOre");
    // Nodes of the same kind keep the tool in the hand; it is swapped only when the kind changes.
    if (ore == mineOre) return;
    mineOre = ore;
    if (animator && animator->HasParameter("MineOre")) animator->SetBool("MineOre", ore);
    if (instrument) instrument->SwapInstrument();
}

void PlayerMining::Hit() {
    Resource* node = currentResource.Get();
    if (!node) return;
    const int type = node->GetResourceType();
    const int* cap = limitIds.Find(type);
    const int room = cap ? *cap - Stock::GetCount(type) : 0;
    // At least 1, because it divides the room below.
    const int perCapacity = std::max(1, node->ResourcePerCapacity());
    const int power = Power();
    // True when two more full hits could fill the stock. With room 3, power 1 and 2 per capacity,
    // 3 <= 4 holds. An uncapped resource never gets here, so its room of 0 has no meaning.
    const bool nearCap = cap && room <= 2 * power * perCapacity;
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    int amount = power;
    if (nearCap) {
        // Strikes only for whole units that fit: room 3 at 2 per capacity gives 1. When not even
        // one fits, as with room 1, the division gives 0 and the room itself is used.
        amount = room / perCapacity;
        if (amount <= 0) amount = room;
    }
    const int collected = node->OnHit(amount, &GetObject(), nullptr).collected;
    if (collected != 0) Stock::Add(type, collected, GameAnalResType::CollectResource);
    // The hit may have emptied the node, and its end event has then already released it and
    // changed the current one; hence the comparison. A node released here can be taken up again by
    // a later check while the stock is below its cap.
    if (nearCap && currentResource.Get() == node) StopMineResource(*node);
}

void PlayerMiningZone::WhenTriggerEntered(engine::Collider& other) {
    if (mining) mining->ZoneEntered(other);
}

void PlayerMiningZone::WhenTriggerExited(engine::Collider& other) {
    if (mining) mining->ZoneExited(other);
}

void PlayerMiningInstrument::GetInstrument() {
    if (shown) return;
    shown = true;
    if (tool) tool->SetActive(true);
    if (weapon) weapon->SetActive(false);
}

void PlayerMiningInstrument::HideInstrument() {
    // Does nothing unless the tool is out, so StopAll can call it again after the last node has
    // already hidden it.
    if (!shown) return;
    shown = false;
    if (tool) tool->SetActive(false);
    if (weapon) weapon->SetActive(true);
    if (hands) hands->HideWeapon();
}

void PlayerMiningInstrument::SwapInstrument() {
    // The shown flag stays set: mining goes on, and only what is in the hands is put away.
    if (shown && hands) hands->HideWeapon();
}

} // namespace game
