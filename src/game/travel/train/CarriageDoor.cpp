#include "game/travel/train/CarriageDoor.h"

#include "engine/physics/Collider.h"
#include "game/combat/targets/TriggerHolder.h"

namespace game {

ENGINE_REGISTER(CarriageDoor);

void CarriageDoor::Describe(engine::Type<CarriageDoor>& type) {
    type.Base<engine::Component>();
    type.Field("triggerHolder", &CarriageDoor::triggerHolder);
    type.Field("animator", &CarriageDoor::animator);
    type.Field("alwaysOpen", &CarriageDoor::alwaysOpen);
    type.Field("alwaysClosed", &CarriageDoor::alwaysClosed);
    type.Field("CanOpenDoor", &CarriageDoor::CanOpenDoor);
}

void CarriageDoor::WhenCreated() {
    if (!alwaysOpen && !alwaysClosed && triggerHolder) {
        triggerHolder->OnTriggerEnterAction.Add(engine::Callback<engine::Collider&>(this, &CarriageDoor::Open));
        triggerHolder->OnTriggerExitAction.Add(engine::Callback<engine::Collider&>(this, &CarriageDoor::Close));
    }
}

void CarriageDoor::WhenStarted() {
    // Not at creation: an animator that wakes after the door would return "Open" to its default. A fresh door is
    // shut whatever its flags; only then does a door fixed open swing open.
    SetOpen(false);
    if (alwaysOpen) SetOpen(true);
}

void CarriageDoor::Open(engine::Collider&) { SetOpen(true); }

void CarriageDoor::Close(engine::Collider&) {
    if (CanOpenDoor) SetOpen(false);
}

void CarriageDoor::SetOpen(bool value) {
    open = value;
    if (animator) animator->SetBool("Open", value);
}

} // namespace game
