// Tweens of any value the game can read and write: through a pair of functions, a field, or a callback.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/tween/ValueTween.h"

namespace engine::tween {

/// From the value `get` reads when the delay ends to `end`; `target` owns the pair and ends the tween with it.
template <Tweenable T>
Tween& To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
          std::type_identity_t<std::function<void(T)>> set, T end, float duration);

/// From `from` to `to`, handing each value to `onValue`; it ends with the callback's owner.
template <Tweenable T>
Tween& Value(T from, T to, float duration, Callback<T> onValue);

/// A public field of a tracked object, read when the delay ends: `tween::Field(image, &Image::fillAmount, 1.0f, 0.2f)`.
template <class Owner, class Base, Tweenable T>
    requires std::is_base_of_v<Base, Owner> && std::is_base_of_v<Tracked, Owner>
Tween& Field(Owner& owner, T Base::* field, std::type_identity_t<T> end, float duration) {
    Base& base = owner;
    return To<T>(
        owner, [&base, field] { return base.*field; }, [&base, field](T value) { base.*field = value; }, end, duration);
}

/// Only the alpha of a colour field, leaving its hue to whatever else changes it: fading a graphic.
template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner> && std::is_base_of_v<Tracked, Owner>
Tween& Alpha(Owner& owner, Color Base::* field, float alpha, float duration) {
    Base& base = owner;
    return To<float>(
        owner, [&base, field] { return (base.*field).a; }, [&base, field](float value) { (base.*field).a = value; },
        alpha, duration);
}

} // namespace engine::tween
