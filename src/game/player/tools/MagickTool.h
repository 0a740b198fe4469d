// One enchanted tool: flies to its node, hits it on its own animation, and fades away when it is done.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class MagickTools;
class Resource;

/// Pooled: a start first ends whatever tweens the last use left. Its power is fixed when it starts.
class MagickTool final : public engine::Component {
public:
    static void Describe(engine::Type<MagickTool>& type);

    /// Seconds of flight per metre from the hero to the node.
    static constexpr float kFlightSecondsPerMetre = 0.25f;
    /// Where the tool hovers: this far short of the node, and this high.
    static constexpr float kStopShort = 1;
    static constexpr float kHover = 0.5f;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kShownAlpha = 0.9f;

    engine::Ref<engine::Object> view;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// The beam's start on the tool, and the beam: a unit-long model along +z stretched to the hero.
    engine::Ref<engine::Transform> point;
    engine::Ref<engine::Transform> beam;

    void StartMineResource(Resource& node, MagickTools& owner, int power, float attackSpeed);
    /// Fades out and hands the tool back; a second call changes nothing.
    void StopMineResource();
    void SetEmissionColor(engine::Color color);
    void SetAttackSpeed(float speed);
    Resource* CurrentResource() const { return currentResource.Get(); }
    int Power() const { return power; }
    bool IsMining() const;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDisabled() override;
    void OnClipEvent(const std::string& name);
    void OnNodeEmptied(Resource* node);
    void Arrived();
    void Release();
    void Unsubscribe();
    void SetAlpha(float alpha);

    engine::Ref<Resource> currentResource;
    engine::Ref<MagickTools> tools;
    int power = 1;
};

} // namespace game
