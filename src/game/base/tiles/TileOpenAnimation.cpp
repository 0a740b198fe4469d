#include "game/base/tiles/TileOpenAnimation.h"

namespace game {

ENGINE_REGISTER(TileOpenAnimation);

void TileOpenAnimation::Describe(engine::Type<TileOpenAnimation>& type) {
    type.Base<engine::Component>();
    type.Field("animator", &TileOpenAnimation::animator);
    type.Action("StartOpenAnimation", &TileOpenAnimation::StartOpenAnimation);
}

// A tile restored open may call before this wakes; its call stands.
void TileOpenAnimation::WhenCreated() {
    if (!started && animator) animator->SetEnabled(false);
}

void TileOpenAnimation::StartOpenAnimation() {
    started = true;
    if (animator) animator->SetEnabled(true);
}

} // namespace game
