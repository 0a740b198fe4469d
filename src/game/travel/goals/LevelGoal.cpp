/*
 * Holds a station's goal as described fields and publishes the live component through a static
 * reference, set on creation and cleared on destruction.
 */
#include "game/travel/goals/LevelGoal.h"

#include "game/base/tiles/TriggerWithSave.h"

namespace game {

ENGINE_REGISTER(LevelGoal);

void LevelGoal::Describe(engine::Type<LevelGoal>& type) {
    type.Field("levelGolType", &LevelGoal::levelGolType);
    type.Field("resourceId", &LevelGoal::resourceId);
    type.Field("resourceCount", &LevelGoal::resourceCount);
    type.Field("actionTrigger", &LevelGoal::actionTrigger);
    type.Field("levelGoalDescription", &LevelGoal::levelGoalDescription);
}

// Replaces any earlier goal unchecked, so the one created last is what Instance() returns.
void LevelGoal::WhenCreated() { instance = engine::Ref<LevelGoal>(this); }

// A newer station's goal that already took the place stays.
void LevelGoal::WhenDestroyed() {
    if (instance.Get() == this) instance = {};
}

} // namespace game
