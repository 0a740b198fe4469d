// A list or map larger than its window: dragged on either axis, carried on by inertia, pulled back at the edges.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

template <class T>
class Type;
class RectTransform;

/// Moves `content` inside `viewport` (its own rectangle when none is given); put a Mask on the viewport to cut
/// what lies outside. Content smaller than the viewport rests at its top left. Runs on real time, so lists still
/// scroll while the game is paused.
class ScrollView final : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Keeps moving after the finger lets go, slowing by `decelerationRate` of its speed each second.
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Lets the content be pulled past its edges and springs it back over about `elasticity` seconds; otherwise it
    /// stops hard at them.
    bool elastic = true;
    float elasticity = 0.1f;

    /// Canvas units per second the content is moving.
    Vec2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }
    /// How far the content lies outside where it may rest, canvas units; zero when at rest inside.
    Vec2 Overshoot() const;
    /// Stops any motion.
    void StopMovement() { velocity_ = Vec2(0); }

    void WhenBeginDrag(const PointerEvent& event) override;
    void WhenDrag(const PointerEvent& event) override;
    void WhenEndDrag(const PointerEvent& event) override;

protected:
    void EveryFrame() override;

private:
    RectTransform* View() const;
    /// Canvas units of the content's parent per canvas unit, to move it by canvas distances.
    Vec2 ParentScale() const;
    void MoveContent(Vec2 anchoredPosition);

    Vec2 velocity_{0};
    Vec2 dragStartContent_{0};
    Vec2 dragStartPointer_{0};
    Vec2 previousPosition_{0};
    bool dragging_ = false;
    /// The finger that drags it; a second finger on the same list is ignored until the first lets go.
    int dragFinger_ = 0;
};

} // namespace engine
