/*
 * Scrolls by rewriting the content's anchoredPosition. Beginning a drag records where finger and
 * content started, and each drag event places the content afresh from those two points. EveryFrame
 * measures the speed while the finger holds on, and after release uses it to coast or to spring
 * back from an edge. Overshoot answers in canvas units but anchoredPosition is in the content
 * parent's units, so distances are divided by ParentScale before they are added.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(ScrollView);

namespace {

/// Below this speed (canvas units a second) inertia stops.
constexpr float kRestingSpeed = 1;
/// How strongly a pull past the edge resists: the content moves less the farther it already is.
constexpr float kRubberStiffness = 0.55f;
/// How quickly the measured drag speed follows the finger, per second.
constexpr float kVelocityFollow = 10;

// The distance shown past an edge for a given pull: it grows ever more slowly, stays below
// viewSize and keeps the pull's sign. A pull of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400,
// about 48.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * kRubberStiffness / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Required();
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("elasticity", &ScrollView::elasticity);
}

RectTransform* ScrollView::View() const { return viewport ? viewport.Get() : Get<RectTransform>(); }

Vec2 ScrollView::ParentScale() const {
    const Object* parent = content ? content->GetObject().Parent() : nullptr;
    const auto* rect = parent ? parent->Get<RectTransform>() : nullptr;
    const Vec2 scale = rect ? glm::abs(rect->Place().scale) : Vec2(1);
    // The floor keeps divisions by this scale finite when a parent is scaled down to zero.
    return glm::max(scale, Vec2(1e-6f));
}

// The result is the move that brings the content back, not the way it strayed: a left edge 50
// units right of the window's gives x = -50. Content that fits is held to the left and top edges,
// so it gets an offset even when wholly inside the window.
Vec2 ScrollView::Overshoot() const {
    const RectTransform* view = View();
    if (!content || !view) return Vec2(0);
    const UiRect inside = content->CanvasRect();
    const UiRect window = view->CanvasRect();
    Vec2 offset{0};
    if (horizontal) {
        if (inside.Size().x <= window.Size().x || inside.min.x > window.min.x)
            offset.x = window.min.x - inside.min.x;
        else if (inside.max.x < window.max.x)
            offset.x = window.max.x - inside.max.x;
    }
    if (vertical) {
        if (inside.Size().y <= window.Size().y || inside.max.y < window.max.y)
            offset.y = window.max.y - inside.max.y;
        else if (inside.min.y > window.min.y)
            offset.y = window.min.y - inside.min.y;
    }
    return offset;
}

// Every move goes through here, so an axis that is switched off keeps its position whatever the
// caller worked out; content must be set.
void ScrollView::MoveContent(Vec2 position) {
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

void ScrollView::WhenBeginDrag(const PointerEvent& event) {
    if (!content || dragging_) return;
    dragging_ = true;
    dragFinger_ = event.touchId;
    velocity_ = Vec2(0);
    dragStartContent_ = content->anchoredPosition;
    // From where the finger went down, so the content stays under it through the drag threshold too.
    dragStartPointer_ = event.pressPosition;
    previousPosition_ = content->anchoredPosition;
}

void ScrollView::WhenDrag(const PointerEvent& event) {
    if (!content || !dragging_ || event.touchId != dragFinger_) return;
    // Screen pixels become canvas units, then units of the content's parent: 90 pixels at a scale
    // factor of 3 under a parent scale of 0.5 move it by 60.
    const Vec2 moved = (event.position - dragStartPointer_) / std::max(event.scaleFactor, 1e-6f) / ParentScale();
    MoveContent(dragStartContent_ + moved);
    const Vec2 over = Overshoot() / ParentScale();
    if (over == Vec2(0)) return;
    const RectTransform* view = View();
    const Vec2 viewSize = view ? view->Size() : Vec2(0);
    // Adding the offset puts the content exactly at its edge; the elastic case then lets it out
    // again by the resisted distance. Since each event starts from the drag's origin, this
    // resistance does not build up from one event to the next.
    Vec2 position = content->anchoredPosition + over;
    if (elastic) {
        if (over.x != 0) position.x -= RubberDelta(over.x, viewSize.x);
        if (over.y != 0) position.y -= RubberDelta(over.y, viewSize.y);
    }
    MoveContent(position);
}

void ScrollView::WhenEndDrag(const PointerEvent& event) {
    // The velocity is left alone, as EveryFrame carries on from it after the release.
    if (event.touchId == dragFinger_) dragging_ = false;
}

void ScrollView::EveryFrame() {
    if (!content) return;
    const float dt = Time::UnscaledDelta();
    if (dt <= 0) return;
    if (dragging_) {
        const Vec2 now = (content->anchoredPosition - previousPosition_) / dt;
        // Smooths out uneven finger movement: at 60 frames a second each frame closes a sixth of
        // the gap to the measured speed, and a frame of 0.1 seconds or longer takes it over whole.
        velocity_ += (now - velocity_) * Clamp01(dt * kVelocityFollow);
        previousPosition_ = content->anchoredPosition;
        return;
    }
    const Vec2 over = Overshoot() / ParentScale();
    Vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0 && elastic) {
            float speed = velocity_[axis];
            // The spring starts from the speed the content already has, so a fling into an edge
            // runs on smoothly into the pull back.
            position[axis] = SmoothDamp(position[axis], position[axis] + over[axis], speed, elasticity, dt);
            velocity_[axis] = std::abs(speed) < kRestingSpeed ? 0 : speed;
            if (std::abs(over[axis]) < 0.01f) position[axis] += over[axis], velocity_[axis] = 0;
        } else if (over[axis] != 0) {
            position[axis] += over[axis];
            velocity_[axis] = 0;
        } else if (inertia) {
            // Raising the rate to the power of dt makes the slowing independent of the frame rate:
            // at 0.135 a speed of 1000 falls to 135 after one second, in however many steps.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0;
        }
    }
    MoveContent(position);
    previousPosition_ = content->anchoredPosition;
}

} // namespace engine
