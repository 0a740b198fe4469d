/*
 * Ties a mechanic to the defence that drives it: Initialization stores the frame and subscribes to
 * the second tick, StopWork passes the request back to the frame, and WhenDestroyed drops the
 * subscription.
 */
#include "game/units/defence/DefensiveBuildingMechanicBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/defence/DefensiveBuildingMain.h"

namespace game {

void DefensiveBuildingMechanicBase::Describe(engine::Type<DefensiveBuildingMechanicBase>& type) {
    using M = DefensiveBuildingMechanicBase;
    type.Field("buildTime", &M::buildTime);
    type.Field("startWorkSound", &M::startWorkSound);
    type.Field("startWorkSoundVolume", &M::startWorkSoundVolume);
    type.Field("hideWhenIdle", &M::hideWhenIdle);
}

void DefensiveBuildingMechanicBase::Initialization(DefensiveBuildingMain& main) {
    buildingMain = &main;
    // A repeated call replaces the frame but does not subscribe again, as that would run
    // OnSecondTick twice per tick.
    if (!initialized) FrameUpdateEvent::OnSecondTick.Add({this, &DefensiveBuildingMechanicBase::SecondTick});
    initialized = true;
}

void DefensiveBuildingMechanicBase::StopWork() {
    if (buildingMain) buildingMain->OnStopWork();
}

int DefensiveBuildingMechanicBase::ID() {
    // The separate flag marks the id as read, so even an id of 0 is looked up only once.
    if (!idRead) {
        id = GetID(&GetObject());
        idRead = true;
    }
    return id;
}

void DefensiveBuildingMechanicBase::PlayStartWorkSound() {
    if (startWorkSound.empty()) return;
    SoundManager::PlaySound(startWorkSound, false, false, 1, false, startWorkSoundVolume, 0, 0,
                            GetTransform().Position());
}

void DefensiveBuildingMechanicBase::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &DefensiveBuildingMechanicBase::SecondTick});
}

} // namespace game
