// A ribbon left behind a moving object: spells, thrown axes, the train's sparks.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;

/// Records its object's world position after every frame and draws the last `time` seconds of it.
class TrailRenderer final : public Component {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Seconds a point of the trail lasts.
    float time = 0.4f;
    /// Metres across at the head and at the tail.
    float startWidth = 0.3f;
    float endWidth = 0;
    Color startColor{1, 0.9f, 0.6f, 1};
    Color endColor{1, 0.5f, 0.2f, 0};
    /// Metres the object must move before a new point is laid.
    float minVertexDistance = 0.1f;
    /// 0 lit like the world, 1 glows.
    float glow = 1;
    /// False stops laying points; the trail already laid fades out as usual.
    bool emitting = true;
    int sortingOrder = 0;

    struct Point {
        Vec3 position;
        double bornAt;
    };
    /// Oldest first.
    const std::vector<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

private:
    std::vector<Point> points_;
};

} // namespace engine
