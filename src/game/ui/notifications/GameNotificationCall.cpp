/*
 * Posts a delayed banner, either when CallMessage is invoked or when the quest it is bound to is
 * announced as new. It listens for quests only while enabled, and both routes end in Post, which
 * leaves the waiting to DelayCallManager.
 */
#include "game/ui/notifications/GameNotificationCall.h"

#include "engine/reflect/Type.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

ENGINE_REGISTER(GameNotificationCall);

void GameNotificationCall::Describe(engine::Type<GameNotificationCall>& type) {
    type.Field("message", &GameNotificationCall::message);
    type.Field("delay", &GameNotificationCall::delay);
    type.Field("duration", &GameNotificationCall::duration);
    type.Field("questId", &GameNotificationCall::questId);
    type.Action("CallMessage", &GameNotificationCall::CallMessage);
}

void GameNotificationCall::Setup(std::string text, float delaySeconds, float durationSeconds, int forQuest) {
    message = std::move(text);
    delay = delaySeconds;
    duration = durationSeconds;
    questId = forQuest;
    // Unhooking first keeps a repeated Setup from adding the handler twice, and drops it when the
    // new quest id is 0.
    WhenDisabled();
    if (Enabled()) WhenEnabled();
}

void GameNotificationCall::WhenEnabled() {
    if (questId != 0) QuestEvent::OnNewQuest.Add({this, &GameNotificationCall::OnNewQuest});
}

// Does not look at `questId`, since Setup has already overwritten the old value by the time it
// calls this.
void GameNotificationCall::WhenDisabled() { QuestEvent::OnNewQuest.Remove({this, &GameNotificationCall::OnNewQuest}); }

void GameNotificationCall::OnNewQuest(int id) {
    if (id == questId) Post();
}

void GameNotificationCall::CallMessage() {
    if (questId == 0 || QuestEvent::Current(questId)) Post();
}

// Message and seconds are fixed here, so a later Setup does not alter a banner already waiting.
void GameNotificationCall::Post() const {
    const float seconds = duration <= 0 ? kDefaultDuration : duration;
    // Translated when it shows, so a language changed meanwhile is the one read.
    DelayCallManager::DelayCall(
        engine::Unowned([key = message, seconds] { GameNotifications::Show(LocalesManager::Locale(key), seconds); }),
        delay);
}

} // namespace game
