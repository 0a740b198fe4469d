/*
 * Keeps a saved "has fired" flag apart from a "consequences ran" flag that lasts only as long as
 * the object. Initialize loads the first and, if it is set, calls OnTrigger to replay the
 * consequences in the rebuilt world.
 */
#include "game/base/tiles/TriggerWithSave.h"

#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(TriggerWithSave);

void TriggerWithSave::Describe(engine::Type<TriggerWithSave>& type) {
    type.Field("UnitId", &TriggerWithSave::unitId);
    type.Field("IsUniqueIdByWorld", &TriggerWithSave::isUniqueIdByWorld);
    type.Field("TileUnitType", &TriggerWithSave::tileUnitType);
    type.Field("analyticKeyName", &TriggerWithSave::analyticKeyName);
    type.Field("onTrigger", &TriggerWithSave::onTrigger);
    type.Field("onInitialization", &TriggerWithSave::onInitialization);
    type.Action("OnTrigger", &TriggerWithSave::OnTrigger);
}

void TriggerWithSave::Initialize() {
    isTriggeredSave =
        SaveLoadDataManager::LoadValue<bool>(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY)) || isTriggeredSave;
    // Removing first keeps a repeated Initialize from subscribing twice.
    ApplicationLoader::SaveEvent.Remove({this, &TriggerWithSave::Save});
    ApplicationLoader::SaveEvent.Add({this, &TriggerWithSave::Save});
    onInitialization.Raise();
    if (isTriggeredSave) OnTrigger();
}

void TriggerWithSave::OnTrigger() {
    // Tested before the flag is set; a replay arrives with the flag already true and so sends no
    // analytics.
    if (!isTriggeredSave && !analyticKeyName.empty()) Analytics::CustomEvent("TriggerWithSave", {{analyticKeyName, 1}});
    isTriggeredSave = true;
    if (isTriggeredActionCall) return;
    // Set before the events are raised, so a listener that calls OnTrigger again returns above
    // instead of looping.
    isTriggeredActionCall = true;
    OnTriggerAction.Raise();
    onTrigger.Raise();
    ProgressTrackerComplete();
}

void TriggerWithSave::Save() {
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY), isTriggeredSave);
}

void TriggerWithSave::WhenDestroyed() { ApplicationLoader::SaveEvent.Remove({this, &TriggerWithSave::Save}); }

} // namespace game
