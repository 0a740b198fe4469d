/*
 * Shows a countdown that ShowTimer starts and a shared once-a-second event advances. The
 * subscription lasts only while the component is enabled, so the remaining time stands still while
 * it is disabled. Both paths end in Redraw, which sets the label and the container from leftTime
 * alone.
 */
#include "game/ui/feedback/CoolDown3DView.h"

#include "engine/reflect/Type.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(CoolDown3DView);

void CoolDown3DView::Describe(engine::Type<CoolDown3DView>& type) {
    type.Field("text", &CoolDown3DView::text);
    type.Field("container", &CoolDown3DView::container);
}

// Draws at once, so the new time shows without waiting for the next tick.
void CoolDown3DView::ShowTimer(float seconds) {
    leftTime = seconds;
    Redraw();
}

void CoolDown3DView::WhenEnabled() {
    // Enabled twice without a disable in between must still tick once a second.
    FrameUpdateEvent::OnSecondTick.Remove({this, &CoolDown3DView::Tick});
    FrameUpdateEvent::OnSecondTick.Add({this, &CoolDown3DView::Tick});
}

void CoolDown3DView::WhenDisabled() { FrameUpdateEvent::OnSecondTick.Remove({this, &CoolDown3DView::Tick}); }

void CoolDown3DView::WhenDestroyed() { FrameUpdateEvent::OnSecondTick.Remove({this, &CoolDown3DView::Tick}); }

// From 3 the ticks give 2, 1 and 0, and at 0 the container is hidden. Later ticks go on below
// zero, which keeps it hidden until ShowTimer sets a new time.
void CoolDown3DView::Tick() {
    leftTime -= 1;
    Redraw();
}

void CoolDown3DView::Redraw() {
    if (engine::Object* shown = container.Get()) shown->SetActive(leftTime > 0);
    if (engine::WorldText* label = text.Get()) label->text = TextFormater::SecondsFormaterSmart(leftTime, true);
}

} // namespace game
