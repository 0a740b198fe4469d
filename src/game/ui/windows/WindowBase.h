// The base of every full window: its type, its close button and its fades.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// Registered once at start-up by WindowManager under its type and kept for the run; it may be opened before the
/// engine has created it (the boot opens the loading window while the boot scene is still waking), so its
/// showable is found on first use. Fades run on real time.
class WindowBase : public engine::Component {
public:
    static void Describe(engine::Type<WindowBase>& type);

    static constexpr float kFadeSeconds = 0.25f;

    /// The window's own opening work; ends with Show (or ShowImmediately).
    virtual void OpenWindow() = 0;
    /// The window's own closing work; ends with Hide.
    virtual void CloseWindow() = 0;
    /// Stores the type once; overrides call this first, then do their one-time set-up.
    virtual void Initialization(WindowType type);
    /// Run when the component is destroyed.
    virtual void Cleanup() {}
    /// Re-reads translated texts; run on every window when the language changes.
    virtual void InitializationLocales() {}
    /// When the fade-in started by Show has finished.
    virtual void OnShowComplete() {}

    void Show();
    void ShowImmediately();
    void Hide();
    void HideImmediately();
    bool IsShow();

    WindowType GetWindowType() const { return windowType; }
    bool IsInitialized() const { return isInitialized; }
    /// The showable on the window's own object; one is added when the content gave none.
    ShowableComponent& Showable();

    /// Raised as the window starts to appear and as it starts to go, whether it fades or not; content hangs its
    /// reveals on them.
    engine::SceneEvent<> onShow;
    engine::SceneEvent<> onHide;

protected:
    virtual void InitSubscribes() {}
    virtual void InitUnSubscribes() {}
    virtual void OpenWindowSubscribes() {}
    virtual void CloseWindowUnSubscribes() {}
    /// Closes this window through the manager, so the events and the HUD follow.
    virtual void OnCloseButtonClick();

    void WhenCreated() override;
    void WhenDestroyed() override;

    /// May be absent: such a window is closed by its own buttons or by code.
    engine::Ref<engine::Button> closeButton;

private:
    engine::Ref<ShowableComponent> showableComponent;
    WindowType windowType = WindowType::None;
    bool isInitialized = false;
};

} // namespace game
