/*
 * Plays what a resource node shows when it is hit, worn down or regrown. OnHit measures how far
 * the miner is from the hero and, from that, jolts the view, spills pieces through ResourcePiece,
 * strikes sparks and books the floating count of ResourceView. RespawnAnimation returns to stage 0
 * and grows the view back. The jolt and the regrowth both rely on startScale, which is read when
 * the component is created or the view is replaced, so the view must stand at its authored size at
 * that moment.
 */
#include "game/base/pieces/ResourceViewAnimation.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/pieces/ResourceView.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {
namespace {

constexpr float kPunchSeconds = 0.15f;
// Matches the first piece, which leaves after 0.5 s and travels for PieceFlight's default 0.2 s,
// landing at 0.7 s.
constexpr float kCountDelay = 0.7f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleStrength = -0.1f;
constexpr float kRespawnTurnDegrees = 100;
constexpr engine::Vec3 kSpillLift{0, 2, 0};
constexpr engine::Vec3 kArrivalOffset{0, 1, 0};
constexpr const char* kSpillSound = "PickUpRes4";
constexpr float kSpillVolume = 0.7f;
constexpr float kSpillCooldown = 0.02f;

} // namespace

ENGINE_REGISTER(ResourceViewAnimation);

void ResourceViewAnimation::Describe(engine::Type<ResourceViewAnimation>& type) {
    type.Field("radius", &ResourceViewAnimation::radius);
    type.Field("punch", &ResourceViewAnimation::punch);
    type.Field("respawnRotate", &ResourceViewAnimation::respawnRotate);
    type.Field("offset", &ResourceViewAnimation::offset);
    type.Field("hitParticleYOffset", &ResourceViewAnimation::hitParticleYOffset);
    type.Field("stagesView", &ResourceViewAnimation::stagesView);
    type.Field("onHit", &ResourceViewAnimation::onHit);
}

void ResourceViewAnimation::WhenCreated() {
    // The first child serves as the view unless SetViewTransform picks another; without a view the
    // jolt and the growth are skipped.
    if (engine::Object* first = GetObject().Child(0)) viewTransform = first;
    if (engine::Transform* view = View()) startScale = view->LocalScale();
}

engine::Transform* ResourceViewAnimation::View() const {
    engine::Object* view = viewTransform.Get();
    return view ? &view->GetTransform() : nullptr;
}

void ResourceViewAnimation::SetViewTransform(engine::Object& view) {
    viewTransform = &view;
    startScale = view.GetTransform().LocalScale();
}

void ResourceViewAnimation::OnHit(int resourceCount, engine::Object* miner, int resourceId) {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero || !miner) return;
    // Measured from the hero to the miner, not to the node: at 10 units a hit only jolts, at 5 it
    // also spills, and at 15 or more nothing shows.
    const float distance = glm::distance(hero->GetTransform().Position(), miner->GetTransform().Position());
    if (distance >= kJoltDistance) return;
    if (engine::Transform* view = View()) {
        // A hit may come while the last punch still runs, so the scale is put back first and the
        // squashes do not add up.
        view->SetLocalScale(startScale);
        engine::tween::Punch(*view, engine::tween::Wobble::Scale, engine::Vec3(0, -punch, 0), kPunchSeconds);
    }
    if (distance >= kSpillDistance) return;
    // The count shows once the pieces have arrived; it must not depend on the node still being there.
    const engine::Vec3 where = miner->GetTransform().Position();
    DelayCallManager::DelayCall(
        engine::Unowned([resourceCount, where, resourceId] { ResourceView::Show(resourceCount, where, resourceId); }),
        kCountDelay);
    Spill(resourceCount, GetTransform().Position() + offset, *miner, resourceId);
    // Raised only for hits within kSpillDistance, so listeners do not hear of those farther off.
    onHit.Raise();
    Sparks();
}

void ResourceViewAnimation::Sparks() {
    PrefabComponent* spawned = PrefabsManager::Instantiate(kSparksTemplate);
    if (!spawned) return;
    engine::Object& sparks = spawned->GetObject();
    auto* particles = sparks.Get<engine::ParticleSystem>();
    if (!particles) {
        PrefabsManager::Destroy(spawned);
        return;
    }
    sparks.SetParent(nullptr);
    sparks.SetActive(true);
    sparks.GetTransform().SetPosition(GetTransform().Position() + engine::Vec3(0, hitParticleYOffset, 0));
    particles->Play();
}

void ResourceViewAnimation::Spill(int count, engine::Vec3 from, engine::Object& miner, int resourceId) {
    engine::Random& random = engine::Random::Global();
    // A hit worth 12 spills 5 pieces, while the floating count is still given the full 12; zero or
    // less spills none.
    const int pieces = std::min(maxResourceCount, count);
    const engine::Vec3 at = miner.GetTransform().Position();
    for (int i = 0; i < pieces; ++i) {
        PlayPieceSound(kSpillSound, kSpillVolume, kSpillCooldown, at);
        PieceFlight flight;
        flight.landSound = kSpillSound;
        flight.landVolume = kSpillVolume;
        flight.landCooldown = kSpillCooldown;
        flight.landAt = at;
        flight.popOffset = kSpillLift + random.InsideUnitSphere() * radius;
        // Piece 0 leaves after 0.5 s and piece 4 after 4 * 0.025 + 0.5 = 0.6 s, so they go out as
        // a stream.
        flight.waitSeconds = static_cast<float>(i) * kPieceSpacing + 0.5f;
        // Each piece owns its flight: the node may be gone (a station unloading) before the piece lands.
        ResourcePiece::Launch(resourceId, from, miner, kArrivalOffset, flight);
    }
}

void ResourceViewAnimation::RespawnAnimation() {
    // Done before the view is looked up, so the stage is reset even on a node without a view.
    SetStage(0);
    engine::Transform* view = View();
    if (!view) return;
    view->SetLocalScale(engine::Vec3(0));
    engine::tween::Scale(*view, startScale, kGrowSeconds).OnComplete({this, [this] {
                                                                          // Looked up again, since the view may have gone or
                                                                          // been replaced during the 0.5 s of growth.
                                                                          if (engine::Transform* grown = View())
                                                                              engine::tween::Shake(
                                                                                  *grown, engine::tween::Wobble::Scale,
                                                                                  engine::Vec3(kSettleStrength),
                                                                                  kSettleSeconds);
                                                                      }});
    if (respawnRotate) engine::tween::Rotate(*view, engine::Vec3(0, kRespawnTurnDegrees, 0), kGrowSeconds);
}

void ResourceViewAnimation::SetStage(int shown) {
    // Kept even without stagesView, so CurrentStage still answers with the last stage set. An
    // index that has no child hides them all.
    stage = shown;
    engine::Object* stages = stagesView.Get();
    if (!stages) return;
    for (std::size_t i = 0; i < stages->ChildCount(); ++i) stages->Child(i)->SetActive(static_cast<int>(i) == shown);
}

} // namespace game
