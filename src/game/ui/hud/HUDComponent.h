// The root of the head-up display: fades the whole HUD and is where other code reaches its panels.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class PopupRewardPlayerRevive;
class ShowableComponent;
enum class WindowType : int;

/// One per interface, on the boot scene's lasting object; authored hidden, it shows itself the first time the
/// loading window closes. The static calls do nothing while there is no HUD.
class HUDComponent final : public engine::Component {
public:
    static void Describe(engine::Type<HUDComponent>& type);

    /// The interface's HUD, found again once the one known is gone; null while there is none.
    static HUDComponent* Instance();
    /// Fades in over 0.25 s of real time.
    static void Show();
    /// Fades out over 0.25 s of real time, no delay.
    static void Hide();
    /// The full-screen dimmer; nothing when the content gave none.
    static void ShowFade();
    static void HideFade();

    bool IsShown();

    /// The hero's revive offer in this HUD; null when the content gave none.
    engine::Ref<PopupRewardPlayerRevive> popupRewardPlayerRevive;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnCloseWindow(WindowType type);
    ShowableComponent& Showable();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Object> fadeImage;
};

} // namespace game
