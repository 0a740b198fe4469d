#include "engine/tween/Values.h"

#include "engine/tween/Runner.h"

namespace engine::tween {
namespace {

template <class Element>
const Tracked& TrackedElement(Element& element) {
    const Tracked* tracked = TrackedOf(&element);
    if (!tracked) throw std::logic_error("a tweened element must be a tracked object");
    return *tracked;
}

} // namespace

template <Tweenable T>
Tween& To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
          std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return Runner::Add(std::make_unique<ValueTween<T>>(&target, std::move(get), std::move(set), end, duration));
}

template <Tweenable T>
Tween& Value(T from, T to, float duration, Callback<T> onValue) {
    const Tracked* owner = Tracked::Find(onValue.Owner());
    auto set = [onValue = std::move(onValue)](T value) { onValue(value); };
    return Runner::Add(std::make_unique<ValueTween<T>>(owner, nullptr, std::move(set), to, duration, from));
}

#define ENGINE_TWEENABLE(T)                                                                                            \
    template Tween& To<T>(const Tracked&, std::type_identity_t<std::function<T()>>,                                    \
                          std::type_identity_t<std::function<void(T)>>, T, float);                                     \
    template Tween& Value<T>(T, T, float, Callback<T>);
ENGINE_TWEENABLE(float)
ENGINE_TWEENABLE(Vec2)
ENGINE_TWEENABLE(Vec3)
ENGINE_TWEENABLE(Vec4)
ENGINE_TWEENABLE(Color)
#undef ENGINE_TWEENABLE

Tween& Fade(Fadeable& element, float alpha, float duration) {
    return To<float>(
        TrackedElement(element), [&element] { return element.Alpha(); },
        [&element](float value) { element.SetAlpha(value); }, alpha, duration);
}

Tween& Tint(Tintable& element, Color color, float duration) {
    return To<Color>(
        TrackedElement(element), [&element] { return element.Tint(); },
        [&element](Color value) { element.SetTint(value); }, color, duration);
}

Tween& Fill(Fillable& element, float amount, float duration) {
    return To<float>(
        TrackedElement(element), [&element] { return element.FillAmount(); },
        [&element](float value) { element.SetFillAmount(value); }, amount, duration);
}

Tween& MoveAnchored(Anchored& element, Vec2 position, float duration) {
    return To<Vec2>(
        TrackedElement(element), [&element] { return element.AnchoredPosition(); },
        [&element](Vec2 value) { element.SetAnchoredPosition(value); }, position, duration);
}

Tween& Size(Anchored& element, Vec2 size, float duration) {
    return To<Vec2>(
        TrackedElement(element), [&element] { return element.Size(); },
        [&element](Vec2 value) { element.SetSize(value); }, size, duration);
}

} // namespace engine::tween
