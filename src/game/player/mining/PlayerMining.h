// The hero chops and mines on its own: standing still and facing a node in reach, it swings a tool at it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Collider;
}

namespace game {

class Resource;

class PlayerController;
class PlayerMiningInstrument;
class PlayerShooting;
class PlayerWeapon;

/// Nodes come from the mining zone's contacts and are weighed twice a second. Several nodes may be mined at
/// once (the hero's count characteristic); one tool is in the hand while anything is mined, and each hit goes to
/// the current node: the one started last that is still mined.
class PlayerMining final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMining>& type);

    /// Least facing ever accepted, and the facing needed at MIN_DOT_DISTANCE.
    static constexpr float MIN_DOT = 0.55f;
    /// Facing needed at MAX_DOT_DISTANCE; beyond about 3.07 m no node is faced.
    static constexpr float MAX_DOT = 0.9f;
    static constexpr float MIN_DOT_DISTANCE = 0.5f;
    static constexpr float MAX_DOT_DISTANCE = 2.5f;
    /// Game seconds between two checks.
    static constexpr float kCheckTime = 0.5f;

    /// Sorts `nodes` nearest to `from` first, keeping the order of equally near ones.
    static void NearestFirst(std::vector<Resource*>& nodes, engine::Vec3 from);
    /// Whether `who` faces any of `nodes`: the nearer the node, the wider the angle at which it counts as faced.
    static bool FacesAny(const engine::Transform& who, const std::vector<Resource*>& nodes);
    /// Share per second of the turn toward the mined nodes.
    static constexpr float kTurnRate = 2;
    /// Share per second of the turn of a hero who stopped beside a node without facing it.
    static constexpr float kFaceTurnRate = 8;
    /// Scrap is capped in the stock, so the hero does not hoard what recycling gives.
    static constexpr int kScrapId = 215;
    static constexpr int kScrapCap = 40;

    /// Characteristic of the mining power, and of how many nodes are mined at once.
    static constexpr int POWER_CHARACTERISTIC_ID = 24;
    static constexpr int COUNT_CHARACTERISTIC_ID = 119;

    /// Capacity struck per hit; the hero's characteristic replaces it when there is one.
    int power = 1;
    /// How many nodes may be mined at once; likewise.
    float maxTools = 1;
    engine::Ref<PlayerMiningInstrument> instrument;
    engine::Ref<engine::Animator> animator;

    /// True while anything is mined; stations wait for it to end.
    bool IsMiningNow() const { return !resourcesMineByTools.empty(); }
    /// Resource id -> stock cap.
    const engine::OrderedMap<int, int>& LimitIds() const { return limitIds; }
    /// True for an uncapped resource, or while the stock is below its cap.
    bool CanMining(int resourceId) const;
    void StartMineResource(Resource& node);
    /// Does nothing for a node not being mined.
    void StopMineResource(Resource& node);
    /// The node that takes the hits, or null.
    Resource* CurrentResource() const { return currentResource.Get(); }
    std::size_t MinedCount() const { return resourcesMineByTools.size(); }
    /// Where the hero turns to while mining; only x and z count.
    engine::Vec3 MiddlePosition() const { return middlePosition; }
    /// The node that a hero standing beside it without facing it turns to, or null.
    Resource* TurningTo() const { return turningTo.Get(); }

    /// Releases every node and puts the tool away, as at the hero's death.
    void StopAll();
    /// From the mining zone's contacts.
    void ZoneEntered(engine::Collider& other);
    void ZoneExited(engine::Collider& other);

private:
    void WhenCreated() override;
    void AfterFrame() override;
    void WhenDestroyed() override;
    engine::Routine CheckRoutine();
    void Check();
    std::vector<Resource*> Candidates() const;
    bool Faces(const std::vector<Resource*>& candidates) const;
    void Rebalance(const std::vector<Resource*>& candidates);
    void OnClipEvent(const std::string& name);
    void UpdateToolKind();
    void Hit();
    void OnNodeEmptied(Resource* node);
    void Refresh();
    void TurnToward(engine::Vec3 point, float rate);
    int Power();
    float MaxTools();
    static Resource* NodeOf(engine::Collider& collider);

    engine::OrderedMap<int, int> limitIds;
    std::vector<engine::Ref<Resource>> triggeredResources;
    /// Mined nodes in the order they were started.
    std::vector<engine::Ref<Resource>> resourcesMineByTools;
    engine::Ref<Resource> currentResource;
    engine::Ref<Resource> turningTo;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Vec3 middlePosition{0};
    /// The current node is ore, so the pick swings rather than the axe.
    bool mineOre = false;
};

/// The mining zone: a trigger on a child of the hero that hands its contacts to the hero's mining.
class PlayerMiningZone final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMiningZone>& type);

    engine::Ref<PlayerMining> mining;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
};

/// Puts the hand tool in the hand while mining and takes it away after. With the hero's hands the swing clips
/// take the tool that fits the node; this only puts it away.
class PlayerMiningInstrument final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMiningInstrument>& type);

    /// The hand tool, authored in the hand and hidden; unused with `hands`.
    engine::Ref<engine::Object> tool;
    engine::Ref<PlayerWeapon> hands;
    /// Hidden while the tool is out; the staff, say.
    engine::Ref<engine::Object> weapon;

    /// Shows the tool in place of the weapon; a second call changes nothing.
    void GetInstrument();
    void HideInstrument();
    /// The node mined changed kind: the tool in the hand goes, and the next swing takes the other.
    void SwapInstrument();
    bool IsShown() const { return shown; }

private:
    bool shown = false;
};

} // namespace game
