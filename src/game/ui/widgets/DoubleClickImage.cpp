/*
 * Raises an action on clicks, either every time or when two follow closely, by comparing each
 * click with the time of the one before.
 */
#include "game/ui/widgets/DoubleClickImage.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Time.h"

namespace game {

ENGINE_REGISTER(DoubleClickImage);

void DoubleClickImage::Describe(engine::Type<DoubleClickImage>& type) {
    type.Field("action", &DoubleClickImage::action);
    type.Field("oneClick", &DoubleClickImage::oneClick);
    type.Field("doubleClickDelay", &DoubleClickImage::doubleClickDelay);
}

void DoubleClickImage::WhenPointerClick(const engine::PointerEvent& event) {
    (void)event;
    if (oneClick) {
        action.Raise();
        return;
    }
    const double now = engine::Time::Now();
    if (now - lastClickTime < doubleClickDelay) action.Raise();
    // Stored after a raise too, so of three quick taps the second and the third both raise.
    lastClickTime = now;
}

} // namespace game
