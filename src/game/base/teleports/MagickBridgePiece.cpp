/*
 * Takes one stone from waiting to gone: the ring fills, the owner is told, the stone flies to the
 * place it is given and switches itself off. PickedUp does not move the stone; it only reports to
 * the owner, who answers with CollectWithAnimation or leaves it waiting. The collected flag shuts
 * out further pickups from the start of the flight.
 */
#include "game/base/teleports/MagickBridgePiece.h"

#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/ui/markers/TargetLocationManager.h"

namespace game {

ENGINE_REGISTER(MagickBridgePiece);

void MagickBridgePiece::Describe(engine::Type<MagickBridgePiece>& type) {
    type.Field("mesh", &MagickBridgePiece::mesh);
    type.Field("ghostMaterial", &MagickBridgePiece::ghostMaterial);
    type.Field("normalMaterial", &MagickBridgePiece::normalMaterial);
    type.Field("ghostTint", &MagickBridgePiece::ghostTint);
    type.Field("playerActionWithProgressBarController", &MagickBridgePiece::playerActionWithProgressBarController);
    type.Field("fx", &MagickBridgePiece::fx);
    type.Field("view", &MagickBridgePiece::view);
    type.Field("needTargetLocation", &MagickBridgePiece::needTargetLocation);
}

// Sibling index 3 gives "MagickBridge3". The stone must keep its place among its siblings while it
// waits, or its marker would be removed under a different id from the one it was made with.
std::string MagickBridgePiece::MarkerId() const { return kMarkerPrefix + std::to_string(GetObject().SiblingIndex()); }

void MagickBridgePiece::Initialization(engine::Callback<MagickBridgePiece&> handler, bool isCollected) {
    onTrigger = handler;
    SetView(true);
    // A stone restored as collected returns before the ring and the marker are set up.
    if (isCollected) {
        Collect();
        return;
    }
    if (playerActionWithProgressBarController)
        playerActionWithProgressBarController->Initialization({this, &MagickBridgePiece::PickedUp},
                                                              {this, &MagickBridgePiece::CanPickUp}, 0);
    if (needTargetLocation) TargetLocationManager::CreateItem(MarkerId(), TargetLocationType::Activity, &GetObject());
}

void MagickBridgePiece::SetView(bool normal) {
    if (!mesh) return;
    mesh->SetMaterial(normal ? normalMaterial : ghostMaterial);
    mesh->color = normal ? engine::Color(1, 1, 1, 1) : ghostTint;
}

void MagickBridgePiece::CanPickUp(bool& can) { can = can && !collected; }

void MagickBridgePiece::PickedUp() {
    if (!collected) onTrigger(*this);
}

void MagickBridgePiece::CollectWithAnimation(engine::Vec3 position, engine::Vec3 eulerAngles,
                                             engine::Callback<> onComplete) {
    // Set before anything moves, so neither CanPickUp nor PickedUp lets the stone be taken again
    // in flight.
    collected = true;
    onArrived = onComplete;
    if (playerActionWithProgressBarController) playerActionWithProgressBarController->GetObject().SetActive(false);
    if (view) engine::tween::Scale(view->GetTransform(), 0.0f, kShrinkSeconds);
    if (fx) {
        fx->GetObject().SetActive(true);
        fx->GetTransform().SetLocalScale(engine::Vec3(1));
        fx->Play();
    }
    engine::Transform& transform = GetTransform();
    const engine::Vec3 from = transform.Position();
    const float distance = glm::distance(from, position);
    // A stone already at its target has no direction; the test avoids dividing by zero.
    const engine::Vec3 direction = distance > 0.00001f ? (position - from) / distance : engine::Vec3(0);
    // First the midpoint raised by the arc height, then the target. From (0, 0, 0) to (10, 0, 0)
    // the points are (5, 5, 0) and (10, 0, 0), and the flight takes 5 seconds.
    const std::array<engine::Vec3, 2> path = {from + direction * distance * 0.5f + engine::Vec3(0, kArcHeight, 0),
                                              position};
    const float seconds = distance * kSecondsPerMetre;
    engine::tween::Path(transform, path, seconds);
    // Landed hangs on the turn because the turn ends last: 5.1 seconds against 5 for a ten-metre
    // flight. Hung on the path, it would switch the stone off with the turn unfinished.
    engine::tween::Rotate(transform, eulerAngles, seconds + kTurnExtraSeconds)
        .OnComplete({this, &MagickBridgePiece::Landed});
    if (needTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
}

void MagickBridgePiece::Landed() {
    if (fx) fx->Stop();
    // Copied and cleared before the call, so onArrived is already empty if the handler leads back
    // here.
    const engine::Callback<> arrived = onArrived;
    onArrived = {};
    arrived();
    Collect();
}

void MagickBridgePiece::Collect() {
    collected = true;
    StopAllRoutines();
    // Reached after a flight that has already removed the marker, and for a restored stone that
    // made none, so DestroyItem has to accept an id without a marker.
    if (needTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
    GetObject().SetActive(false);
}

} // namespace game
