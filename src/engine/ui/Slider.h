// A value dragged along a track: pressing the track jumps to that point, dragging follows the finger.
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Type;
class RectTransform;

/// Moves `fill` (its right anchor) and `handle` (both of its anchors) to show the value.
class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// The range; a maximum below the minimum is taken the other way round.
    float minValue = 0;
    float maxValue = 1;
    /// Rounds every value, half to even.
    bool wholeNumbers = false;
    /// Runs bottom to top instead of left to right.
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// Raised with the new value, only when it changes; content wires it as `onValueChanged`.
    SceneEvent<float> OnValueChanged;

    float Value() const { return value_; }
    /// Clamps (and rounds, for whole numbers); listeners hear it only when it changes and `notify` is set.
    void SetValue(float value, bool notify = true);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDrag(const PointerEvent& event) override;

protected:
    void WhenCreated() override;

private:
    void FollowFinger(Vec2 screenPoint);
    void ShowValue();

    float value_ = 0;
};

} // namespace engine
