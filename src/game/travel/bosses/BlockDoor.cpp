/*
 * Keeps a door's open flag and, when it changes, switches the obstacle, then raises the matching
 * scene event, and OnSetState last.
 */
#include "game/travel/bosses/BlockDoor.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_REGISTER(BlockDoor);

void BlockDoor::Describe(engine::Type<BlockDoor>& type) {
    type.Base<engine::Component>();
    type.Field("defaultIsOpen", &BlockDoor::defaultIsOpen);
    type.Field("obstacle", &BlockDoor::obstacle);
    type.Field("onOpen", &BlockDoor::onOpen);
    type.Field("onClosed", &BlockDoor::onClosed);
    type.Action("SetState", &BlockDoor::SetState);
}

void BlockDoor::WhenCreated() {
    isOpen = defaultIsOpen;
    // Applied without a change, so obstacle and look agree with the flag from the start;
    // OnSetState is not raised here.
    Apply();
}

void BlockDoor::SetState(bool open) {
    if (isOpen == open) return;
    isOpen = open;
    Apply();
    OnSetState.Raise(isOpen);
}

void BlockDoor::Apply() {
    if (engine::NavObstacle* carve = obstacle.Get()) carve->SetEnabled(!isOpen);
    if (isOpen)
        onOpen.Raise();
    else
        onClosed.Raise();
}

} // namespace game
