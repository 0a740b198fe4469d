/*
 * Holds an event's task: a base that keeps the finish and failure callbacks, and a version that
 * counts deaths. Prepare starts listening to the static death event, StartWork raises the scene
 * hook, and StopWork stops listening and zeroes the count for the next run. In between, each death
 * either reports failure or adds to the count shown on the HUD panel.
 */
#include "game/travel/events/ActiveEventKillThemAll.h"

#include <algorithm>

#include "game/combat/health/Health.h"
#include "game/travel/events/ActiveEventsPanel.h"
#include "game/ui/hud/HUDComponent.h"

#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(ActiveEventBase);
ENGINE_REGISTER(ActiveEventKillThemAll);

namespace {

ActiveEventsPanel* HudPanel() {
    HUDComponent* hud = HUDComponent::Instance();
    engine::Object* holder = hud ? hud->activeEventsPanel.Get() : nullptr;
    return holder ? holder->Get<ActiveEventsPanel>() : nullptr;
}

} // namespace

void ActiveEventBase::Describe(engine::Type<ActiveEventBase>&) {}

void ActiveEventBase::Init(engine::Callback<> onFinish, engine::Callback<> onFailed) {
    onFinishEventAction = onFinish;
    onFailedEventAction = onFailed;
}

void ActiveEventKillThemAll::Describe(engine::Type<ActiveEventKillThemAll>& type) {
    type.Base<ActiveEventBase>();
    type.Field("needKillCount", &ActiveEventKillThemAll::needKillCount);
    type.Field("onStartWork", &ActiveEventKillThemAll::onStartWork);
    type.Field("onStopWork", &ActiveEventKillThemAll::onStopWork);
}

// Deaths go on counting past the target until StopWork, so 12 of 10 gives 0 here and not -2.
int ActiveEventKillThemAll::LeftKills() const { return std::max(needKillCount - killCount, 0); }

void ActiveEventKillThemAll::Prepare() {
    // A second subscription would count each death twice.
    if (listening) return;
    listening = true;
    Health::OnSomeDeath.Add({this, &ActiveEventKillThemAll::OnSomeDeath});
}

void ActiveEventKillThemAll::StartWork() {
    // The count is not reset here, because deaths since Prepare belong to it; StopWork does the
    // reset.
    ShowKills();
    isWork = true;
    onStartWork.Raise();
}

void ActiveEventKillThemAll::StopWork() {
    isWork = false;
    killCount = 0;
    if (listening) Health::OnSomeDeath.Remove({this, &ActiveEventKillThemAll::OnSomeDeath});
    listening = false;
    onStopWork.Raise();
}

void ActiveEventKillThemAll::OnSomeDeath(Health& health, int) {
    if (health.IsPlayer()) {
        if (onFailedEventAction) onFailedEventAction();
        return;
    }
    ++killCount;
    // Shown before the callback: if that ends the event, StopWork sets killCount to 0 and the
    // panel would show the wrong number.
    ShowKills();
    if (killCount >= needKillCount && onFinishEventAction) onFinishEventAction();
}

void ActiveEventKillThemAll::ShowKills() {
    if (ActiveEventsPanel* panel = HudPanel()) panel->UpdateKills(killCount, needKillCount);
}

void ActiveEventKillThemAll::WhenDestroyed() {
    if (listening) Health::OnSomeDeath.Remove({this, &ActiveEventKillThemAll::OnSomeDeath});
    listening = false;
}

} // namespace game
