#include "game/base/loot/DropObject.h"

#include "engine/base/Math.h"

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/base/stock/Stock.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(DropObject);

namespace {

// Pieces jump about this high when they fall out: a mass near 1 and an upward push of 5 to 6.
constexpr int kUpImpulseMin = 5;
constexpr int kUpImpulseTop = 7;

engine::Ref<engine::Transform>* hero = nullptr;

engine::Transform* Hero() { return hero ? hero->Get() : nullptr; }

} // namespace

void DropObject::Describe(engine::Type<DropObject>& type) { type.Base<engine::Component>(); }

void DropObject::SetHero(engine::Transform* transform) {
    if (!hero) hero = new engine::Ref<engine::Transform>();
    *hero = transform;
}

void DropObject::WhenCreated() {
    rb = GetObject().Get<engine::Rigidbody>();
    boxCollider = GetObject().Get<engine::BoxCollider>();
}

void DropObject::Spawned(int id, int pieceCount, std::optional<DropObjectData> data) {
    if (!rb) rb = GetObject().Get<engine::Rigidbody>();
    if (!boxCollider) boxCollider = GetObject().Get<engine::BoxCollider>();
    if (engine::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(true);
    // A pooled piece keeps the speed it was parked with.
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity({0, 0, 0});
    unitId = id;
    count = pieceCount;
    dropObjectData = std::move(data);
    taken = false;
    // Whoever listened to the piece's last life has had its take.
    OnTakeAction.Clear();
}

void DropObject::FallOut() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    engine::Random& random = engine::Random::Global();
    body->SetKinematic(false);
    body->AddImpulse({static_cast<float>(random.Range(-1, 1)),
                      static_cast<float>(random.Range(kUpImpulseMin, kUpImpulseTop)),
                      static_cast<float>(random.Range(-1, 1))});
}

void DropObject::PlayDropAnimation(float lifetime, bool autoTake) {
    FallOut();
    StopAllRoutines();
    StartRoutine(autoTake ? WaitAndTake() : LifetimeWait(lifetime));
}

void DropObject::PlayDropAnimationPack(int packCount) {
    GetTransform().Translate(engine::Random::Global().InsideUnitSphere() * kDropRadius);
    count = packCount;
    FallOut();
    StopAllRoutines();
    StartRoutine(WaitAndTake());
}

void DropObject::DropAndTakeClearAnimation() { Take(); }

engine::Routine DropObject::WaitAndTake() {
    const float wait = dropObjectData && dropObjectData->TakeDelay > 0 ? dropObjectData->TakeDelay : kDefaultTakeDelay;
    for (;;) {
        co_await engine::Seconds(wait);
        const engine::Transform* target = Hero();
        if (target && glm::distance(target->Position(), GetTransform().Position()) <= kTakeDistance) break;
    }
    Take();
}

engine::Routine DropObject::LifetimeWait(float lifetime) {
    co_await engine::Seconds(lifetime);
    CleanUp();
}

void DropObject::Take() {
    if (taken) return;
    taken = true;
    StopAllRoutines();
    // The hand-back may destroy this component, so everything the take still does is read first.
    const int id = unitId;
    const int granted = count;
    const bool grants = dropObjectData && dropObjectData->DropAddOnlyWhenTake;
    const auto listeners = OnTakeAction.Snapshot();
    CleanUp();
    for (const auto& listener : listeners) listener(id);
    if (grants) Stock::Add(id, granted, GameAnalResType::EnemyDeath);
}

void DropObject::CleanUp() {
    if (engine::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(false);
    PrefabsManager::Destroy(&GetObject());
}

} // namespace game
