// What buttons, toggles and sliders share: whether they take taps, and how they look while pressed or disabled.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

template <class T>
class Type;
class Graphic;

/// Tints the Graphic on its own object: darker while pressed, greyed while it cannot be used.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    Color pressedTint = Color::FromHex(0xc8c8c8);
    Color disabledTint = Color::FromHex(0x8c8c8c, 0.8f);

    /// Its own flag and every canvas group above it allow use.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

protected:
    void AfterFrame() override;

private:
    // White until the graphic shows another colour, whenever it was added.
    Color baseColor_;
    Color applied_;
    bool pressed_ = false;
};

} // namespace engine
