#include "game/travel/train/CarriageDoor.h"

#include <algorithm>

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

void CarriageDoor::Open(engine::Collider& other) {
    if (other.IsTrigger()) return;
    const engine::Ref<engine::Collider> body(other);
    if (std::find(inside.begin(), inside.end(), body) == inside.end()) inside.push_back(body);
    SetOpen(true);
}

// One of two leaving does not shut the door on the other; what was destroyed in the doorway has left it.
void CarriageDoor::Close(engine::Collider& other) {
    if (other.IsTrigger()) return;
    std::erase(inside, engine::Ref<engine::Collider>(other));
    std::erase_if(inside, [](const engine::Ref<engine::Collider>& body) { return !body; });
    if (CanOpenDoor && inside.empty()) SetOpen(false);
}

void CarriageDoor::SetOpen(bool value) {
    open = value;
    if (animator) animator->SetBool("Open", value);
}

} // namespace game
