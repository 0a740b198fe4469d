/*
 * Runs a ride from the offer to the landing. Entering the zone opens an ad offer whose reward is
 * StartFly, which checks what a ride needs, reads the path on first use and starts the Fly
 * routine. Fly hides the hero, moves the camera and the audio listener over and sets the mount
 * going; the end of the mount's path, not the end of the routine, then calls EndFly. Skip and
 * WhenDestroyed lead to the same EndFly, so what Fly changed is put back in one place. isFlyNow
 * guards both ends: it blocks a second start and turns a repeated end into nothing.
 */
#include "game/base/boosters/FlyObject.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/ui/guide/GPSManager.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(FlyObject);

void FlyObject::Describe(engine::Type<FlyObject>& type) {
    type.Field("id", &FlyObject::id);
    type.Field("title", &FlyObject::title);
    type.Field("description", &FlyObject::description);
    type.Field("sprite", &FlyObject::sprite);
    // Only the trigger, the mount and the path are marked as required; the other references may
    // stay empty, which is why the methods test each one before use.
    type.Field("trigger", &FlyObject::trigger).Required();
    type.Field("mountTransform", &FlyObject::mountTransform).Required();
    type.Field("pathParent", &FlyObject::pathParent).Required();
    type.Field("moveSpeed", &FlyObject::moveSpeed);
    type.Field("flyToMountTransform", &FlyObject::flyToMountTransform);
    type.Field("flyToMountParticle", &FlyObject::flyToMountParticle);
    type.Field("flyToMountWayPointTransform", &FlyObject::flyToMountWayPointTransform);
    type.Field("flyToMountTime", &FlyObject::flyToMountTime);
    type.Field("playerOnMountTransform", &FlyObject::playerOnMountTransform);
    type.Field("poofParticle", &FlyObject::poofParticle);
    type.Field("landingTransform", &FlyObject::landingTransform);
    type.Field("skipButton", &FlyObject::skipButton);
    type.Field("onStartFly", &FlyObject::onStartFly);
    type.Field("onEndFly", &FlyObject::onEndFly);
    type.Action("Skip", &FlyObject::Skip);
}

void FlyObject::WhenStarted() {
    // Hidden before the trigger is looked at, so the mount and the figure stay out of sight even
    // when there is no zone to offer a ride.
    if (mountTransform) mountTransform->GetObject().SetActive(false);
    if (playerOnMountTransform) playerOnMountTransform->SetActive(false);
    if (!trigger) return;
    trigger->Initialization({this, &FlyObject::OnZoneEnter}, {this, &FlyObject::OnZoneExit});
    trigger->Activate();
}

void FlyObject::OnZoneEnter() {
    auto* promo = RewardAdWorldPromoWindowController::Instance();
    if (!promo || isFlyNow) return;
    promo->UpdateContent(LocalesManager::Locale(title), LocalesManager::Locale(description), sprite, 0);
    promo->UpdateRewardButton({this, &FlyObject::StartFly}, AD_PLACEMENT, "", LocalesManager::Locale(kFreeText), true);
    promo->OpenWindowData(GetTransform().Position());
}

void FlyObject::OnZoneExit() {
    // Fly closes the offer itself at take-off, so leaving the zone during a ride must not close
    // whatever window is current by then.
    if (!isFlyNow) RewardAdWorldPromoWindowController::CloseCurrent();
}

// Collects world positions once, so moving a waypoint later does not change the path. pathBuilt is
// set before the search: a path found empty stays empty, and StartFly then refuses each ride.
void FlyObject::BuildPath() {
    if (pathBuilt || !pathParent) return;
    pathBuilt = true;
    // Depth first, so that a waypoint's own children follow it, as they read in the scene.
    std::vector<engine::Object*> open(pathParent->Children().rbegin(), pathParent->Children().rend());
    // The stack is filled in reverse so that the first child is popped first. With children A and
    // B, and A1 under A, it holds B, A; A is taken and A1 pushed, which gives the order A, A1, B.
    while (!open.empty()) {
        engine::Object* next = open.back();
        open.pop_back();
        // An inactive object drops out together with everything below it, because children are
        // pushed only after this test.
        if (!next->ActiveSelf()) continue;
        waypoints.push_back(next->GetTransform().Position());
        open.insert(open.end(), next->Children().rbegin(), next->Children().rend());
    }
    // Starts at the second point, so a path of one point keeps a distance of 0. Points at 0, 3 and
    // 7 metres on a line add up to 3 + 4 = 7.
    for (std::size_t i = 1; i < waypoints.size(); ++i) pathDistance += glm::distance(waypoints[i - 1], waypoints[i]);
}

void FlyObject::StartFly() {
    if (isFlyNow) return;
    BuildPath();
    Health* health = Health::PlayerHealth();
    // Everything is checked before anything is changed, so a refused ride leaves the hero, the HUD
    // and the camera as they were.
    if (waypoints.empty() || !mountTransform || !health) {
        engine::Log::Error("The ride {} has no path, mount or hero to fly", id);
        return;
    }
    hero = &health->GetObject();
    // Must be set before the routine runs, since EndFly and Skip do nothing while it is false.
    isFlyNow = true;
    StartRoutine(Fly());
}

