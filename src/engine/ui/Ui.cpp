/*
 * Keeps the list of canvases, lays them out late in the frame and turns their object trees into a
 * flat list of elements. Collect makes that list in drawing order, with placement, alpha, touch
 * flags and clip handed down from parent to child. Draw walks it forwards and HitTest backwards,
 * so the element drawn last is the first to be touched. UpdateLayout runs a LayoutPlan per canvas,
 * which PlanFor rebuilds only when the tree version changes. The first use of S creates the shared
 * state and hooks the pointers, the layout and the drawing into the engine.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/reflect/Type.h"
#include "engine/render/Draw2D.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// A parent that sets its children's widths changes the heights they fit to, which changes its own: the second
/// pass settles what the first pass started, so the first frame already shows the final layout.
constexpr int kLayoutPasses = 2;

/// What the layout pass does to one canvas, in order, found by walking its tree once: the fits deepest first, then
/// the safe areas and groups from the top down. Kept until the canvas's tree changes shape.
struct LayoutPlan {
    Ref<Canvas> canvas;
    // The root's TreeVersion when the lists were gathered. They hold plain pointers, so they may
    // be used only while this still matches.
    std::uint64_t version = 0;
    std::vector<FitToContent*> fits;
    // What one object contributes; either pointer may be null, but an object with neither is not
    // listed.
    struct Arrangement {
        SafeArea* safe = nullptr;
        LayoutGroup* layout = nullptr;
    };
    std::vector<Arrangement> arrangements;
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<LayoutPlan> plans;
};

State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
        Loop::AddSystem(Phase::Input, 10, &Pointers::Update);
        Loop::AddSystem(Phase::Late, 50, &Ui::UpdateLayout);
        Draw2D::SetInterfaceSource(&Ui::Draw);
    }
    return *state;
}

/// Every graphic says so through its quick slots, which is cheaper than asking the type system of each component.
Graphic* AsGraphic(Component& component) {
    // The bit alone justifies the cast, so a component that sets it must derive from Graphic.
    return component.QuickSlots() & QuickSlotBit(QuickSlot::Graphic) ? static_cast<Graphic*>(&component) : nullptr;
}

// A canvas on any ancestor counts, even a disabled one. Nested canvases are not walked by
// themselves; their objects are collected as part of the outermost canvas.
bool IsNested(const Canvas& canvas) {
    for (const Object* at = canvas.GetObject().Parent(); at; at = at->Parent())
        if (at->Get<Canvas>()) return true;
    return false;
}

// Children come before their parent, so a parent fits itself to sizes that are already settled.
void ListFits(Object& object, std::vector<FitToContent*>& out) {
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) ListFits(*child, out);
    if (auto* fit = object.Get<FitToContent>()) out.push_back(fit);
}

// Parents come before their children, since arranging a parent changes the rectangles its children
// work in.
void ListArrangements(Object& object, std::vector<LayoutPlan::Arrangement>& out) {
    auto* safe = object.Get<SafeArea>();
    auto* layout = object.Get<LayoutGroup>();
    if (safe || layout) out.push_back({safe, layout});
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) ListArrangements(*child, out);
}

// The returned reference points into the `plans` vector, so a later call that adds a plan can
// invalidate it.
LayoutPlan& PlanFor(Canvas& canvas) {
    State& s = S();
    Object& root = canvas.GetObject();
    auto plan = std::find_if(s.plans.begin(), s.plans.end(),
                             [&](const LayoutPlan& held) { return held.canvas.SameAs(&canvas); });
    if (plan == s.plans.end()) {
        // The version is deliberately off by one, so the check below fills the new plan at once.
        s.plans.push_back({Ref<Canvas>(&canvas), root.TreeVersion() + 1, {}, {}});
        plan = std::prev(s.plans.end());
    }
    if (plan->version != root.TreeVersion()) {
        plan->version = root.TreeVersion();
        plan->fits.clear();
        plan->arrangements.clear();
        ListFits(root, plan->fits);
        ListArrangements(root, plan->arrangements);
    }
    return *plan;
}

/// Enabled flags are read as the plan runs: switching a component on or off does not change the tree's shape.
void RunPlan(const LayoutPlan& plan) {
    for (FitToContent* fit : plan.fits)
        if (fit->Enabled()) fit->Fit();
    for (const LayoutPlan::Arrangement& step : plan.arrangements) {
        // The safe area goes first, so that a group on the same object arranges its children
        // inside the adjusted rectangle.
        if (step.safe && step.safe->Enabled()) step.safe->Apply();
        if (step.layout && step.layout->Enabled()) step.layout->Arrange();
    }
}

std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (!a) return b;
    PixelRect out{glm::max(a->min, b.min), glm::min(a->max, b.max)};
    // Rectangles that do not meet become empty instead of inverted: 0 to 10 with 20 to 30 gives a
    // minimum of 20 and a maximum of 10, which is raised to 20.
    out.max = glm::max(out.max, out.min);
    return out;
}

// Adds the object and its active descendants, parents first. An object without a RectTransform
// ends its branch, so nothing below it is collected.
void CollectFrom(Object& object, const UiElement& parent, Canvas& canvas, std::vector<UiElement>& out) {
    auto* rect = object.Get<RectTransform>();
    if (!rect) return;
    UiElement element = parent;
    element.object = &object;
    element.rect = rect;
    element.canvas = &canvas;
    element.placement = parent.rect ? rect->PlaceIn(parent.placement) : rect->Place();
    element.screen = canvas.ToScreen(element.placement.CanvasRect());
    if (auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        // What came from the parents is reset before the group's own values apply. Under a parent
        // at 0.5, a group at 0.8 gives 0.4, or 0.8 when it ignores its parents.
        if (group->ignoreParentGroups) {
            element.alpha = 1;
            element.interactable = element.blocksTouches = true;
        }
        element.alpha *= Clamp01(group->alpha);
        element.interactable = element.interactable && group->interactable;
        element.blocksTouches = element.blocksTouches && group->blocksTouches;
    }
    // Added before the mask is applied, so a mask clips its descendants but not its own object.
    // Nested masks narrow the clip further.
    out.push_back(element);
    if (auto* mask = object.Get<Mask>(); mask && mask->Enabled())
        element.clip = Intersect(element.clip, element.screen);
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) CollectFrom(*child, element, canvas, out);
}

} // namespace

std::vector<Canvas*> Ui::Canvases() {
    State& s = S();
    std::erase_if(s.canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& canvas : s.canvases)
        if (canvas->IsActiveAndEnabled() && !IsNested(*canvas)) out.push_back(canvas.Get());
    // The sort is stable, so canvases with equal `sortingOrder` keep the order in which they were
    // added.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Removing first prevents duplicates. Adding a canvas again moves it to the end, and so above
// others of equal order.
void Ui::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    S().canvases.emplace_back(&canvas);
}

void Ui::RemoveCanvas(Canvas& canvas) {
    std::erase_if(S().canvases, [&](const Ref<Canvas>& held) { return held.SameAs(&canvas); });
}

void Ui::UpdateLayout() {
    State& s = S();
    // Plans of canvases that are gone are dropped before any plan runs.
    std::erase_if(s.plans, [](const LayoutPlan& plan) { return !plan.canvas; });
    for (Canvas* canvas : Canvases()) {
        const LayoutPlan& plan = PlanFor(*canvas);
        for (int pass = 0; pass < kLayoutPasses; ++pass) {
            const std::uint64_t moves = LayoutMoves();
            RunPlan(plan);
            // When a pass moved nothing, the layout is settled and the second pass is skipped.
            if (LayoutMoves() == moves) break;
        }
    }
}

std::vector<UiElement> Ui::Collect() {
    std::vector<UiElement> out;
    for (Canvas* canvas : Canvases()) CollectFrom(canvas->GetObject(), UiElement{}, *canvas, out);
    return out;
}

// Returns the topmost object under the point that has an enabled graphic with `raycastTarget` set,
// or null. Neither alpha nor `interactable` is looked at, so a transparent or inactive button
// still catches the touch.
Object* Ui::HitTest(Vec2 point) {
    const std::vector<UiElement> elements = Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const bool visible = it->screen.max.x > it->screen.min.x && it->screen.max.y > it->screen.min.y;
        if (!visible || !it->blocksTouches || !it->screen.Contains(point)) continue;
        // The part of an element that a mask cuts away cannot be hit.
        if (it->clip && !it->clip->Contains(point)) continue;
        for (const auto& component : it->object->Components())
            if (Graphic* graphic = AsGraphic(*component); graphic && graphic->Enabled() && graphic->raycastTarget)
                return it->object;
    }
    return nullptr;
}

// Lists the texts in drawing order, each rectangle cut to its clip. Empty and fully transparent
// texts are left out, and so are those masked away entirely.
std::vector<Ui::VisibleText> Ui::VisibleTexts() {
    std::vector<VisibleText> out;
    for (const UiElement& element : Collect()) {
        auto* text = element.object->Get<Text>();
        if (!text || !text->Enabled() || text->text.empty() || element.alpha * text->color.a <= 0) continue;
        PixelRect rect = element.screen;
        if (element.clip) {
            rect = *Intersect(element.clip, rect);
            if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) continue;
        }
        out.push_back({text->PlainText(), rect, element.object});
    }
    return out;
}

void Ui::Draw() {
    const std::vector<UiElement> elements = Collect();
    // Canvases come in their drawing order, each one's elements together: the last world-space element ends them.
    std::size_t worldEnd = 0;
    // With five world elements followed by three on the screen, `worldEnd` is 5 and the mark below
    // follows index 4. Without world elements it stays 0, which `i + 1` never equals, so no mark
    // is made.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].canvas->space == CanvasSpace::World) worldEnd = i + 1;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const UiElement& element = elements[i];
        if (element.alpha > 0 && element.screen.max.x > element.screen.min.x &&
            element.screen.max.y > element.screen.min.y) {
            // Every graphic of the element, in the order they were added: a panel's image, then its label.
            for (const auto& component : element.object->Components())
                if (Graphic* graphic = AsGraphic(*component); graphic && graphic->Enabled())
                    Guarded("drawing", graphic, [&] { graphic->Draw(element); });
        }
        // Outside the visibility test, so the mark is made even when the last world element itself
        // is not drawn.
        if (i + 1 == worldEnd) Draw2D::MarkWorldCanvasesEnd();
    }
}

// Hands the renderer a plain function pointer, so world labels can use the interface's fonts and
// atlases.
void Ui::BindWorldLabels() { WorldText::SetDrawer(&Text::DrawWorldLabel); }

} // namespace engine
