#include "game/base/tiles/TileOpenAnimation.h"

namespace game {

ENGINE_REGISTER(TileOpenAnimation);

void TileOpenAnimation::Describe(engine::Type<TileOpenAnimation>& type) {
    type.Base<engine::Component>();
    type.Field("animator", &TileOpenAnimation::animator);
    type.Action("StartOpenAnimation", &TileOpenAnimation::StartOpenAnimation);
}

void TileOpenAnimation::StartOpenAnimation() {
    if (animator) animator->SetEnabled(true);
}

} // namespace game
