/*
 * Seats the hero's model on a mount and takes it off again, and lets scene objects grant mounts.
 * The mounts are gathered at creation from below one parent and indexed by type. Riding activates
 * a mount, hangs the model on its body, swaps the model's animator controller and changes the
 * speed; dismounting undoes each of these. Death, a new skin and a new model all dismount first,
 * so the model is back under its usual parent before anything replaces it. The granting component
 * passes unlocking and choosing on to the stable manager and hides an object once its mount is
 * owned.
 */
#include "game/player/mounts/PlayerMount.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/look/PlayerSkin.h"
#include "game/player/movement/PlayerController.h"

namespace game {
namespace {

PlayerMount* instance = nullptr;

} // namespace

ENGINE_REGISTER(Mount);
ENGINE_REGISTER(PlayerMount);
ENGINE_REGISTER(StableGrant);

void Mount::Describe(engine::Type<Mount>& type) {
    type.Field("MountType", &Mount::mountType);
    type.Field("body", &Mount::body).Required();
    type.Field("playerModelPosition", &Mount::playerModelPosition);
    type.Field("animator", &Mount::animator);
}

void Mount::SetPlayerModelParent(engine::Transform& model) const {
    if (!body) return;
    model.GetObject().SetParent(&body->GetObject(), false);
    // Set after the change of parent, since the local pose is measured from the new one.
    model.SetLocalPosition(playerModelPosition);
    model.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void PlayerMount::Describe(engine::Type<PlayerMount>& type) {
    type.Field("speedMulty", &PlayerMount::speedMulty);
    type.Field("mountsParent", &PlayerMount::mountsParent).Required();
    type.Field("playerView", &PlayerMount::playerView).Required();
    type.Field("playerModel", &PlayerMount::playerModel).Required();
    type.Field("mountPoof", &PlayerMount::mountPoof);
    type.Field("defaultController", &PlayerMount::defaultController);
    type.Field("mountController", &PlayerMount::mountController);
    type.Action("Mount", &PlayerMount::Mount);
    type.Action("DisMount", &PlayerMount::DisMount);
}

PlayerMount* PlayerMount::Instance() { return instance; }

MountType PlayerMount::GetCurrentMount() {
    // None both when no hero exists and when he is on foot.
    return instance && instance->ridden ? instance->ridden->mountType : MountType::None;
}

void PlayerMount::WhenCreated() {
    instance = this;
    health = Get<Health>();
    playerController = Get<PlayerController>();
    if (mountsParent)
        for (engine::Object* child : mountsParent->Children())
            if (game::Mount* mount = child->Get<game::Mount>(); mount && !mounts.Find(mount->mountType))
                mounts[mount->mountType] = mount;
    if (health) health->OnDeath.Add({this, &PlayerMount::OnDeath});
    PlayerSkin::OnChangePlayerSkin.Add({this, &PlayerMount::OnSkinChanged});
}

void PlayerMount::WhenDestroyed() {
    if (health) health->OnDeath.Remove({this, &PlayerMount::OnDeath});
    PlayerSkin::OnChangePlayerSkin.Remove({this, &PlayerMount::OnSkinChanged});
    // Cleared only if it still points here, so a newer hero created before this one goes keeps his
    // place.
    if (instance == this) instance = nullptr;
}

void PlayerMount::OnDeath(Health&) { DisMount(); }

// A look is drawn by its body renderer, which is the model that rides from now on.
void PlayerMount::OnSkinChanged(PlayerSkinType) {
    // Comes before the model changes, because dismounting moves whatever playerModel refers to;
    // the old model would otherwise stay on the mount.
    DisMount();
    const PlayerSkin* skin = PlayerSkin::Instance();
    const PlayerSkinItem* item = skin ? skin->GetCurrentPlayerSkin() : nullptr;
    // With no current skin or no container, the former model goes on being used.
    if (item && item->container) playerModel = &item->container->GetTransform();
}

// Looked up at each use, as the model can be replaced.
engine::Animator* PlayerMount::ModelAnimator() const {
    return playerModel ? playerModel->GetObject().Get<engine::Animator>() : nullptr;
}

void PlayerMount::Mount(MountType type) {
    // Refuses a second mount while riding, a dead hero, an empty stable and a missing model. The
    // test for an empty map also makes begin() below valid.
    if (isActiveNow || (health && health->IsDeath()) || mounts.Empty() || !playerModel) return;
    const engine::Ref<game::Mount>* found = mounts.Find(type);
    // A type that is not among the mounts falls back to the first entry of the map.
    game::Mount* mount = found && *found ? found->Get() : mounts.begin()->second.Get();
    if (!mount) return;
    ridden = mount;
    if (mountPoof) mountPoof->Play();
    mount->GetObject().SetActive(true);
    mount->SetPlayerModelParent(*playerModel);
    // An empty controller name leaves the animator as it is.
    if (engine::Animator* animator = ModelAnimator(); animator && !mountController.empty())
        animator->SetControllerByName(mountController);
    if (playerController) playerController->SetSpeedMulty(speedMulty);
    // Set before the event, so listeners already find the hero mounted.
    isActiveNow = true;
    OnMount.Raise();
}

void PlayerMount::DisMount() {
    // Lets death, skin and model changes call this freely: on foot it changes nothing, plays no
    // burst and raises no event.
    if (!isActiveNow) return;
    if (ridden) ridden->GetObject().SetActive(false);
    ridden = nullptr;
    if (mountPoof) mountPoof->Play();
    if (playerModel && playerView) {
        // Back under the view with a zero offset, which clears the seat position given by the
        // mount.
        playerModel->GetObject().SetParent(&playerView->GetObject(), false);
        playerModel->SetLocalPosition(engine::Vec3(0));
        playerModel->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    if (engine::Animator* animator = ModelAnimator(); animator && !defaultController.empty())
        animator->SetControllerByName(defaultController);
    if (playerController) playerController->ResetSpeedMulty();
    // As with mounting, the state is final before listeners hear of it.
    isActiveNow = false;
    OnDisMount.Raise();
}

void PlayerMount::ChangePlayerModel(engine::Transform& model, const std::string& controller) {
    // Dismounting still needs the old model and its old controller, so both are replaced only
    // afterwards.
    DisMount();
    playerModel = &model;
    defaultController = controller;
}

void PlayerMount::EveryFrame() {
    if (!isActiveNow || !ridden || !ridden->animator) return;
    // Not every mount's animator has this parameter; without a player controller the mount is
    // shown standing.
    if (ridden->animator->HasParameter("Move"))
        ridden->animator->SetBool("Move", playerController && playerController->IsMove());
}

void StableGrant::Describe(engine::Type<StableGrant>& type) {
    type.Field("hideWhenOwned", &StableGrant::hideWhenOwned);
    type.Field("mountType", &StableGrant::mountType);
    type.Action("UnlockMount", &StableGrant::UnlockMount);
    type.Action("SetCurrentMount", &StableGrant::SetCurrentMount);
    type.Action("Grant", &StableGrant::Grant);
}

void StableGrant::WhenStarted() {
    PlayerStableManager::OnSetMount.Add({this, &StableGrant::Refresh});
    // Refreshed once by hand, for a mount that was owned before this object started.
    Refresh();
}

void StableGrant::WhenDestroyed() { PlayerStableManager::OnSetMount.Remove({this, &StableGrant::Refresh}); }

void StableGrant::UnlockMount(MountType type) {
    PlayerStableManager::UnlockMount(type);
    // Called directly, because the subscription covers the choosing of a mount and not its
    // unlocking.
    Refresh();
}

void StableGrant::SetCurrentMount(MountType type) { PlayerStableManager::SetCurrentMount(type); }

void StableGrant::Grant() {
    // Unlocked before it is chosen, so the manager already knows the mount as owned when it
    // becomes current.
    UnlockMount(mountType);
    SetCurrentMount(mountType);
}

void StableGrant::Refresh() {
    // Works one way: the object is hidden once the mount is owned, and nothing here shows it
    // again.
    if (hideWhenOwned && PlayerStableManager::IsAvailableMount(mountType)) hideWhenOwned->SetActive(false);
}

} // namespace game
