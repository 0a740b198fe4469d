// The first launch: the wizard lies by the broken portal while the story of the sorcerer and the fox plays, the
// portal collapses, he gets up and speaks, and the stick, the HUD and the quest come back. Once in a save.
#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/quests/conditions/WorldSetUp.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

class JoystickTutorial;
class StoryIntro;
class StorySkipButton;
enum class WindowType : int;

/// On the hero. Marked seen the moment it starts, so an intro cut short by leaving the game never plays again. It
/// waits for a world that holds its story scene; later launches only clear that scene away.
class IntroComponent final : public engine::Component {
public:
    static void Describe(engine::Type<IntroComponent>& type);

    static constexpr std::string_view SAVE_KEY = "IntroSave";
    static constexpr std::string_view kMusic = "Vellmoor_Layer_2";
    static constexpr float kMusicVolume = 0.3f;
    static constexpr int kFirstQuestId = 86;
    /// Seconds of the story part, during which the skip is offered.
    static constexpr float kStorySeconds = 22;
    static constexpr float kPortalPoseSeconds = 3;
    /// The developer tools' start state sets it to go straight to play.
    static inline bool IgnoreIntro = false;

    /// The portal's animator; the story scene's when not set.
    engine::Ref<engine::Animator> portalAnimator;
    /// The stick's hint; the stick's own is used when it has one.
    engine::TemplateRef joystickTutorialPrefab;
    /// The scene-wide skip button when not set.
    engine::Ref<StorySkipButton> skipButton;

    /// Stored "IntroSave".
    static bool IsSeen();
    void SkipIntro();

    bool IsRunning() const { return running; }
    bool CanSkip() const { return canSkip; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void StartIntro();
    void RemoveStory();
    engine::Routine IntroAnimation();
    engine::Routine LastActions();
    void HoldHud(bool hold);
    void OnCloseWindow(WindowType type);
    void SetHeroBar(bool on);
    engine::Animator* HeroAnimator() const;

    bool isTutorialComplete = false;
    bool canSkip = false;
    bool running = false;
    bool holdingHud = false;
    engine::Ref<StoryIntro> storyIntro;
    engine::Ref<JoystickTutorial> joystickTutorial;
    WorldSetUp setUp;
};

} // namespace game
