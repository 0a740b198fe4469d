// The one-time lesson on the form button after the class's cut-scene: full energy, a pointing hand, and the hero held
// still until he takes the form.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class CanvasGroup;
class Object;
} // namespace engine

namespace game {

class PlayerBlockControl;
class PlayerClassEnergy;
class PlayGlowItemComponent;
class ShowableComponent;

/// On the HUD. Each world's set-up takes the new hero; its subscriptions are made exactly once.
class ClassFormTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<ClassFormTutorial>& type);

    static constexpr int CheckQuestId = 101;
    static constexpr int CutSceneId = 20;
    static constexpr float kTipFadeSeconds = 0.2f;
    static constexpr float kEnergyTipSeconds = 7.0f;
    static constexpr float kHandGrow = 1.1f;
    static constexpr float kHandShrink = 0.8f;
    static constexpr float kHandGrowSeconds = 0.25f;
    static constexpr float kHandShrinkSeconds = 0.15f;
    static constexpr float kHandPause = 1.0f;

    bool IsShowing() const { return showing; }
    /// Starts the lesson as the cut-scene's end does; for content and tests.
    void StartTutorial();

    engine::Ref<engine::Object> blockImage;
    engine::Ref<engine::Object> fadeImage;
    engine::Ref<engine::CanvasGroup> handImage;
    engine::Ref<PlayGlowItemComponent> glowImage;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::CanvasGroup> energyTip;
    engine::Ref<engine::CanvasGroup> useUltiTip;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetUp();
    void OnFinishCutScene(int id);
    void OnFormActivateStatus(bool on);
    void ShowTutorial();
    void HideTutorial();
    void StartHandLoop();
    void CleanUp();

    engine::Ref<PlayerClassEnergy> playerClassEnergy;
    engine::Ref<PlayerBlockControl> playerBlockControl;
    bool needTutorial = true;
    bool showing = false;
    bool listeningCutScenes = false;
    bool listeningForm = false;
};

} // namespace game
