// The full-screen overlay of a cut-scene: the black curtain, the hold-to-skip button, and an invisible tap area
// that skips the current part after a second tap, with its hint.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;
class StorySkipButton;

/// On the interface. The tap area only takes taps while the game is taken over, so a cut-scene that leaves the
/// hero in control never covers the stick.
class CutScenePanel final : public engine::Component {
public:
    static void Describe(engine::Type<CutScenePanel>& type);

    static constexpr float kCurtainIn = 0.1f;
    static constexpr float kCurtainOut = 0.25f;
    static constexpr float kFade = 0.25f;

    engine::Ref<ShowableComponent> panelShowable;
    engine::Ref<ShowableComponent> curtainShowable;
    engine::Ref<ShowableComponent> skipButtonShowable;
    engine::Ref<ShowableComponent> skipDialogueTextShowable;
    engine::Ref<engine::Button> skipPartButton;
    engine::Ref<StorySkipButton> skipButton;

    /// Sets the hold's action without showing it, and puts the tap area's action in place of the last one.
    void Init(engine::Callback<> skipAction, engine::Callback<> skipPartAction);
    void Show();
    void Hide();
    void ShowCurtain();
    void HideCurtain();
    /// Curtain in, `delay` seconds, curtain out, then the whole panel hides.
    void ShowHideCurtain(float delay = 1.0f);
    void ShowSkipButton();
    void HideSkipButton();
    void ShowSkipDialogueText();
    void HideSkipDialogueText();
    /// Whether the tap area takes taps.
    void SetSkipPartActive(bool active);

    /// Listeners on the tap area that this panel put there: one at most.
    int SkipPartListeners() const { return skipPartAction ? 1 : 0; }

private:
    void OnSkipPart();

    engine::Callback<> skipAction;
    engine::Callback<> skipPartAction;
    bool listening = false;
};

} // namespace game
