// The full-screen overlay of a cut-scene: the black curtain, the hold-to-skip button, and an invisible tap area
// that skips the current part after a second tap, with its hint.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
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

/// On the interface. While the game is taken over every new finger anywhere but on the hold button counts as a
/// tap on the part; the curtain lets fingers through, so a thumb put on the stick during a cut-scene steers the
/// moment the game is given back. A cut-scene that leaves the hero in control counts no taps.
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
    /// Whether taps count.
    void SetSkipPartActive(bool active);
    bool IsSkipPartActive() const { return skipPartActive; }
    /// Taps count without the tap area, for a cut-scene that leaves the hero in control: only a quick touch that
    /// hardly moves is a tap, so the stick stays free to steer. Switched off with the tap area.
    void SetSkipPartTaps(bool active);
    bool IsSkipPartTaps() const { return skipPartTaps; }

    /// Listeners on the tap area that this panel put there: one at most.
    int SkipPartListeners() const { return skipPartAction ? 1 : 0; }

private:
    void EveryFrame() override;
    void OnSkipPart();
    bool OnSkipButton(engine::Vec2 point) const;

    engine::Callback<> skipAction;
    engine::Callback<> skipPartAction;
    bool listening = false;
    bool skipPartActive = false;
    bool skipPartTaps = false;
    // The finger that may become a tap: where and when it went down, and whether it has gone too far for one.
    int tapFinger = -1;
    engine::Vec2 tapFrom{0};
    double tapSince = 0;
};

} // namespace game
