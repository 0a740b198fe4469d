/*
 * Gives derived behaviours a base to name in their descriptions.
 */
#include "game/units/afterbattle/AfterBattleBehaviourBase.h"

namespace game {

void AfterBattleBehaviourBase::Describe(engine::Type<AfterBattleBehaviourBase>& type) { (void)type; }

} // namespace game
