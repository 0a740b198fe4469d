/*
 * Swings or shakes a transform's local position, rotation or scale around its resting pose.
 * WobbleTween records that pose when the tween begins and, on each Apply, writes the pose plus an
 * offset from OffsetAt. PunchTween computes the offset from a fading sine; ShakeTween reads it
 * from random points drawn once in Begin.
 */
#include "engine/tween/Shake.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Runner.h"

namespace engine::tween {
namespace {

// Bounds the points a long or very fast shake stores.
constexpr int kMostJolts = 200;

/// Reads the local pose at the start and lays an offset over it each frame.
class WobbleTween : public Tween {
public:
    WobbleTween(Transform& transform, Wobble what, float duration)
        : Tween(duration, &transform), transform_(transform), what_(what) {
        // Linear, because the offsets carry their own fade.
        Ease(Easing::Linear);
    }

protected:
    // Offsets are added to this stored pose, not to the current one, so they do not pile up. Other
    // changes to the wobbled property are overwritten while the tween plays.
    void Begin() override {
        position_ = transform_.LocalPosition();
        rotation_ = transform_.LocalRotation();
        scale_ = transform_.LocalScale();
    }
    void Apply(float position) override {
        if (GetLoopType() != LoopType::Incremental) position = Clamp01(position);
        // Incremental loops repeat the wobble on the same resting pose: position 2.25 gives t =
        // 0.25.
        const float t = position - std::floor(position);
        const Vec3 offset = position >= 1.0f && t == 0.0f ? Vec3(0) : OffsetAt(t);
        switch (what_) {
        case Wobble::Position:
            transform_.SetLocalPosition(position_ + offset);
            break;
        case Wobble::Rotation:
            // Multiplied on the right, so the offset, in degrees, turns about the transform's own
            // resting axes.
            transform_.SetLocalRotation(rotation_ * Euler(offset));
            break;
        case Wobble::Scale:
            transform_.SetLocalScale(scale_ + offset);
            break;
        }
    }
    /// The offset at `t` 0..1; zero at both ends.
    virtual Vec3 OffsetAt(float t) const = 0;

private:
    Transform& transform_;
    Wobble what_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
};

class PunchTween final : public WobbleTween {
public:
    PunchTween(Transform& transform, Wobble what, Vec3 punch, float duration, int vibrato, float elasticity)
        : WobbleTween(transform, what, duration), punch_(punch), vibrato_(std::max(1, vibrato)),
          elasticity_(Clamp01(elasticity)) {}

protected:
    Vec3 OffsetAt(float t) const override {
        float swing = std::sin(t * static_cast<float>(vibrato_) * 2.0f * kPi);
        // Elasticity scales only the backward swing: 0 never passes behind rest, 1 swings equally
        // both ways. With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 of the punch and t =
        // 0.75 gives -0.125.
        if (swing < 0) swing *= elasticity_;
        return punch_ * swing * (1.0f - t);
    }

private:
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

class ShakeTween final : public WobbleTween {
public:
    // Vibrato counts jolts per second: 10 over 0.5 s makes 5, and there is always at least one.
    ShakeTween(Transform& transform, Wobble what, Vec3 strength, float duration, int vibrato)
        : WobbleTween(transform, what, duration), strength_(strength),
          jolts_(std::clamp(RoundToInt(static_cast<float>(vibrato) * duration), 1, kMostJolts)) {}

protected:
    void Begin() override {
        WobbleTween::Begin();
        // Each jolt goes roughly against the one before, so it reads as shaking rather than drifting.
        points_.assign(1, Vec3(0));
        Vec3 previous{0};
        for (int i = 0; i < jolts_; ++i) {
            Vec3 direction = SafeNormalize(Random::Global().InsideUnitSphere());
            if (glm::dot(direction, previous) > 0) direction = -direction;
            previous = direction;
            // Five jolts fade as 1, 0.8, 0.6, 0.4, 0.2; the closing zero point then brings the
            // pose back to rest.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(jolts_);
            points_.push_back(direction * strength_ * fade);
        }
        points_.push_back(Vec3(0));
    }
    Vec3 OffsetAt(float t) const override {
        const float at = t * static_cast<float>(points_.size() - 1);
        // Capped so that index + 1 stays valid at t = 1. With 7 points, t = 0.25 gives 1.5,
        // halfway between points 1 and 2.
        const auto index = std::min(static_cast<std::size_t>(at), points_.size() - 2);
        return Blend(points_[index], points_[index + 1], at - static_cast<float>(index));
    }

private:
    static Vec3 Blend(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

    Vec3 strength_;
    int jolts_;
    std::vector<Vec3> points_;
};

} // namespace

// The runner owns the tween and frees it in an update after it is killed, so the returned
// reference must not be kept beyond that.
Tween& Punch(Transform& transform, Wobble what, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Runner::Add(std::make_unique<PunchTween>(transform, what, punch, duration, vibrato, elasticity));
}

Tween& Shake(Transform& transform, Wobble what, Vec3 strength, float duration, int vibrato) {
    return Runner::Add(std::make_unique<ShakeTween>(transform, what, strength, duration, vibrato));
}

Tween& Shake(Transform& transform, Wobble what, float strength, float duration, int vibrato) {
    return Shake(transform, what, Vec3(strength), duration, vibrato);
}

} // namespace engine::tween
