// The description bubble of the windows and the HUD's buttons: a short text above the point it explains.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// `back` sits in the canvas by its bottom-left anchor, so a position is in canvas units from the bottom left.
/// A new tip replaces the one on screen and restarts its time. A tip shown while a window is open answers that
/// window and goes with it when it closes.
class WindowTip final : public engine::Component {
public:
    static void Describe(engine::Type<WindowTip>& type);

    static constexpr float kDefaultSeconds = 3;
    /// Canvas units between the point and the bubble.
    static constexpr float kAbove = 150;
    static constexpr float kWidth = 320;
    static constexpr float kLineHeight = 120;

    /// The interface's bubble, found by type on first use and again once gone; null when there is none.
    static WindowTip* Instance();

    void ShowTip(const std::string& text, engine::Vec2 position, float delay = kDefaultSeconds);
    /// The bubble's size for a text: wider up to a dozen characters, then taller by half a line each dozen.
    static engine::Vec2 SizeFor(const std::string& text);
    /// Where a tip of `size` centred near `centre` goes so that it lies whole on the screen, canvas units.
    engine::Vec2 KeptOnScreen(engine::Vec2 centre, engine::Vec2 size) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnWindowClosed(WindowType type);

    WindowType answers = WindowType::None;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::RectTransform> back;
    engine::Ref<ShowableComponent> showable;
};

} // namespace game
