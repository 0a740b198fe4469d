// A notice that a feature is on its way, with a link to the players' survey.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
}

namespace game {

/// Opened and closed by type by whatever is not ready yet.
class ComingSoonWindow final : public WindowBase {
public:
    static void Describe(engine::Type<ComingSoonWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }

protected:
    void WhenDestroyed() override;

private:
    void OnBackTap();
    void OnSurveyClick();

    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Button> surveyButton;
    /// Empty until there is a survey; only http and https addresses are ever opened.
    std::string surveyAddress;
};

} // namespace game
