// Enchanted axes and picks that fly from the wizard to every tree and rock in reach and chop on their own.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class MagickTool;
class PlayerController;
class PlayerShooting;
class Resource;

/// The floating alternative to the hand tool: as many nodes as the count characteristic allows are mined at once,
/// one tool each, chosen twice a second by the same rules as the hand: nearest first, and the first only while
/// faced. It works from its own zone, which TakeOver switches on in place of the hand's.
class MagickTools final : public engine::Component {
public:
    static void Describe(engine::Type<MagickTools>& type);

    static constexpr int POWER_CHARACTERISTIC_ID = 24;
    static constexpr int COUNT_CHARACTERISTIC_ID = 119;
    /// Game seconds between two checks.
    static constexpr float kCheckTime = 0.5f;
    /// Share per second of the turn toward the mined nodes.
    static constexpr float kTurnRate = 2;
    static constexpr engine::Color kDefaultColor{0, 0.8f, 0.8f, 1};

    engine::TemplateRef axeTemplate;
    engine::TemplateRef pickaxeTemplate;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> castParticle;
    /// Where the beams end on the hero.
    engine::Ref<engine::Transform> CastTransform;
    /// This component's zone, off until TakeOver; and the hand tool's, switched off then.
    engine::Ref<engine::Object> zone;
    engine::Ref<engine::Object> handZone;
    /// Used without a Characteristics component.
    int power = 1;
    float maxTools = 1;

    bool IsMiningNow() const { return !resourcesMineByTools.empty(); }
    std::size_t MinedCount() const { return resourcesMineByTools.size(); }
    /// The tool of a mined node, or null.
    MagickTool* ToolOf(const Resource& node) const;
    /// Mined nodes in the order they were started.
    std::vector<Resource*> MinedNodes() const;
    engine::Vec3 MiddlePosition() const { return middlePosition; }
    float CurrentAttackSpeed() const { return currentAttackSpeed; }
    engine::Color ToolsColor() const { return toolsColor; }

    void StartMineResource(Resource& node);
    /// Nothing for a node not mined.
    void StopMineResource(Resource& node);
    void StopAll();
    /// Reaches the tools already working.
    void SetToolsColor(engine::Color color);
    void SetAttackSpeed(float speed);
    /// The hero mines with these tools from now on: this zone on, the hand's off.
    void TakeOver();
    bool HasTakenOver() const;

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
    void Refresh();
    int Power();
    float MaxTools();

    std::vector<engine::Ref<Resource>> triggeredResources;
    std::vector<std::pair<engine::Ref<Resource>, engine::Ref<MagickTool>>> resourcesMineByTools;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Vec3 middlePosition{0};
    engine::Color toolsColor = kDefaultColor;
    float currentAttackSpeed = 1;
};

/// The magic tools' zone: a trigger on a child of the hero.
class MagickToolsZone final : public engine::Component {
public:
    static void Describe(engine::Type<MagickToolsZone>& type);

    engine::Ref<MagickTools> tools;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
};

/// A scene-wired gift of the magic tools to the hero, from a shrine or a reward.
class MagickToolsGift final : public engine::Component {
public:
    static void Describe(engine::Type<MagickToolsGift>& type);

    /// Finds the hero; nothing without one.
    void Grant();
};

} // namespace game
