// The root of the head-up display: fades the whole HUD and is where other code reaches its panels.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class ComboPanel;
class HealthPanel;
class PopupRewardPlayerRevive;
class QuestPanel;
class ResourcesPanel;
class ShowableComponent;
class TargetLocationPanel;
enum class WindowType : int;

/// One per interface, on the boot scene's lasting object; authored hidden, it shows itself the first time the
/// loading window closes. The static calls do nothing while there is no HUD.
class HUDComponent final : public engine::Component {
public:
    static void Describe(engine::Type<HUDComponent>& type);

    static constexpr float kFadeSeconds = 0.25f;

    /// The interface's HUD, found again once the one known is gone; null while there is none.
    static HUDComponent* Instance();
    /// Fades in over 0.25 s of real time.
    static void Show();
    /// Fades out over 0.25 s of real time, no delay.
    static void Hide();
    /// Turns the screen black over 0.25 s of real time, also while the HUD itself is hidden, and swallows taps until
    /// `HideFade`. `onBlack` runs once the screen is fully black (at once when it already is, or there is no HUD).
    static void ShowFade(engine::Callback<> onBlack = {});
    /// Lifts the black over 0.25 s of real time; nothing when it is not down.
    static void HideFade();
    /// True from `ShowFade` until `HideFade`.
    static bool IsFadeShown();

    bool IsShown();

    /// The panels other code reaches through the HUD; each is null when the content gave none.
    engine::Ref<engine::Object> mapButton;
    engine::Ref<ResourcesPanel> resourcesPanel;
    engine::Ref<engine::Object> levelPanel;
    engine::Ref<PopupRewardPlayerRevive> popupRewardPlayerRevive;
    engine::Ref<engine::Object> activeEventsPanel;
    engine::Ref<ComboPanel> comboPanel;
    engine::Ref<HealthPanel> healthPanel;
    engine::Ref<engine::Object> spellsPanel;
    engine::Ref<TargetLocationPanel> targetLocationPanel;

    /// The quest card lives in the world's own scene, so unless the content names one it is looked up on use.
    QuestPanel* GetQuestPanel();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnCloseWindow(WindowType type);
    ShowableComponent& Showable();
    ShowableComponent* FadeShowable();
    void AfterFadeHidden();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<QuestPanel> questPanel;
    engine::Ref<engine::Object> fadeImage;
    engine::Ref<ShowableComponent> fade;
    bool fadeShown = false;
};

} // namespace game
