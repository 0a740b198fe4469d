/*
 * Flies a tool from the hero to a resource node and mines there until the job is stopped.
 * StartMineResource sets the job up and starts the flight, Arrived switches the mining animation
 * on, and that clip's "Hit" events strike the node and put the yield into the stock.
 * StopMineResource ends the job, fades the tool out and gives it back to PrefabsManager. The node
 * and the owner are kept for the length of a job, and the hit, beam and stop code take them as the
 * sign that one is running.
 */
#include "game/player/tools/MagickTool.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/nodes/Resource.h"
#include "game/base/stock/Stock.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/tools/MagickTools.h"

namespace game {

ENGINE_REGISTER(MagickTool);

void MagickTool::Describe(engine::Type<MagickTool>& type) {
    type.Field("view", &MagickTool::view);
    type.Field("animator", &MagickTool::animator);
    type.Field("meshRenderer", &MagickTool::meshRenderer);
    type.Field("point", &MagickTool::point);
    type.Field("beam", &MagickTool::beam);
}

void MagickTool::WhenCreated() {
    // A template may name its animator; otherwise the first one found among the children serves.
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &MagickTool::OnClipEvent});
}

// A disabled tool must not go on hearing from its node.
void MagickTool::WhenDisabled() { Unsubscribe(); }

bool MagickTool::IsMining() const {
    return animator && animator->HasParameter("Mining") && animator->GetBool("Mining");
}

void MagickTool::StartMineResource(Resource& node, MagickTools& owner, int hitPower, float attackSpeed) {
    // A tool may be sent out again while still fading. That fade ends in Release, which would take
    // the tool away in the middle of the new job, so the old tweens go first.
    engine::tween::Kill(GetTransform());
    if (meshRenderer) engine::tween::Kill(*meshRenderer);
    const engine::Vec3 from = owner.GetTransform().Position();
    GetTransform().SetPosition(from);
    tools = &owner;
    power = hitPower;
    SetAttackSpeed(attackSpeed);
    // Works on currentResource, so it has to run before the new node is stored, or the old node
    // would keep its listener.
    Unsubscribe();
    currentResource = &node;
    node.OnEndCapacity.Add({this, &MagickTool::OnNodeEmptied});
    if (view) view->SetActive(true);
    if (beam) beam->GetObject().SetActive(true);
    SetAlpha(0);
    if (meshRenderer) engine::tween::Alpha(*meshRenderer, &engine::MeshRenderer::color, kShownAlpha, kFadeSeconds);
    // Off during the flight; Arrived turns it on, so no hits fall before the tool reaches the
    // node.
    if (animator && animator->HasParameter("Mining")) animator->SetBool("Mining", false);

    const engine::Vec3 target = node.GetTransform().Position();
    const engine::Vec3 flat(target.x - from.x, 0, target.z - from.z);
    // Only the heading is turned, so the tool stays level when the node lies higher or lower. With
    // no flat distance the rotation is kept.
    if (glm::length(flat) > 1e-4f) GetTransform().SetRotation(engine::LookRotation(flat));
    const engine::Vec3 to = target - from;
    const float distance = glm::length(to);
    // Avoids dividing by zero when the hero stands on the node; the tool then simply rises by
    // kHover.
    const engine::Vec3 direction = distance > 1e-5f ? to / distance : engine::Vec3(0);
    const engine::Vec3 hover = target - direction * kStopShort + engine::Vec3(0, kHover, 0);
    // The time grows with the distance, so near and far nodes are reached at a like pace: twice as
    // far takes twice as long.
    engine::tween::Move(GetTransform(), hover, distance * kFlightSecondsPerMetre)
        .OnComplete({this, &MagickTool::Arrived});
}

void MagickTool::Arrived() {
    if (currentResource && animator && animator->HasParameter("Mining")) animator->SetBool("Mining", true);
}

void MagickTool::StopMineResource() {
    // Both are cleared below, so a second call during the fade returns here and does not start the
    // fade anew.
    if (!currentResource && !tools) return;
    if (animator && animator->HasParameter("Mining")) animator->SetBool("Mining", false);
    // Must come before currentResource is cleared, since the listener is removed through it.
    Unsubscribe();
    currentResource = nullptr;
    tools = nullptr;
    if (beam) beam->GetObject().SetActive(false);
    engine::tween::Kill(GetTransform());
    // With nothing to fade there is no tween to call Release, so it is called directly.
    if (!meshRenderer) {
        Release();
        return;
    }
    engine::tween::Kill(*meshRenderer);
    engine::tween::Alpha(*meshRenderer, &engine::MeshRenderer::color, 0.0f, kFadeSeconds)
        .OnComplete({this, &MagickTool::Release});
}

void MagickTool::Release() { PrefabsManager::Destroy(&GetObject()); }

void MagickTool::Unsubscribe() {
    if (currentResource) currentResource->OnEndCapacity.Remove({this, &MagickTool::OnNodeEmptied});
}

void MagickTool::OnNodeEmptied(Resource* node) {
    // Goes through the owner and does not stop the tool directly, so the owner also learns that
    // work on this node is over.
    if (tools && node) tools->StopMineResource(*node);
}

void MagickTool::SetEmissionColor(engine::Color color) {
    if (meshRenderer) meshRenderer->SetColor("_EmissionColor", color);
}

void MagickTool::SetAttackSpeed(float speed) {
    if (animator && animator->HasParameter("AttackSpeed")) animator->SetFloat("AttackSpeed", speed);
}

void MagickTool::SetAlpha(float alpha) {
    if (meshRenderer) meshRenderer->color.a = alpha;
}

void MagickTool::OnClipEvent(const std::string& name) {
    if (name != "Hit" || !currentResource || !tools) return;
    // Held as a local reference because the hit may empty the node and end the job, which clears
    // currentResource; the stock entry below still needs the node's type.
    Resource& node = *currentResource;
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    const int collected = node.OnHit(power, &tools->GetObject(), nullptr).collected;
    if (collected != 0) Stock::Add(node.GetResourceType(), collected, GameAnalResType::CollectResource, {}, true);
}

// The beam runs from the tool to the hero's cast point, however either moves.
void MagickTool::EveryFrame() {
    if (!beam || !tools || !beam->GetObject().ActiveSelf()) return;
    const engine::Vec3 from = point ? point->Position() : GetTransform().Position();
    const engine::Transform* cast = tools->CastTransform.Get();
    const engine::Vec3 to = cast ? cast->Position() : tools->GetTransform().Position();
    const engine::Vec3 span = to - from;
    const float length = glm::length(span);
    beam->SetPosition(from);
    // A beam of no length has no direction, so it keeps its last rotation.
    if (length > 1e-4f) beam->SetRotation(engine::LookRotation(span / length));
    // Stretches the beam along its own z axis, the one LookRotation points at the hero: a span of
    // 3 m gives the scale (1, 1, 3).
    beam->SetLocalScale(engine::Vec3(1, 1, length));
}

} // namespace game
