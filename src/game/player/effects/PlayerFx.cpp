/*
 * Plays the hero's effects by type. PlayerFx gathers the PlayerFxItem components below it once at
 * creation, and Play, Stop and IsContains look them up through Item. Each item listens to its
 * particle system and turns a stop into OnComplete, which is how a caller of Play hears that the
 * effect is over. A class level-up plays its effect without being asked.
 */
#include "game/player/effects/PlayerFx.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/progression/classes/PlayerClassesManager.h"

namespace game {

ENGINE_REGISTER(PlayerFxItem);
ENGINE_REGISTER(PlayerFx);

void PlayerFxItem::Describe(engine::Type<PlayerFxItem>& type) {
    type.Field("Type", &PlayerFxItem::Type);
    type.Field("Fx", &PlayerFxItem::Fx);
}

void PlayerFxItem::WhenCreated() {
    // An effect not set by content is taken from the item's own object.
    if (!Fx) Fx = GetObject().Get<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = Fx.Get()) system->OnStopped.Add({this, &PlayerFxItem::OnStopped});
}

void PlayerFxItem::WhenDestroyed() {
    if (engine::ParticleSystem* system = Fx.Get()) system->OnStopped.Remove({this, &PlayerFxItem::OnStopped});
}

// A completion is meant for one play: the listeners go once heard.
void PlayerFxItem::OnStopped(engine::ParticleSystem&) {
    OnComplete.Raise();
    OnComplete.Clear();
}

void PlayerFx::Describe(engine::Type<PlayerFx>& type) {
    type.Action("PlayFx", &PlayerFx::PlayFx);
    type.Action("Stop", &PlayerFx::Stop);
}

// The effect objects wait hidden until played, so inactive ones count too.
void PlayerFx::WhenCreated() {
    // When two items share a type, the first one found is kept and the later ones are ignored.
    for (PlayerFxItem* item : GetObject().GetAllInChildren<PlayerFxItem>(true))
        if (!playerFxItems.Find(item->Type)) playerFxItems.InsertOrAssign(item->Type, engine::Ref<PlayerFxItem>(item));
}

void PlayerFx::WhenStarted() { PlayerClassesManager::OnLevelUp.Add({this, &PlayerFx::OnClassLevelUp}); }

void PlayerFx::WhenDestroyed() { PlayerClassesManager::OnLevelUp.Remove({this, &PlayerFx::OnClassLevelUp}); }

void PlayerFx::OnClassLevelUp() { Play(PlayerFxType::LevelUp); }

// Null both for a type that was never found and for an item destroyed since, so callers need one
// check.
PlayerFxItem* PlayerFx::Item(PlayerFxType type) const {
    const engine::Ref<PlayerFxItem>* found = playerFxItems.Find(type);
    return found ? found->Get() : nullptr;
}

bool PlayerFx::IsContains(PlayerFxType type) const { return Item(type) != nullptr; }

void PlayerFx::Play(PlayerFxType type, engine::Callback<> onComplete) {
    PlayerFxItem* item = Item(type);
    if (!item) return;
    engine::ParticleSystem* system = item->Fx.Get();
    // The previous run is stopped before the new listener is added, so a stop reported during this
    // call does not complete the new run.
    if (system) system->Stop(true, true);
    item->GetObject().SetActive(true);
    if (system) system->Play();
    if (onComplete.IsCallable()) item->OnComplete.Add(onComplete);
}

void PlayerFx::PlayFx(PlayerFxType type) { Play(type); }

void PlayerFx::Stop(PlayerFxType type) {
    PlayerFxItem* item = Item(type);
    if (!item) return;
    if (engine::ParticleSystem* system = item->Fx.Get()) system->Stop();
    item->GetObject().SetActive(false);
}

} // namespace game
