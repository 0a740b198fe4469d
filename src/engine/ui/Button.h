// A tappable element: raises OnClick when a finger goes down and up on it without dragging away.
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Type;

/// Content wires `onClick`; code adds listeners to the same event. Each runs guarded: one that fails is reported
/// and the rest still hear the tap.
class Button final : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// Raised once a tap; content wires it as `onClick`.
    SceneEvent<> OnClick;

    /// Raises OnClick as a tap would, when interactable; for code and playtests.
    void Click();
    void WhenPointerClick(const PointerEvent& event) override;
};

/// On or off; a tap flips it. Shows `checkmark` while on.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    /// Shown while on and hidden while off; may be empty.
    Ref<Object> checkmark;
    /// Raised with the new state, only when it changes; content wires it as `onValueChanged`.
    SceneEvent<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    /// Sets the state; listeners hear it only when it changes and `notify` is set.
    void SetOn(bool on, bool notify = true);
    void WhenPointerClick(const PointerEvent& event) override;

protected:
    void WhenCreated() override;

private:
    bool isOn_ = false;
};

} // namespace engine
