#include "game/ui/notifications/GameNotificationCall.h"

#include "engine/reflect/Type.h"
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
    DelayCallManager::DelayCall(engine::Unowned([text = message, seconds] { GameNotifications::Show(text, seconds); }),
                                delay);
}

} // namespace game
