/*
 * Brings the objects of one cell to a common shown or hidden state, at once or spread over frames.
 * Show and Hide set the wanted state, then either loop directly or start a pass. The pass is a
 * frame listener that walks the list with a cursor and unsubscribes itself at the end.
 */
#include "game/core/world/OptimizationCellZone.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/world/OptimizationCellComponent.h"

namespace game {

// The frame list may still hold a callback to this zone, which must not outlive it.
OptimizationCellZone::~OptimizationCellZone() { StopSmoothAction(); }

std::string OptimizationCellZone::DebugName() const { return engine::Format("cell ({}, {})", position.x, position.y); }

void OptimizationCellZone::Show(bool smooth) {
    if (isShowNow) return;
    // Ends an opposite pass still running, so that the direct loop below leaves no listener
    // behind.
    StopSmoothAction();
    isShowNow = true;
    if (smooth) return StartSmoothAction();
    // Loops over a copy, since an onShow listener may add or remove objects here while the loop
    // runs.
    for (const auto& object : std::vector(objects))
        if (object) object->Show();
}

void OptimizationCellZone::Hide(bool smooth) {
    if (!isShowNow) return;
    isShowNow = false;
    StopSmoothAction();
    if (smooth) return StartSmoothAction();
    for (const auto& object : std::vector(objects))
        if (object) object->Hide();
}

void OptimizationCellZone::AddObject(OptimizationCellComponentBase& component) {
    if (std::find(objects.begin(), objects.end(), engine::Ref(&component)) != objects.end()) return;
    component.InList = true;
    objects.emplace_back(&component);
    if (isSmoothActionNow) return StartSmoothAction();
    Apply(component);
}

void OptimizationCellZone::RemoveObject(OptimizationCellComponentBase& component) {
    component.InList = false;
    std::erase(objects, engine::Ref(&component));
    // Erasing shifts later entries down: with the cursor at 3, removing entry 1 would make the
    // pass miss one, so it restarts.
    if (isSmoothActionNow) StartSmoothAction();
}

void OptimizationCellZone::Apply(OptimizationCellComponentBase& component) const {
    if (isShowNow)
        component.Show();
    else
        component.Hide();
}

void OptimizationCellZone::StartSmoothAction() {
    // Rewinds a running pass too; only the subscription below is skipped then, so the callback is
    // never added twice.
    next = 0;
    if (isSmoothActionNow) return;
    isSmoothActionNow = true;
    FrameUpdateEvent::OnUpdate.Add({this, &OptimizationCellZone::SmoothAction});
}

void OptimizationCellZone::StopSmoothAction() {
    if (!isSmoothActionNow) return;
    isSmoothActionNow = false;
    FrameUpdateEvent::OnUpdate.Remove({this, &OptimizationCellZone::SmoothAction});
}

void OptimizationCellZone::SmoothAction() {
    // Objects destroyed meanwhile are skipped, not counted as this frame's one.
    while (next < objects.size() && !objects[next]) ++next;
    if (next >= objects.size()) return StopSmoothAction();
    // The cursor moves on before Apply runs, so a listener that restarts the pass keeps its 0.
    Apply(*objects[next++]);
    if (next >= objects.size()) StopSmoothAction();
}

std::size_t OptimizationCellZone::HiddenCount() const {
    std::size_t hidden = 0;
    for (const engine::Ref<OptimizationCellComponentBase>& object : objects)
        if (object && !object->IsShowNow()) ++hidden;
    return hidden;
}

} // namespace game
