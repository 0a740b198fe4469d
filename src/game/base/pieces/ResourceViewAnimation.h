// The visible side of a resource node: the jolt and the spilled pieces of a hit, the wear stages, the regrowth.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace game {

/// On the node's object. Only hits near the hero show: the player cannot see the rest.
class ResourceViewAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<ResourceViewAnimation>& type);

    /// The most pieces one hit spills.
    static constexpr int maxResourceCount = 5;
    /// The template of the sparks a hit strikes.
    static constexpr const char* kSparksTemplate = "1431708965248";
    /// Within this distance of the hero, in units, a hit jolts the node.
    static constexpr float kJoltDistance = 15;
    /// Within this distance it also spills pieces.
    static constexpr float kSpillDistance = 7;
    /// Seconds between one piece leaving and the next.
    static constexpr float kPieceSpacing = 0.025f;

    /// Jolts, and near the hero spills up to five pieces of `resourceId` that fly to the miner.
    void OnHit(int resourceCount, engine::Object* miner, int resourceId);
    /// Back to stage 0, growing from nothing to the authored scale.
    void RespawnAnimation();
    /// Shows the child of `stagesView` at `stage`, hiding the others.
    void SetStage(int stage);
    void SetViewTransform(engine::Object& view);
    int CurrentStage() const { return stage; }

    float radius = 0.15f;
    float punch = 0.1f;
    bool respawnRotate = false;
    /// Where the pieces start, from the node.
    engine::Vec3 offset{0};
    /// How high above the node the hit's sparks burst, in metres.
    float hitParticleYOffset = 1;
    /// Holds one child per wear stage, 0 (fresh) to 3 (empty).
    engine::Ref<engine::Object> stagesView;
    engine::SceneEvent<> onHit;

private:
    void WhenCreated() override;
    engine::Transform* View() const;
    void Spill(int count, engine::Vec3 from, engine::Object& miner, int resourceId);
    void Sparks();

    engine::Ref<engine::Object> viewTransform;
    engine::Vec3 startScale{1};
    int stage = 0;
};

} // namespace game
