/*
 * Hands a banner's text to the game's notifications, then tells listeners through OnShow.
 */
#include "game/travel/train/TrainBanner.h"

#include "game/ui/notifications/GameNotifications.h"

namespace game {

void TrainBanner::Show(const std::string& text, float seconds) {
    GameNotifications::Show(text, seconds);
    OnShow.Raise(text, seconds);
}

} // namespace game
