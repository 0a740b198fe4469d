/*
 * Ends the after-battle phase in the call that starts it, halting any movement between the two
 * events.
 */
#include "game/units/afterbattle/AfterBattleBehaviourStop.h"

#include "engine/scene/Object.h"
#include "game/units/movement/MoveBase.h"

namespace game {

ENGINE_REGISTER(AfterBattleBehaviourStop);

void AfterBattleBehaviourStop::Describe(engine::Type<AfterBattleBehaviourStop>& type) {
    type.Base<AfterBattleBehaviourBase>();
}

void AfterBattleBehaviourStop::StartWork() {
    if (isWork) return;
    // Must be set before StopWork is called below, which otherwise returns without raising
    // OnEndWork.
    isWork = true;
    OnStartWork.Raise();
    if (MoveBase* move = Get<MoveBase>(); move && move->IsMoveNow()) move->Stop();
    StopWork();
}

void AfterBattleBehaviourStop::StopWork() {
    if (!isWork) return;
    isWork = false;
    OnEndWork.Raise();
}

} // namespace game
