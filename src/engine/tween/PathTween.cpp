/*
 * Moves a transform along a smooth curve at an even pace. When the tween begins, the current
 * position and the given points become the nodes of a Spline, which measures its own length. Each
 * Apply then turns progress into a distance along that length, places the transform there and, if
 * asked, turns it along the curve.
 */
#include "engine/tween/PathTween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Runner.h"

namespace engine::tween {
namespace {

// Samples per curve segment for measuring its length: enough that the speed looks even on screen.
constexpr int kSamplesPerSegment = 24;
// Lengths at or below this count as no movement, which keeps near-zero values out of divisions and
// facing directions.
constexpr float kStill = 1e-6f;

/// A Catmull-Rom curve through its nodes, measured so that a fraction of the way is a fraction of the length.
class Spline {
public:
    // Fills lengths_ with the running length at each sample, starting from 0. Four nodes make 3
    // segments, 72 samples and 73 entries. A single node gives just the 0, which At answers with
    // that node. The list must not be empty.
    void Build(std::vector<Vec3> nodes) {
        nodes_ = std::move(nodes);
        lengths_.assign(1, 0.0f);
        Vec3 previous = nodes_.front();
        const int samples = Segments() * kSamplesPerSegment;
        for (int i = 1; i <= samples; ++i) {
            const Vec3 point = AtParameter(static_cast<float>(i) / static_cast<float>(samples));
            lengths_.push_back(lengths_.back() + glm::length(point - previous));
            previous = point;
        }
    }

    /// The point at `fraction` 0..1 of the length.
    Vec3 At(float fraction) const {
        const float total = lengths_.back();
        if (!(total > kStill)) return nodes_.back();
        const float distance = Clamp01(fraction) * total;
        // The search starts at the second entry so that index - 1 exists, and the min below covers
        // a distance that rounds past the last. With lengths 0, 1, 3 and fraction 0.5, distance
        // 1.5 finds index 2, a quarter into its span, so the parameter is (1 + 0.25) / 2 = 0.625.
        const auto next = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
        const auto index = static_cast<std::size_t>(std::min(next, lengths_.end() - 1) - lengths_.begin());
        const float before = lengths_[index - 1], span = lengths_[index] - before;
        const float within = span > kStill ? (distance - before) / span : 0.0f;
        const float samples = static_cast<float>(lengths_.size() - 1);
        return AtParameter((static_cast<float>(index - 1) + within) / samples);
    }

    Vec3 First() const { return nodes_.front(); }
    Vec3 Last() const { return nodes_.back(); }

private:
    int Segments() const { return static_cast<int>(nodes_.size()) - 1; }

    // Clamping repeats the first and last node as the outer control points that the end segments
    // lack.
    Vec3 Node(int index) const { return nodes_.at(static_cast<std::size_t>(std::clamp(index, 0, Segments()))); }

    Vec3 AtParameter(float u) const {
        if (Segments() < 1) return nodes_.front();
        const float scaled = Clamp01(u) * static_cast<float>(Segments());
        // At u = 1 this picks the last segment with t = 1 rather than one past the end.
        const int segment = std::min(static_cast<int>(scaled), Segments() - 1);
        const float t = scaled - static_cast<float>(segment);
        return glm::catmullRom(Node(segment - 1), Node(segment), Node(segment + 1), Node(segment + 2), t);
    }

    std::vector<Vec3> nodes_;
    std::vector<float> lengths_;
};

class PathTween final : public Tween {
public:
    // Copies the points, so the caller's span need not outlive the call.
    PathTween(Transform& transform, std::span<const Vec3> points, float duration, PathOptions options)
        : Tween(duration, &transform), transform_(transform), points_(points.begin(), points.end()), options_(options) {
    }

protected:
    void Begin() override {
        // Read here rather than in the constructor, so the curve starts from wherever the
        // transform is by then.
        std::vector<Vec3> nodes{Current()};
        nodes.insert(nodes.end(), points_.begin(), points_.end());
        spline_.Build(std::move(nodes));
    }

    void Apply(float position) override {
        if (GetLoopType() != LoopType::Incremental) position = Clamp01(position);
        const float laps = std::max(0.0f, std::floor(position));
        const float fraction = position - laps;
        // A whole position is the end of a lap, not the start of the next. Incremental 2.25 is a
        // quarter along with 2 offsets added; 2.0 is the end of the curve with 1 offset added.
        const bool atEnd = position >= 1.0f && fraction == 0.0f;
        const float along = atEnd ? 1.0f : fraction;
        const Vec3 lap = (spline_.Last() - spline_.First()) * (atEnd ? laps - 1.0f : laps);
        const Vec3 point = spline_.At(along) + lap;
        Place(point);
        // The lap offset is taken off again because Face samples the curve without it.
        if (options_.lookAhead > 0) Face(along, point - lap);
    }

private:
    Vec3 Current() const { return options_.space == Space::World ? transform_.Position() : transform_.LocalPosition(); }

    void Place(Vec3 point) {
        options_.space == Space::World ? transform_.SetPosition(point) : transform_.SetLocalPosition(point);
    }

    // Near the end there is nothing ahead, so the direction is taken from behind instead.
    void Face(float along, Vec3 point) {
        // With lookAhead 0.1, at 0.95 the direction runs from the point at 0.85 to the current
        // one.
        const float ahead = along + options_.lookAhead;
        const Vec3 direction =
            ahead <= 1.0f ? spline_.At(ahead) - point : point - spline_.At(along - options_.lookAhead);
        if (glm::length(direction) < kStill) return;
        const Quat facing = LookRotation(direction, options_.up);
        options_.space == Space::World ? transform_.SetRotation(facing) : transform_.SetLocalRotation(facing);
    }

    Transform& transform_;
    std::vector<Vec3> points_;
    PathOptions options_;
    Spline spline_;
};

} // namespace

Tween& Path(Transform& transform, std::span<const Vec3> points, float duration, PathOptions options) {
    return Runner::Add(std::make_unique<PathTween>(transform, points, duration, options));
}

} // namespace engine::tween
