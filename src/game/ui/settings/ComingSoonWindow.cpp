/*
 * Shows a notice that closes on a tap of its back button and offers a survey. Initialization hooks
 * up the two optional buttons and WhenDestroyed unhooks them; closing goes through WindowManager,
 * and the survey tap hands the address to OpenWebPageOrTell.
 */
#include "game/ui/settings/ComingSoonWindow.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "game/ui/settings/WebPage.h"

namespace game {

ENGINE_REGISTER(ComingSoonWindow);

void ComingSoonWindow::Describe(engine::Type<ComingSoonWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &ComingSoonWindow::backTapCloseButton);
    type.Field("surveyButton", &ComingSoonWindow::surveyButton);
    type.Field("surveyAddress", &ComingSoonWindow::surveyAddress);
}

void ComingSoonWindow::Initialization(WindowType type) {
    // A second call must stop here, or the click handlers would be added again.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &ComingSoonWindow::OnBackTap});
    if (surveyButton) surveyButton->OnClick.Add({this, &ComingSoonWindow::OnSurveyClick});
}

// The window's own handlers are removed before the base class does its part, the reverse of the
// order in Initialization.
void ComingSoonWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &ComingSoonWindow::OnBackTap});
    if (surveyButton) surveyButton->OnClick.Remove({this, &ComingSoonWindow::OnSurveyClick});
    WindowBase::WhenDestroyed();
}

void ComingSoonWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void ComingSoonWindow::OnSurveyClick() { OpenWebPageOrTell(surveyAddress, surveyButton.Get()); }

} // namespace game
