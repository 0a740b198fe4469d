/*
 * Gives windows their shared fades, events and close button. Show and Hide start the fade first
 * and then raise the event, so listeners run as it begins, not when it ends. The close button goes
 * through WindowManager instead of calling Hide, which keeps the open stack right.
 */
#include "game/ui/windows/WindowBase.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

void WindowBase::Describe(engine::Type<WindowBase>& type) {
    type.Field("closeButton", &WindowBase::closeButton);
    type.Field("onShow", &WindowBase::onShow);
    type.Field("onHide", &WindowBase::onHide);
}

void WindowBase::Initialization(WindowType type) {
    // A repeated call, even with another type, leaves the first type in place.
    if (isInitialized) return;
    windowType = type;
    isInitialized = true;
}

ShowableComponent& WindowBase::Showable() {
    if (!showableComponent) {
        ShowableComponent* own = Get<ShowableComponent>();
        showableComponent = own ? *own : GetObject().Add<ShowableComponent>();
    }
    return *showableComponent;
}

void WindowBase::WhenCreated() {
    // Called for its side effect: the showable is found or added even if nothing opens the window.
    Showable();
    if (closeButton) closeButton->OnClick.Add({this, &WindowBase::OnCloseButtonClick});
}

void WindowBase::WhenDestroyed() {
    if (closeButton) closeButton->OnClick.Remove({this, &WindowBase::OnCloseButtonClick});
    Cleanup();
}

void WindowBase::OnCloseButtonClick() { WindowManager::CloseWindow(*this); }

void WindowBase::Show() {
    Showable().Show({this, &WindowBase::OnShowComplete}, kFadeSeconds);
    onShow.Raise();
}

void WindowBase::ShowImmediately() {
    Showable().ShowImmediately();
    onShow.Raise();
}

void WindowBase::Hide() {
    Showable().Hide({}, kFadeSeconds, 0);
    onHide.Raise();
}

void WindowBase::HideImmediately() {
    Showable().HideImmediately();
    onHide.Raise();
}

bool WindowBase::IsShow() { return Showable().IsShow(); }

} // namespace game
