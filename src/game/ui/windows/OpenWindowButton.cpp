/*
 * Links a button click to WindowManager::OpenWindow and follows the manager's open and close
 * events to hide and show its own showable. The click changes nothing here directly: hiding
 * happens when OnOpenWindow comes back with the same type, so it also works when other code opens
 * the window.
 */
#include "game/ui/windows/OpenWindowButton.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(OpenWindowButton);

void OpenWindowButton::Describe(engine::Type<OpenWindowButton>& type) {
    type.Field("showableComponent", &OpenWindowButton::showableComponent);
    type.Field("windowType", &OpenWindowButton::windowType);
    type.Field("button", &OpenWindowButton::button);
    type.Field("needHideButton", &OpenWindowButton::needHideButton);
    type.Action("Open", &OpenWindowButton::OnButtonClick);
}

void OpenWindowButton::WhenCreated() {
    // A button set in the content wins; with neither, only the window events are followed.
    if (!button)
        if (engine::Button* own = Get<engine::Button>()) button = *own;
    if (button) button->OnClick.Add({this, &OpenWindowButton::OnButtonClick});
    WindowManager::OnOpenWindow.Add({this, &OpenWindowButton::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &OpenWindowButton::OnCloseWindow});
}

void OpenWindowButton::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &OpenWindowButton::OnButtonClick});
    WindowManager::OnOpenWindow.Remove({this, &OpenWindowButton::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &OpenWindowButton::OnCloseWindow});
}

void OpenWindowButton::OnButtonClick() { WindowManager::OpenWindow(windowType); }

void OpenWindowButton::OnOpenWindow(WindowType type) {
    if (IsCorrectWindowType(type) && needHideButton && showableComponent) showableComponent->Hide(0.0f);
}

void OpenWindowButton::OnCloseWindow(WindowType type) {
    // The close event is also raised for a window that was not open, so Show can come without an
    // earlier Hide.
    if (IsCorrectWindowType(type) && needHideButton && showableComponent) showableComponent->Show();
}

} // namespace game
