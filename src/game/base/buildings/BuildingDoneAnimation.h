// The show of a finished building: it spins away into the air, comes back as the building and lands with a bounce.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class StagesView;

/// Plays on game time, so a paused game holds the building in the air. The completion is owned by the caller and
/// skipped when the caller is gone; the show ends with its object.
class BuildingDoneAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<BuildingDoneAnimation>& type);

    /// Seconds before the old stage starts to spin away.
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kVanishSeconds = 0.5f;
    static constexpr float kRiseSeconds = 0.6f;
    /// Metres above its place where the building turns into the next stage.
    static constexpr float kRiseHeight = 2;
    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kSpinSeconds = 0.6f;
    static constexpr float kTiltSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 0.3f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kLandSeconds = 0.5f;

    /// Shows `nextStage` of `stagesView` at the end of the flight and then calls `onComplete`.
    void StartAnimation(engine::Callback<> onComplete, StagesView& stagesView, int nextStage);
    /// Plays the flight from stage 0 to stage 1 with no completion, to look at it.
    void TestPlay();

    engine::Ref<engine::ParticleSystem> startParticle;
    engine::Ref<engine::ParticleSystem> poofParticle;

private:
    engine::Routine Play(engine::Callback<> onComplete, engine::Ref<StagesView> stagesView, int nextStage);

    engine::Ref<engine::Transform> view;
};

} // namespace game
