/*
 * Turns the hero's entry into a zone, or a scripted call, into a line handed to
 * PersonageDialogueManager. The zone runs its checks first and returns at the first that fails,
 * before any state changes. The scripted call makes no checks and puts its line into a delayed
 * callback. Both pass along a uniqueId, which NewDialogueId can fill.
 */
#include "game/quests/dialogue/PersonageDialogueTrigger.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/UnixTime.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"

namespace game {

ENGINE_REGISTER(PersonageDialogueTrigger);
ENGINE_REGISTER(PersonageDialogueCall);

// The two numbers are joined as text with no separator: 17 drawn at 1700000000.2 seconds gives
// "171700000001".
std::string NewDialogueId() {
    const int random = engine::Random::Global().Range(0, 255);
    const auto seconds = static_cast<long long>(std::ceil(UnixTime::TimeSeconds()));
    return std::to_string(random) + std::to_string(seconds);
}

void PersonageDialogueTrigger::Describe(engine::Type<PersonageDialogueTrigger>& type) {
    type.Field("message", &PersonageDialogueTrigger::message);
    type.Field("ClearAllPreviousDialogues", &PersonageDialogueTrigger::ClearAllPreviousDialogues);
    type.Field("questCondition", &PersonageDialogueTrigger::questCondition);
    type.Field("dialogueCooldown", &PersonageDialogueTrigger::dialogueCooldown);
    type.Field("blockWhenInFight", &PersonageDialogueTrigger::blockWhenInFight);
    type.Field("uniqueId", &PersonageDialogueTrigger::uniqueId);
    type.Action("SetUniqueId", &PersonageDialogueTrigger::SetUniqueId);
    type.Action("SetEmptyUniqueId", &PersonageDialogueTrigger::SetEmptyUniqueId);
}

void PersonageDialogueTrigger::SetUniqueId() { uniqueId = NewDialogueId(); }

void PersonageDialogueTrigger::WhenTriggerEntered(engine::Collider& other) {
    engine::Object& visitor = other.GetObject();
    if (visitor.Name() != PLAYER_GAMEOBJECT_NAME || message.empty()) return;
    const double now = UnixTime::TimeSeconds();
    // The end of the rest is exclusive: a line said at 1000 sets 1005, so a visit at 1004.9 is
    // refused and one at exactly 1005 passes.
    if (cooldownTime != 0 && cooldownTime > now) return;
    if (questCondition && !questCondition->ConditionIsTrue()) return;
    // A visitor without a PlayerShooting component counts as not fighting.
    if (blockWhenInFight)
        if (const auto* shooting = visitor.Get<PlayerShooting>(); shooting && shooting->IsAttackTarget()) return;
    // Set before the line is handed over and whatever becomes of it, since nothing is read back
    // from ShowDialogue.
    cooldownTime = dialogueCooldown ? now + kCooldownSeconds : 0;
    PersonageDialogueManager::ShowDialogue(message, uniqueId,
                                           ClearAllPreviousDialogues ? DialogueQueueBehaviour::RemoveAllInQueue
                                                                     : DialogueQueueBehaviour::AfterAllInQueue);
}

void PersonageDialogueCall::Describe(engine::Type<PersonageDialogueCall>& type) {
    type.Field("message", &PersonageDialogueCall::message);
    type.Field("uniqueId", &PersonageDialogueCall::uniqueId);
    type.Field("delay", &PersonageDialogueCall::delay);
    type.Action("CallDialogue", &PersonageDialogueCall::CallDialogue);
    type.Action("SetUniqueId", &PersonageDialogueCall::SetUniqueId);
}

// The call belongs to no one: a call whose object goes before the delay ends (a station left, an event object
// switched away) still has its line said.
void PersonageDialogueCall::CallDialogue() {
    // The lambda holds copies of the text and id, so later edits to the fields don't reach a line
    // already waiting.
    DelayCallManager::DelayCall(
        engine::Unowned([line = message, id = uniqueId] { PersonageDialogueManager::ShowDialogue(line, id); }), delay);
}

void PersonageDialogueCall::SetUniqueId() { uniqueId = NewDialogueId(); }

} // namespace game
