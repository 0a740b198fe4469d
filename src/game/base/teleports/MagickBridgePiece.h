// A stone of the magic bridge: waits in the world to be picked up, then flies to its place in the span.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;

/// The same component serves the stones in the world and the bridge's slots; a slot only changes its look.
class MagickBridgePiece final : public engine::Component {
public:
    static void Describe(engine::Type<MagickBridgePiece>& type);

    static constexpr float kShrinkSeconds = 0.3f;
    /// Height of the arc above the straight line, metres.
    static constexpr float kArcHeight = 5;
    /// Seconds of flight per metre.
    static constexpr float kSecondsPerMetre = 0.5f;
    /// The turn ends this long after the flight.
    static constexpr float kTurnExtraSeconds = 0.1f;
    static constexpr const char* kMarkerPrefix = "MagickBridge";

    engine::Ref<engine::MeshRenderer> mesh;
    std::string ghostMaterial = "Ghost";
    std::string normalMaterial = "Default";
    /// The ghost's tint, so an empty slot reads as a promise rather than a stone.
    engine::Color ghostTint{0.8f, 0.7f, 1, 0.35f};
    engine::Ref<PlayerActionWithProgressBarController> playerActionWithProgressBarController;
    engine::Ref<engine::ParticleSystem> fx;
    /// What shrinks away at the pickup: the ring and the glow around the stone.
    engine::Ref<engine::Object> view;
    /// An arrow at the screen's edge while it waits.
    bool needTargetLocation = false;

    /// A collected stone is switched off at once; otherwise its station calls `onTrigger` with it.
    void Initialization(engine::Callback<MagickBridgePiece&> onTrigger, bool isCollected);
    void SetView(bool normal);
    /// Flies to `position` and turns to `eulerAngles`, then calls `onComplete` and switches itself off.
    void CollectWithAnimation(engine::Vec3 position, engine::Vec3 eulerAngles, engine::Callback<> onComplete);
    void Collect();
    bool IsCollected() const { return collected; }

private:
    void CanPickUp(bool& can);
    void PickedUp();
    void Landed();
    std::string MarkerId() const;

    engine::Callback<MagickBridgePiece&> onTrigger;
    engine::Callback<> onArrived;
    bool collected = false;
};

} // namespace game
