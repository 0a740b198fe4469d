/*
 * Registers the two marker data types and binds their members to field names for the engine's
 * reflection.
 */
#include "game/ui/markers/TargetLocationDataManager.h"

namespace game {

ENGINE_REGISTER(TargetLocationData);
ENGINE_REGISTER(TargetLocationDataManager);

void TargetLocationData::Describe(engine::Type<TargetLocationData>& type) {
    type.Field("Icon", &TargetLocationData::Icon);
    type.Field("BorderColor", &TargetLocationData::BorderColor);
    type.Field("IconColor", &TargetLocationData::IconColor);
}

void TargetLocationDataManager::Describe(engine::Type<TargetLocationDataManager>& type) {
    type.Base<IEManagerData>();
    // The only field in either type marked required; a marker's icon, its colours and the map of
    // kinds are not.
    type.Field("PrefabComponent", &TargetLocationDataManager::PrefabComponent).Required();
    type.Field("Datas", &TargetLocationDataManager::Datas);
}

} // namespace game
