// The HUD's button to the class window, shown once the class system works and marked while an upgrade is affordable.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class CanvasGroup;
} // namespace engine

namespace game {

class PlayGlowItemComponent;
class ShowableComponent;
enum class WindowType;

class OpenPlayerClassButton final : public engine::Component {
public:
    static void Describe(engine::Type<OpenPlayerClassButton>& type);

    /// Opens the class window at the current class; wired to the button in content.
    void OpenClassWindow();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::CanvasGroup> newImage;
    engine::Ref<PlayGlowItemComponent> glow;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPlayerClassWork();
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void Mark(bool on);

    bool unlockMark = false;
};

} // namespace game
