// A tween between two values of one type, read and written through a pair of functions.
#pragma once

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"

namespace engine::tween {

/// The values a tween can blend.
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

/// Unclamped, so that back and elastic eases and incremental loops may pass the end.
template <Tweenable T>
T Blend(const T& a, const T& b, float position) {
    if constexpr (std::is_same_v<T, Color>)
        return {a.r + (b.r - a.r) * position, a.g + (b.g - a.g) * position, a.b + (b.b - a.b) * position,
                a.a + (b.a - a.a) * position};
    else
        return a + (b - a) * position;
}

/// Reads its start through `get` when its delay ends, unless it was given one.
template <Tweenable T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(const Tracked* target, Getter get, Setter set, T end, float duration, std::optional<T> from = {})
        : Tween(duration, target), get_(std::move(get)), set_(std::move(set)), start_(from.value_or(T{})), end_(end),
          fixedStart_(from.has_value()) {}

protected:
    void Begin() override {
        if (!fixedStart_) start_ = get_();
    }
    void Apply(float position) override { set_(Blend(start_, end_, position)); }

private:
    Getter get_;
    Setter set_;
    T start_;
    T end_;
    bool fixedStart_;
};

} // namespace engine::tween
