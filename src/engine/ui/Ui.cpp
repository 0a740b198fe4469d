#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/reflect/Type.h"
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

struct State {
    std::vector<Ref<Canvas>> canvases;
};

State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
        Loop::AddSystem(Phase::Input, 10, &Pointers::Update);
        Loop::AddSystem(Phase::Late, 50, [] {
            Ui::UpdateLayout();
            Ui::Draw();
        });
    }
    return *state;
}

bool IsNested(const Canvas& canvas) {
    for (const Object* at = canvas.GetObject().Parent(); at; at = at->Parent())
        if (at->Get<Canvas>()) return true;
    return false;
}

void FitBottomUp(Object& object) {
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) FitBottomUp(*child);
    if (auto* fit = object.Get<FitToContent>(); fit && fit->Enabled()) fit->Fit();
}

void ArrangeTopDown(Object& object) {
    if (auto* safe = object.Get<SafeArea>(); safe && safe->Enabled()) safe->Apply();
    if (auto* layout = object.Get<LayoutGroup>(); layout && layout->Enabled()) layout->Arrange();
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) ArrangeTopDown(*child);
}

std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (!a) return b;
    PixelRect out{glm::max(a->min, b.min), glm::min(a->max, b.max)};
    out.max = glm::max(out.max, out.min);
    return out;
}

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
        if (group->ignoreParentGroups) {
            element.alpha = 1;
            element.interactable = element.blocksTouches = true;
        }
        element.alpha *= Clamp01(group->alpha);
        element.interactable = element.interactable && group->interactable;
        element.blocksTouches = element.blocksTouches && group->blocksTouches;
    }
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
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Ui::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    S().canvases.emplace_back(&canvas);
}

void Ui::RemoveCanvas(Canvas& canvas) {
    std::erase_if(S().canvases, [&](const Ref<Canvas>& held) { return held.SameAs(&canvas); });
}

void Ui::UpdateLayout() {
    for (Canvas* canvas : Canvases())
        for (int pass = 0; pass < kLayoutPasses; ++pass) {
            FitBottomUp(canvas->GetObject());
            ArrangeTopDown(canvas->GetObject());
        }
}

std::vector<UiElement> Ui::Collect() {
    std::vector<UiElement> out;
    for (Canvas* canvas : Canvases()) CollectFrom(canvas->GetObject(), UiElement{}, *canvas, out);
    return out;
}

Object* Ui::HitTest(Vec2 point) {
    const std::vector<UiElement> elements = Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const bool visible = it->screen.max.x > it->screen.min.x && it->screen.max.y > it->screen.min.y;
        if (!visible || !it->blocksTouches || !it->screen.Contains(point)) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        for (const auto& component : it->object->Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                graphic && graphic->Enabled() && graphic->raycastTarget)
                return it->object;
    }
    return nullptr;
}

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
    for (const UiElement& element : Collect()) {
        if (element.alpha <= 0 || element.screen.max.x <= element.screen.min.x ||
            element.screen.max.y <= element.screen.min.y)
            continue;
        // Every graphic of the element, in the order they were added: a panel's image, then its label.
        for (const auto& component : element.object->Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
                Guarded("drawing", graphic, [&] { graphic->Draw(element); });
    }
}

void Ui::BindWorldLabels() { WorldText::SetDrawer(&Text::DrawWorldLabel); }

} // namespace engine
