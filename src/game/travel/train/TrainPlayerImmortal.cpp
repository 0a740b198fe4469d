#include "game/travel/train/TrainPlayerImmortal.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

ENGINE_REGISTER(TrainPlayerImmortal);

void TrainPlayerImmortal::Describe(engine::Type<TrainPlayerImmortal>& type) {
    type.Field("playerCamera", &TrainPlayerImmortal::playerCamera);
    type.Field("enabledWithRoof", &TrainPlayerImmortal::enabledWithRoof);
    type.Field("disabledWithRoof", &TrainPlayerImmortal::disabledWithRoof);
    type.Field("cabinDistance", &TrainPlayerImmortal::cabinDistance);
}

void TrainPlayerImmortal::WhenStarted() {
    FindHero();
    if (!playerCamera) playerCamera = engine::Ref<PlayerCamera>(engine::FindAny<PlayerCamera>());
    if (triggersCount == 0) Leave(false);
}

void TrainPlayerImmortal::WhenDestroyed() {
    if (isTriggered) {
        // A train that goes while the hero is aboard gives him back his mortality, or he would keep it for good.
        if (Health* health = playerHealth.Get()) {
            health->SetImmortal(false);
            health->SetNonTarget(false);
        }
        IsInTrain = false;
        OnExitTrain.Raise();
    }
}

void TrainPlayerImmortal::FindHero() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    if (!backPack) return;
    hero = engine::Ref<engine::Object>(&backPack->GetObject());
    playerShooting = engine::Ref<PlayerShooting>(backPack->GetObject().Get<PlayerShooting>());
    playerHealth = engine::Ref<Health>(backPack->GetObject().Get<Health>());
}

// Only the hero's body counts: land, gates and zombies beside the track must not put anyone aboard, nor may the
// wide zones he mines and strikes with, which reach the deck from the platform.
bool TrainPlayerImmortal::IsHero(const engine::Collider& other) {
    return !other.IsTrigger() && other.GetObject().GetInParent<PlayerBackPack>(true) != nullptr;
}

void TrainPlayerImmortal::WhenTriggerEntered(engine::Collider& other) {
    if (!IsHero(other)) return;
    heroCollidersInside.emplace_back(&other);
    Enter();
}

void TrainPlayerImmortal::WhenTriggerExited(engine::Collider& other) {
    if (!IsHero(other)) return;
    const auto found = std::find(heroCollidersInside.begin(), heroCollidersInside.end(), engine::Ref(&other));
    if (found == heroCollidersInside.end()) return;
    heroCollidersInside.erase(found);
    Exit();
}

void TrainPlayerImmortal::Enter() {
    if (triggersCount++ != 0) return;
    isTriggered = true;
    IsInTrain = true;
    if (!hero) FindHero();
    // Aboard, nothing beside the track can hurt the wizard or pick him as a target.
    if (Health* health = playerHealth.Get()) {
        health->SetImmortal(true);
        health->SetNonTarget(true);
    }
    if (playerShooting) playerShooting->DisableShooting();
    SetRoof(true);
    if (playerCamera) playerCamera->SetCloseCameraNow(true);
    OnEnterTrain.Raise();
}

void TrainPlayerImmortal::Exit() {
    if (triggersCount == 0) return;
    if (--triggersCount != 0) return;
    Leave(true);
}

void TrainPlayerImmortal::Leave(bool restoreHero) {
    if (restoreHero) {
        isTriggered = false;
        if (Health* health = playerHealth.Get()) {
            health->SetImmortal(false);
            health->SetNonTarget(false);
        }
        if (playerShooting) playerShooting->EnableShooting();
    }
    SetRoof(false);
    if (playerCamera) playerCamera->SetCloseCameraNow(false);
    insideCarriage = false;
    IsInTrain = false;
    OnExitTrain.Raise();
}

void TrainPlayerImmortal::EveryFrame() {
    // A collider of the hero's switched off or gone while inside never reports leaving: without this the hero
    // would stay aboard, untouchable and holding fire, after he has stepped off.
    for (std::size_t i = heroCollidersInside.size(); i-- > 0;) {
        const engine::Collider* collider = heroCollidersInside[i].Get();
        if (collider && collider->IsActiveAndEnabled()) continue;
        heroCollidersInside.erase(heroCollidersInside.begin() + std::ptrdiff_t(i));
        Exit();
    }
    if (!isTriggered || !hero) return;
    insideCarriage = glm::distance(GetTransform().Position(), hero->GetTransform().Position()) < cabinDistance;
    if (playerCamera) playerCamera->SetCloseCameraNow(insideCarriage);
}

void TrainPlayerImmortal::SetRoof(bool inside) {
    for (auto& renderer : enabledWithRoof)
        if (renderer) renderer->SetEnabled(!inside);
    for (auto& renderer : disabledWithRoof)
        if (renderer) renderer->SetEnabled(inside);
}

} // namespace game
