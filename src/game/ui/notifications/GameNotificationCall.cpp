#include "game/ui/notifications/GameNotificationCall.h"

#include "engine/reflect/Type.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

ENGINE_REGISTER(GameNotificationCall);

void GameNotificationCall::Describe(engine::Type<GameNotificationCall>& type) {
    type.Field("message", &GameNotificationCall::message);
    type.Field("delay", &GameNotificationCall::delay);
    type.Field("duration", &GameNotificationCall::duration);
    type.Action("CallMessage", &GameNotificationCall::CallMessage);
}

void GameNotificationCall::Setup(std::string text, float delaySeconds, float durationSeconds) {
    message = std::move(text);
    delay = delaySeconds;
    duration = durationSeconds;
}

void GameNotificationCall::CallMessage() {
    const float seconds = duration <= 0 ? kDefaultDuration : duration;
    // Translated when it shows, so a language changed meanwhile is the one read.
    DelayCallManager::DelayCall(
        engine::Unowned([key = message, seconds] { GameNotifications::Show(LocalesManager::Locale(key), seconds); }),
        delay);
}

} // namespace game
