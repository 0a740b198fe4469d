#include "game/player/zones/ActiveZonePlayerTrigger.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/mining/PlayerMining.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

ENGINE_REGISTER(ActiveZonePlayerTrigger);

void ActiveZonePlayerTrigger::Describe(engine::Type<ActiveZonePlayerTrigger>& type) {
    type.Field("ignoreMove", &ActiveZonePlayerTrigger::ignoreMove);
    type.Field("ignoreAttack", &ActiveZonePlayerTrigger::ignoreAttack);
    type.Field("ignoreMining", &ActiveZonePlayerTrigger::ignoreMining);
    type.Action("Activate", &ActiveZonePlayerTrigger::Activate);
    type.Action("Deactivate", &ActiveZonePlayerTrigger::Deactivate);
}

void ActiveZonePlayerTrigger::WhenCreated() { HideView(); }

void ActiveZonePlayerTrigger::Initialization(engine::Callback<> enter, engine::Callback<> exit) {
    radius = GetTransform().LocalScale().x;
    currentCheckDelay = CHECK_DELAY;
    onEnter = enter;
    onExit = exit;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
        engine::Object& object = hero->GetObject();
        playerTransform = &object.GetTransform();
        playerController = object.Get<PlayerController>();
        playerMining = object.Get<PlayerMining>();
        playerShooting = object.Get<PlayerShooting>();
    }
}

void ActiveZonePlayerTrigger::Activate() {
    if (isActiveNow) return;
    isActiveNow = true;
    ShowView();
    if (!GetObject().ActiveInHierarchy()) return;
    SetListed(true);
    StartRoutine(Poll());
}

// Deactivating the object ends the routine; coming back on resumes polling of an active zone.
void ActiveZonePlayerTrigger::WhenEnabled() {
    if (!isActiveNow) return;
    SetListed(true);
    StopAllRoutines();
    StartRoutine(Poll());
}

void ActiveZonePlayerTrigger::Deactivate() {
    if (!isActiveNow) return;
    isActiveNow = false;
    StopAllRoutines();
    HideView();
    SetListed(false);
    SetTriggered(false);
}

// Switching the object off ends the poll, and with it the station's countdown: a hero counted inside must hear his
// exit now, or the poll that resumes later finds him still in and never raises the enter that starts it again.
void ActiveZonePlayerTrigger::WhenDisabled() {
    SetListed(false);
    SetTriggered(false);
}

void ActiveZonePlayerTrigger::WhenDestroyed() {
    SetListed(false);
    SetTriggered(false);
}

void ActiveZonePlayerTrigger::SetListed(bool on) {
    if (listed == on) return;
    listed = on;
    if (on)
        activeZones.push_back(this);
    else
        std::erase(activeZones, this);
}

// Only the marked rings count: the wide band along closed land, where the hero pays standing anywhere, is no
// place he stops at on purpose.
bool ActiveZonePlayerTrigger::AnyRingReaches(engine::Vec3 position) {
    for (const ActiveZonePlayerTrigger* zone : activeZones) {
        if (zone->radius > kLargestRing) continue;
        const engine::Vec3 offset = position - zone->GetTransform().Position();
        if (glm::dot(offset, offset) <= zone->radius) return true;
    }
    return false;
}

void ActiveZonePlayerTrigger::ShowView() {
    if (GetObject().ChildCount() > 0) GetObject().Children()[0]->SetActive(true);
}

void ActiveZonePlayerTrigger::HideView() {
    if (GetObject().ChildCount() > 0) GetObject().Children()[0]->SetActive(false);
}

bool ActiveZonePlayerTrigger::IsReady() const {
    if (!ignoreMove && playerController && playerController->IsMove()) return false;
    if (!ignoreAttack && playerShooting && playerShooting->IsAttackTarget()) return false;
    if (!ignoreMining && playerMining && playerMining->IsMiningNow()) return false;
    return true;
}

void ActiveZonePlayerTrigger::SetTriggered(bool triggered) {
    if (isNowTriggered == triggered) return;
    isNowTriggered = triggered;
    if (triggered)
        onEnter();
    else
        onExit();
}

engine::Routine ActiveZonePlayerTrigger::Poll() {
    for (;;) {
        co_await engine::Seconds(currentCheckDelay);
        if (!playerTransform) {
            // A hero made after the station: look again at each poll.
            if (PlayerBackPack::GetPlayerBackPack()) Initialization(onEnter, onExit);
        }
        if (playerTransform) {
            const engine::Vec3 offset = playerTransform->Position() - GetTransform().Position();
            const float squared = glm::dot(offset, offset);
            currentCheckDelay = squared > LONG_CHECK_DISTANCE ? LONG_CHECK_DELAY : CHECK_DELAY;
            // The zone's scale is compared with the squared distance: a zone of scale 4 reaches 2 metres.
            SetTriggered(squared <= radius && IsReady());
        }
    }
}

} // namespace game
