// Tweens of any value the game can read and write, and of interface elements.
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

/// An element whose opacity can be changed, 0 to 1. Interface classes implement these to be tweened.
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// An element with a tint colour.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color Tint() const = 0;
    virtual void SetTint(Color color) = 0;
};

/// An element filled part way, 0 to 1: a bar, a radial timer.
class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

/// A rectangle placed from its anchors, with a size, in interface units.
class Anchored {
public:
    virtual ~Anchored() = default;
    virtual Vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
};

/// The element must also be tracked (a component); otherwise these throw std::logic_error.
Tween& Fade(Fadeable& element, float alpha, float duration);
Tween& Tint(Tintable& element, Color color, float duration);
Tween& Fill(Fillable& element, float amount, float duration);
Tween& MoveAnchored(Anchored& element, Vec2 position, float duration);
Tween& Size(Anchored& element, Vec2 size, float duration);

} // namespace engine::tween
