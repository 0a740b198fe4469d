/*
 * Ties an object to the culling grid: creation registers it in a cell, and the zone then calls
 * Show and Hide, which act only on a real change that the subclass hooks allow.
 */
#include "game/core/world/OptimizationCellComponent.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/world/OptimizationCellManager.h"

namespace game {

ENGINE_REGISTER(OptimizationCellComponentBase);

void OptimizationCellComponentBase::Describe(engine::Type<OptimizationCellComponentBase>& type) {
    type.Field("onHide", &OptimizationCellComponentBase::onHide);
    type.Field("onShow", &OptimizationCellComponentBase::onShow);
    type.Field("onlyEvents", &OptimizationCellComponentBase::onlyEvents);
}

void OptimizationCellComponentBase::WhenCreated() {
    // Set before registering, because a hidden cell calls Hide from within AddObject.
    isShowNow = true;
    pos = OptimizationCellManager::AddObject(GetTransform().Position(), *this);
    registered = true;
}

void OptimizationCellComponentBase::WhenDestroyed() {
    if (registered) OptimizationCellManager::RemoveObject(pos, *this);
}

void OptimizationCellComponentBase::Show() {
    if (isShowNow || !CanShow()) return;
    isShowNow = true;
    if (!onlyEvents) GetObject().SetActive(true);
    onShow.Raise();
}

void OptimizationCellComponentBase::Hide() {
    if (!isShowNow || !CanHide()) return;
    // Changed before the object and the event, so a listener that calls Hide again returns at
    // once.
    isShowNow = false;
    if (!onlyEvents) GetObject().SetActive(false);
    onHide.Raise();
}

} // namespace game
