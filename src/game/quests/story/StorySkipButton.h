// The hold-to-skip button of every scripted sequence: held for two seconds, its ring fills and the sequence's skip
// runs once. It knows nothing of the sequence, which hands it the action and decides when it shows.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// On an interface element that takes the taps. Nothing is tracked while it is hidden; a release before the two
/// seconds loses the progress. The hold counts game time, so it stands still while the game is paused.
class StorySkipButton final : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<StorySkipButton>& type);

    static constexpr float COMPLETE_TIME = 2.0f;
    static constexpr float kFadeSeconds = 0.25f;

    /// Its fill amount, 0 to 1, shows the hold.
    engine::Ref<engine::Image> fillImage;
    engine::Ref<ShowableComponent> skipButtonCanvasGroup;

    /// Stores the skip without showing the button.
    void Init(engine::Callback<> onComplete);
    /// Shows the button, keeping the stored skip.
    void Show();
    void Show(engine::Callback<> onComplete);
    void Hide();

    bool IsShow() const { return isShow; }
    bool IsDown() const { return isDown; }
    float Fill() const;

    void WhenPointerDown(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent& event) override;

private:
    void EveryFrame() override;

    bool isDown = false;
    bool isShow = false;
    float completeTime = COMPLETE_TIME;
    engine::Callback<> onComplete;
};

/// The scene-wide skip button for sequences that have none of their own; one per scene.
class MainSkipButton final : public engine::Component {
public:
    static void Describe(engine::Type<MainSkipButton>& type);

    engine::Ref<StorySkipButton> skipButton;

    /// Found in the loaded scenes on first use and kept; null when there is none.
    static MainSkipButton* Instance();
    StorySkipButton* SkipButton() const { return skipButton.Get(); }
    static void Reset();

private:
    void WhenCreated() override;
};

} // namespace game
