/*
 * Runs a portal that remembers one destination and sends the hero there once he has stood in its
 * zone until the bar is full. Activation binds the zone and bar, stores the destination and shows
 * the view. Entering the zone starts the bar, sound and effect, and leaving stops them. A full bar
 * hands the destination to the hero's PlayerTeleport, whose callback puts the portal out. The
 * active flag and the destination are set and cleared together.
 */
#include "game/travel/map/MagicTeleportAtBase.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/core/analytics/Analytics.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/effects/PlayerFx.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/goals/TrainManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(MagicTeleportAtBase);

namespace {

constexpr std::string_view kTeleportSound = "Teleport";
constexpr float kTeleportVolume = 0.5f;

// Looked up anew on each call, and null while there is no hero or he lacks the component, so
// callers have to test it.
PlayerFx* HeroFx() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().Get<PlayerFx>() : nullptr;
}

PlayerTeleport* HeroTeleport() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().Get<PlayerTeleport>() : nullptr;
}

} // namespace

void MagicTeleportAtBase::Describe(engine::Type<MagicTeleportAtBase>& type) {
    type.Base<engine::Component>();
    type.Field("BaseCheckPoint", &MagicTeleportAtBase::BaseCheckPoint);
    type.Field("actionProgressBar", &MagicTeleportAtBase::actionProgressBar);
    type.Field("activeZonePlayerTrigger", &MagicTeleportAtBase::activeZonePlayerTrigger);
    type.Field("view", &MagicTeleportAtBase::view);
    type.Field("OnActivateTeleport", &MagicTeleportAtBase::OnActivateTeleport);
    type.Field("OnDeactivateTeleport", &MagicTeleportAtBase::OnDeactivateTeleport);
    type.Action("DeactivateBaseTeleport", &MagicTeleportAtBase::DeactivateBaseTeleport);
}

void MagicTeleportAtBase::WhenCreated() {
    // Hides the view directly: going through DeactivateBaseTeleport would raise
    // OnDeactivateTeleport for a portal that was never lit.
    if (engine::Object* shown = view.Get()) shown->SetActive(false);
    Bind();
    TrainManager::OnCompleteLevel.Add({this, &MagicTeleportAtBase::OnLevelComplete});
}

void MagicTeleportAtBase::WhenDestroyed() {
    TrainManager::OnCompleteLevel.Remove({this, &MagicTeleportAtBase::OnLevelComplete});
}

// The hero may be made after the portal, so the zone and the bar look him up again whenever the portal lights.
void MagicTeleportAtBase::Bind() {
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get())
        bar->Initialization({this, &MagicTeleportAtBase::OnBarComplete}, {}, 0);
    if (ActiveZonePlayerTrigger* zone = activeZonePlayerTrigger.Get())
        zone->Initialization({this, &MagicTeleportAtBase::OnZoneEnter}, {this, &MagicTeleportAtBase::OnZoneExit});
}

void MagicTeleportAtBase::ActivateBaseTeleport(engine::Vec3 position, int dungeonArea) {
    Bind();
    if (ActiveZonePlayerTrigger* zone = activeZonePlayerTrigger.Get()) zone->Activate();
    // Stored before the event below, so its listeners already read the new destination. Calling
    // this on a lit portal replaces the old destination and raises the event again.
    teleportPos = position;
    teleportDungeonArea = dungeonArea;
    if (engine::Object* shown = view.Get()) shown->SetActive(true);
    isActive = true;
    OnActivateTeleport.Raise();
}

void MagicTeleportAtBase::DeactivateBaseTeleport() {
    if (ActiveZonePlayerTrigger* zone = activeZonePlayerTrigger.Get()) zone->Deactivate();
    teleportPos = engine::Vec3(0);
    teleportDungeonArea = 0;
    if (engine::Object* shown = view.Get()) shown->SetActive(false);
    isActive = false;
    // Raised last: listeners find IsActive() false and the destination zeroed, so anything they
    // need from it must have been read earlier.
    OnDeactivateTeleport.Raise();
}

void MagicTeleportAtBase::OnZoneEnter() {
    SoundManager::StopSound(kTeleportSound);
    SoundManager::PlaySound(kTeleportSound, false, false, 1, true, kTeleportVolume);
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get()) bar->StartAction();
    if (PlayerFx* fx = HeroFx()) fx->Play(PlayerFxType::Teleport);
}

void MagicTeleportAtBase::OnZoneExit() {
    SoundManager::StopSound(kTeleportSound);
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get()) bar->StopAction();
    if (PlayerFx* fx = HeroFx()) fx->Stop(PlayerFxType::Teleport);
}

void MagicTeleportAtBase::OnBarComplete() {
    // The portal can go out while the bar is still filling, for example on level completion;
    // without this check the hero would be sent to the zeroed position.
    if (!isActive) return;
    // The portal stays lit until OnReturned runs, because the destination is cleared only there.
    if (PlayerTeleport* teleport = HeroTeleport())
        teleport->TeleportTo(teleportPos, teleportDungeonArea, {this, &MagicTeleportAtBase::OnReturned}, kReturnDelay);
}

void MagicTeleportAtBase::OnReturned() {
    DeactivateBaseTeleport();
    Analytics::Teleport("TeleportBackFromBase", "");
}

// The way back leads into the old station, which the train has just left behind.
void MagicTeleportAtBase::OnLevelComplete() {
    // The check keeps a dark portal from raising OnDeactivateTeleport at each completed level.
    if (isActive) DeactivateBaseTeleport();
}

} // namespace game
