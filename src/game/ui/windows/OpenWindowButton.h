// A HUD button that opens one window, and may step aside while that window is open.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// The button is the one on its own object unless the content names another.
class OpenWindowButton final : public engine::Component {
public:
    static void Describe(engine::Type<OpenWindowButton>& type);

    bool IsCorrectWindowType(WindowType type) const { return type == windowType; }
    bool NeedHide() const { return needHideButton; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnButtonClick();
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);

    engine::Ref<ShowableComponent> showableComponent;
    WindowType windowType = WindowType::None;
    engine::Ref<engine::Button> button;
    bool needHideButton = false;
};

} // namespace game