// Take-off in three stages parted by two waits. With a hop of 1 second, boarding comes after 1 *
// 0.9 = 0.9 seconds and the figure shows 0.1 seconds later. The routine does not wait for the
// path; if the ride ends first, EndFly stops it and the remaining stages never run.
engine::Routine FlyObject::Fly() {
    Analytics::OnWatchRewardedAd(AD_PLACEMENT, id, id, "null");
    Analytics::CustomEvent("FlyActivity", {{"action", "fly"}, {"Id", id}});
    RewardAdWorldPromoWindowController::CloseCurrent();
    // A new ride can begin while the mount is still on the short flight out that EndFly gives it.
    // Without this, two tweens would move the same transform.
    engine::tween::Kill(*mountTransform);
    if (flyToMountTransform) engine::tween::Kill(*flyToMountTransform);

    HUDComponent::Hide();
    TargetLocationManager::HidePanel();
    GPSManager* arrow = GPSManager::Instance();
    // Remembered so that EndFly brings the arrow back only if it was showing at take-off.
    arrowWasShown = arrow && arrow->IsShowNow();
    if (arrowWasShown) arrow->Hide();

    engine::Transform& heroTransform = hero->GetTransform();
    const engine::Vec3 takeOff = heroTransform.Position();
    if (Health* health = hero->Get<Health>()) health->SetImmortal(true);
    if (auto* block = hero->GetInChildren<PlayerBlockControl>()) block->Block();
    // Hidden by scale rather than by deactivation, so the hero's object stays active through the
    // ride. EndFly sets the scale to 1.
    heroTransform.SetLocalScale(engine::Vec3(0));
    playerAudioListener = hero->GetInChildren<engine::AudioListener>(true);
    if (playerAudioListener) {
        // Sound is heard from the mount during the ride. EndFly uses the same stored reference to
        // hand the listener back to the hero.
        playerAudioListener->GetObject().SetParent(&mountTransform->GetObject(), false);
        playerAudioListener->GetTransform().SetLocalPosition(engine::Vec3(0));
    }

    PlaySound(kFlyAwaySound);
    mountTransform->GetObject().SetActive(true);
    if (playerOnMountTransform) playerOnMountTransform->SetActive(false);
    PlayPoof(takeOff);
    PlayerCamera* camera = engine::FindAny<PlayerCamera>();
    if (flyToMountTransform) {
        flyToMountTransform->GetObject().SetActive(true);
        flyToMountTransform->SetPosition(takeOff);
        if (flyToMountParticle) flyToMountParticle->Play();
        if (camera) camera->SetTarget(*flyToMountTransform);
        // A fixed point, worked out once: the hop does not chase the moving mount. Without its own
        // waypoint it ends 2 metres above the start of the path, so a first point at height 10
        // gives 12.
        const engine::Vec3 aboard =
            (flyToMountWayPointTransform ? flyToMountWayPointTransform->Position() : waypoints.front()) + kHopLift;
        engine::tween::Move(*flyToMountTransform, aboard, flyToMountTime).Ease(engine::Easing::Linear);
    }
    // The mount sets off together with the hop, not after it, so the ride's length is that of the
    // path alone.
    StartPath();
    onStartFly.Raise();
    co_await engine::Seconds(flyToMountTime * kBoardShare);

    PlaySound(kThrowSound);
    if (flyToMountParticle) flyToMountParticle->Stop();
    if (playerOnMountTransform) PlayPoof(playerOnMountTransform->GetTransform().Position() + kPuffLift);
    // The land under the mount must be there as it flies over it.
    if (mountTransform && OptimizationCellManager::IsWork())
        OptimizationCellManager::StartWork(mountTransform.Get(), false);
    // The camera followed the hopping object until now, if there is one. The mount is tested again
    // because time has passed since the ride began.
    if (camera && mountTransform) camera->SetTarget(*mountTransform);
    co_await engine::Seconds(kSettleSeconds);

    if (playerOnMountTransform) playerOnMountTransform->SetActive(true);
    // The ride can be cut short only once the hero is seen on the mount.
    ShowSkipButton();
}

// Puts the mount on the first waypoint and sends it through the rest at an even speed. Needs at
// least one waypoint, which StartFly has checked.
void FlyObject::StartPath() {
    engine::Transform& mount = *mountTransform;
    mount.SetPosition(waypoints.front());
    const std::vector<engine::Vec3> ahead(waypoints.begin() + 1, waypoints.end());
    // Also keeps a speed of 0 out of the division below.
    if (ahead.empty() || moveSpeed <= 0) {
        // Nowhere to go: the ride ends in the next frame, outside the routine that started it.
        engine::tween::Move(mount, waypoints.front(), 0).OnComplete({this, &FlyObject::EndFly});
        return;
    }
    engine::tween::PathOptions options;
    options.lookAhead = kLookAhead;
    // The duration comes from length and speed: 60 metres at 6 metres per second take 10 seconds.
    engine::tween::Path(mount, ahead, pathDistance / moveSpeed, options)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &FlyObject::EndFly});
}

