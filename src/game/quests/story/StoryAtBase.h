// The ghost fox's visit: the first time the wizard walks into the glade out of a fight, the camera frames it, he
// walks to his mark, the fox comes through her portal, tells him of the sorcerer's tower, and flies off. Once.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PersonageDialoguePanel;
class StorySkipButton;
class TriggerHolder;

/// Saved as seen when it starts; a loaded save that has seen it removes the scene at once. The dialogue can be
/// skipped with the hold button, which gives the controls back at once while the fox flies off.
class StoryAtBase final : public engine::Component {
public:
    static void Describe(engine::Type<StoryAtBase>& type);

    static constexpr std::string_view SAVE_KEY = "StoryAtBase";
    /// Metres from his mark at which the wizard stops walking.
    static constexpr float kArriveDistance = 0.5f;

    engine::Ref<TriggerHolder> trigger;
    engine::Ref<engine::Animator> foxAnimator;
    engine::Ref<PersonageDialoguePanel> foxPanel;
    engine::Ref<engine::ParticleSystem> foxShowParticle;
    engine::Ref<engine::ParticleSystem> foxFlyAwayParticle;
    engine::Ref<engine::Transform> foxJumpTransform;
    engine::Ref<engine::Transform> foxWalkTransform;
    engine::Ref<engine::Transform> foxFlyAwayTransform;
    engine::Ref<engine::Transform> playerPositionTransform;
    /// The scene-wide skip button when not set.
    engine::Ref<StorySkipButton> skipButton;
    engine::Vec3 cameraPosition{15, 9, 19};
    engine::Vec3 cameraRotation{55, 0, 0};
    engine::SceneEvent<> onStartStory;
    engine::SceneEvent<> onEndStory;

    void Skip();
    bool StoryComplete() const { return storyComplete; }
    bool IsPlaying() const { return playing; }
    int CurrentStep() const { return currentStep; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnTriggerEnter(engine::Collider& other);
    void StartStory();
    engine::Routine StoryCoro();
    engine::Routine PlayerMove();
    engine::Routine ShowFox();
    engine::Routine FoxMove();
    engine::Routine Dialogue();
    engine::Routine FoxFlyAway();
    void LastPart();
    void FoxSays(const char* line);
    void HideFoxPanel();
    void TurnTo(engine::Transform& who, engine::Vec3 point, float seconds);

    bool storyComplete = false;
    bool playing = false;
    bool lastPartDone = false;
    bool hasLastPart = false;
    int currentStep = 0;
    engine::Vec3 foxStartPos{0};
    engine::Vec3 cameraDefaultRotation{0};
    engine::Vec3 foxScale{1};
};

} // namespace game
