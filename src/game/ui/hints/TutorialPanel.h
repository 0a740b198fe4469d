// The overlay a player taps to start a level.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Shows itself when it starts and again at every level preparation; while shown it takes every tap.
class TutorialPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialPanel>& type);

    static constexpr float kFadeSeconds = 0.15f;

    /// Found by type on first use and again once gone; null when no scene has one.
    static TutorialPanel* Instance();

    void Show();
    void Hide();
    /// The overlay's tap: hides it and starts the level.
    void HidePanel();
    bool IsShown() const { return shown; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnPrepareLevel(int level);
    void FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool shown = false;
};

} // namespace game
