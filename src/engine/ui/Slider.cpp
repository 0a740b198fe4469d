/*
 * Turns a finger's place along the track into a value and shows it by moving the anchors of fill
 * and handle. Touches and code both end in SetValue, which limits the value, stores it, updates
 * the picture and then tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("vertical", &Slider::vertical);
    type.Field("value", &Slider::value_);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::OnValueChanged);
}

void Slider::WhenCreated() {
    // Brings a value loaded from content into range without raising the event.
    SetValue(value_, false);
    ShowValue();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs its low bound first, so a reversed range is put in order.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = static_cast<float>(RoundToInt(value));
    const bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged value, since the range may have changed and moved its place on
    // the track.
    ShowValue();
    // Raised last, so a listener that reads Value() gets the new one.
    if (changed && notify) OnValueChanged.Raise(value_);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    const int axis = vertical ? 1 : 0;
    if (fill) fill->anchorMax[axis] = t;
    if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

void Slider::FollowFinger(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    const auto* rect = Get<RectTransform>();
    if (!rect) return;
    const PixelRect track = rect->ScreenRect();
    const int axis = vertical ? 1 : 0;
    const float length = track.max[axis] - track.min[axis];
    // Also covers the empty rectangle ScreenRect gives without a canvas, and keeps the division
    // below from dividing by zero.
    if (length <= 0) return;
    // On a track from pixel 100 to 500 with a range of 0 to 10, a finger at 200 gives 2.5; past
    // either end the value stays at that end.
    SetValue(minValue + (maxValue - minValue) * Clamp01((screenPoint[axis] - track.min[axis]) / length));
}

void Slider::WhenPointerDown(const PointerEvent& event) {
    Selectable::WhenPointerDown(event);
    FollowFinger(event.position);
}

void Slider::WhenDrag(const PointerEvent& event) { FollowFinger(event.position); }

} // namespace engine