void FlyObject::Skip() {
    // Tested before the report, so a call outside a ride is not counted as a skip.
    if (!isFlyNow) return;
    Analytics::CustomEvent("FlyActivity", {{"action", "skip"}, {"Id", id}});
    EndFly();
}

void FlyObject::EndFly() {
    if (!isFlyNow) return;
    // Comes first, so that no later stage of Fly can show the figure or the skip button after this
    // clean-up.
    StopAllRoutines();
    HideSkipButton();
    if (flyToMountParticle) flyToMountParticle->Stop();
    // The hero may be gone by now, for instance while a level is torn down; the HUD, the arrow and
    // the camera are still restored.
    if (engine::Object* rider = hero.Get()) {
        engine::Transform& heroTransform = rider->GetTransform();
        if (landingTransform) {
            if (auto* teleport = rider->GetInChildren<PlayerTeleport>())
                teleport->TeleportTo(landingTransform->Position(), PlayerTeleport::CurrentDungeon());
            else
                heroTransform.SetPosition(landingTransform->Position());
        }
        // The position is read after the move, so the puff appears where he lands.
        PlayPoof(heroTransform.Position());
        if (Health* health = rider->Get<Health>()) health->SetImmortal(false);
        heroTransform.SetLocalScale(engine::Vec3(1));
        if (auto* block = rider->GetInChildren<PlayerBlockControl>()) block->UnBlock();
        if (playerAudioListener) {
            playerAudioListener->GetObject().SetParent(rider, false);
            playerAudioListener->GetTransform().SetLocalPosition(engine::Vec3(0));
        }
    }
    HUDComponent::Show();
    TargetLocationManager::ShowPanel();
    if (engine::Object* rider = hero.Get(); rider && OptimizationCellManager::IsWork()) {
        // Fly may have pointed the cell manager at the mount. It goes back to the hero only after
        // he has been moved, so it works from the landing place.
        OptimizationCellManager::StartWork(&rider->GetTransform(), false);
        OptimizationCellManager::FastUpdatePosition(false);
    }
    if (GPSManager* arrow = GPSManager::Instance(); arrow && arrowWasShown) arrow->Show();
    if (PlayerCamera* camera = engine::FindAny<PlayerCamera>()) {
        camera->ResetTarget();
        camera->FastUpdatePosition();
    }
    // Cleared before the event, so listeners already see the ride as over.
    isFlyNow = false;
    onEndFly.Raise();
    if (playerOnMountTransform) playerOnMountTransform->SetActive(false);
    if (!mountTransform) return;
    // The path may still run after a skip; killing it also keeps its end from landing the hero twice.
    engine::Transform& mount = *mountTransform;
    engine::tween::Kill(mount);
    // At 6 metres per second the last 10 metres take about 1.7 seconds; a speed of 0 gives no time
    // instead of a division by zero.
    const float flyOnSeconds = moveSpeed > 0 ? kFlyOnDistance / moveSpeed : 0;
    engine::tween::Move(mount, mount.Position() + mount.Forward() * kFlyOnDistance, flyOnSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         // If another ride has begun meanwhile, the mount is in use and must stay
                         // visible.
                         if (mountTransform && !isFlyNow) mountTransform->GetObject().SetActive(false);
                     }});
}

// One particle system serves all puffs of a ride, so each call moves it and plays it again.
void FlyObject::PlayPoof(engine::Vec3 position) {
    engine::ParticleSystem* poof = poofParticle.Get();
    if (!poof) return;
    poof->GetObject().SetActive(true);
    poof->GetTransform().SetPosition(position);
    poof->Play();
}

void FlyObject::ShowSkipButton() {
    // The scene-wide button is stored in the field, so that HideSkipButton and later rides reach
    // the same one.
    if (!skipButton)
        if (MainSkipButton* main = MainSkipButton::Instance(); main && main->SkipButton())
            skipButton = *main->SkipButton();
    StorySkipButton* button = skipButton.Get();
    if (!button) return;
    button->Init({this, &FlyObject::Skip});
    button->Show();
}

void FlyObject::HideSkipButton() {
    // A ride that ends before boarding has not shown the button yet, hence the IsShow test.
    if (StorySkipButton* button = skipButton.Get(); button && button->IsShow()) button->Hide();
}

void FlyObject::PlaySound(const char* name) {
    if (SoundManager::GetAudioClip(name)) SoundManager::PlaySound(name);
}

void FlyObject::WhenDestroyed() {
    // A ride cut short by leaving the level must not leave the hero hidden and frozen.
    if (isFlyNow) EndFly();
}

} // namespace game
