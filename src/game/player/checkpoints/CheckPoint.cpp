#include "game/player/checkpoints/CheckPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"

namespace game {

ENGINE_REGISTER(CheckPoint);

void CheckPoint::Describe(engine::Type<CheckPoint>& type) {
    type.Field("Id", &CheckPoint::Id);
    type.Field("Name", &CheckPoint::Name);
    type.Field("DungeonArea", &CheckPoint::DungeonArea);
    type.Field("baseTrigger", &CheckPoint::baseTrigger);
    type.Field("ArenaTrigger", &CheckPoint::ArenaTrigger);
    type.Field("DungeonTrigger", &CheckPoint::DungeonTrigger);
    type.Field("NotIncludeMap", &CheckPoint::NotIncludeMap);
}

// Trees and walls stand in volumes too; only the hero's body or zones are a visit.
// A station that comes with the train raises no world initialisation, so its check-points make themselves known.
void CheckPoint::WhenStarted() {
    if (PlayerCheckPoint* record = PlayerCheckPoint::Current()) record->Register(*this);
}

void CheckPoint::WhenTriggerEntered(engine::Collider& other) {
    if (other.GetObject().GetInParent<PlayerBackPack>()) OnEnter.Raise(*this);
}

} // namespace game
