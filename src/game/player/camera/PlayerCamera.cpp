#include "game/player/camera/PlayerCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Registry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/movement/PlayerController.h"

namespace game {

namespace {

// A stick pushed less than this leaves the view at rest.
constexpr float kLeanThreshold = 0.1f;
constexpr float kFarZ = 9999;
// Heights on the hero, metres over his feet: the middle that the play area frames, and the points that must be
// seen for him to count as seen (knees, chest, hat).
constexpr float kMiddleHeight = 1.0f;
constexpr float kSightHeights[] = {0.5f, 1.1f, 1.7f};
// Metres the view moves at most in one frame to bring the hero back into the play area, so a jump of the hero
// (a teleport, a respawn) does not throw the camera far off; the next frames finish the move.
constexpr float kMaxPlayAreaStep = 0.6f;
constexpr int kPlayAreaSteps = 3;

bool Within(const engine::Object& object, const engine::Transform* root) {
    return root && (&object == &root->GetObject() || object.IsChildOf(root->GetObject()));
}

} // namespace

ENGINE_REGISTER(PlayerCamera);

void PlayerCamera::Describe(engine::Type<PlayerCamera>& type) {
    type.Field("smoothTime", &PlayerCamera::smoothTime);
    type.Field("additionalSmooth", &PlayerCamera::additionalSmooth);
    type.Field("closeCameraRotation", &PlayerCamera::closeCameraRotation);
    type.Field("closeCameraOffset", &PlayerCamera::closeCameraOffset);
    type.Action("SetCloseCameraNow", &PlayerCamera::SetCloseCameraNow);
    type.Action("FastUpdatePosition", &PlayerCamera::FastUpdatePosition);
    type.Action("ResetTarget", &PlayerCamera::ResetTarget);
}

void PlayerCamera::WhenCreated() {
    engine::Transform& transform = GetTransform();
    initialRotation = transform.LocalEulerAngles();
    currentRotation = initialRotation;
    needUpdatePosition = true;
    // The camera is authored beside the hero, but lives in world space.
    if (transform.Parent()) GetObject().SetParent(nullptr, true);
    if (PlayerController* hero = engine::FindAny<PlayerController>()) defaultTarget = &hero->GetTransform();
    target = defaultTarget;
    if (target) offset = transform.Position() - target->Position();
    joystick = engine::FindAny<Joystick>();
    camera = GetObject().Get<engine::Camera>();
}

void PlayerCamera::WhenDisabled() { ClearFades(); }

void PlayerCamera::SetCloseCameraNow(bool close) {
    closeCameraNow = close;
    currentRotation = close ? closeCameraRotation : initialRotation;
}

engine::Vec2 PlayerCamera::StickInput() {
    if (!joystick) joystick = engine::FindAny<Joystick>();
    return joystick ? joystick->Direction() : engine::Vec2(0);
}

void PlayerCamera::AfterFrame() {
    if (!target || !needUpdatePosition) return;
    engine::Transform& transform = GetTransform();
    const float dt = engine::Time::Delta();

    const float k = engine::Clamp01(dt * additionalSmooth);
    const engine::Vec3 goal = closeCameraNow ? closeCameraOffset : engine::Vec3(0);
    currentAdditionalOffset += (goal - currentAdditionalOffset) * k;
    engine::Vec3 aimed = currentRotation;
    const engine::Vec2 input = StickInput();
    if (glm::length(input) > kLeanThreshold) {
        aimed.x -= std::clamp(kLeanDegrees * input.y, -kLeanDegrees, kLeanDegrees);
        aimed.y += std::clamp(kLeanDegrees * input.x, -kLeanDegrees, kLeanDegrees);
    }
    const engine::Quat rotation =
        engine::Slerp(transform.Rotation(), engine::Euler(aimed), engine::Clamp01(kTurnRate * dt));

    engine::Vec3 desired = target->Position() + offset + currentAdditionalOffset;
    desired.z = std::clamp(desired.z, -kFarZ, kFarZ);
    engine::Vec3 position = engine::SmoothDamp(transform.Position(), desired, velocity, smoothTime, dt);
    transform.SetPositionAndRotation(KeepInPlayArea(position, rotation), rotation);
    FadeWhatHidesTheHero(dt);
}

engine::Vec3 PlayerCamera::KeepInPlayArea(engine::Vec3 position, engine::Quat rotation) const {
    if (!camera || !target) return position;
    const float tanY = std::tan(camera->VerticalFieldOfView() * engine::kDegToRad * 0.5f);
    const float tanX = tanY * camera->Aspect();
    const engine::Vec3 middle = target->Position() + engine::Vec3(0, kMiddleHeight, 0);
    const engine::Quat inverse = glm::inverse(rotation);
    const engine::Vec3 right =
        engine::SafeNormalize(engine::Vec3((rotation * engine::axis::Right).x, 0, (rotation * engine::axis::Right).z));
    const engine::Vec3 ahead = engine::SafeNormalize(
        engine::Vec3((rotation * engine::axis::Forward).x, 0, (rotation * engine::axis::Forward).z));
    // Each step moves the camera by what the miss is worth on the ground at the hero's depth; the view's tilt
    // makes one step fall a little short, so a few of them close the gap.
    for (int step = 0; step < kPlayAreaSteps; ++step) {
        const engine::Vec3 local = inverse * (middle - position);
        if (local.z <= 0.01f) return position;
        const engine::Vec2 at(0.5f + 0.5f * local.x / (local.z * tanX), 0.5f + 0.5f * local.y / (local.z * tanY));
        const engine::Vec2 miss = at - glm::clamp(at, playAreaMin, playAreaMax);
        if (glm::length(miss) < 1e-4f) return position;
        engine::Vec3 move = right * (miss.x * 2 * local.z * tanX) + ahead * (miss.y * 2 * local.z * tanY);
        if (glm::length(move) > kMaxPlayAreaStep) move = glm::normalize(move) * kMaxPlayAreaStep;
        position += move;
    }
    return position;
}

void PlayerCamera::FadeWhatHidesTheHero(float dt) {
    for (Faded& entry : faded) entry.inTheWay = false;
    const engine::Vec3 eye = GetTransform().Position();
    engine::Vec3 sights[std::size(kSightHeights)];
    for (std::size_t i = 0; i < std::size(kSightHeights); ++i)
        sights[i] = target->Position() + engine::Vec3(0, kSightHeights[i], 0);
    std::vector<bool> pieces;
    for (engine::MeshRenderer* renderer : engine::Registry<engine::MeshRenderer>::All()) {
        if (!renderer->MayMeetSegments(eye, sights)) continue;
        const engine::Object& object = renderer->GetObject();
        const engine::Bounds box = renderer->WorldBounds();
        if (box.IsEmpty()) continue;
        bool near = false;
        for (const engine::Vec3& sight : sights) near = near || box.MeetsSegment(eye, sight);
        // Only scenery fades: a fighter in front of him (the king leaping onto him, a brute at his chest) stays
        // whole, for a foe drawn as a ghost cannot be read.
        if (!near || Within(object, target.Get()) || Within(object, defaultTarget.Get()) ||
            object.GetInParent<Health>(true))
            continue;
        const engine::Model* model = renderer->GetModel();
        const bool byPiece = model && model->pieceCount > 0;
        bool inTheWay = false;
        pieces.assign(byPiece ? static_cast<std::size_t>(model->pieceCount) : 0, false);
        for (const engine::Vec3& sight : sights) {
            if (byPiece)
                renderer->CrossedPieces(eye, sight, pieces);
            else
                inTheWay = inTheWay || renderer->Crosses(eye, sight);
        }
        inTheWay = inTheWay || std::find(pieces.begin(), pieces.end(), true) != pieces.end();
        if (!inTheWay) continue;
        auto found = std::find_if(faded.begin(), faded.end(),
                                  [renderer](const Faded& entry) { return entry.renderer.Get() == renderer; });
        if (found == faded.end()) found = faded.insert(faded.end(), {renderer, false, {}});
        found->inTheWay = true;
        found->pieces = pieces;
    }
    const float k = engine::Clamp01(dt * seeThroughRate);
    std::erase_if(faded, [&](Faded& entry) {
        engine::MeshRenderer* renderer = entry.renderer.Get();
        if (!renderer) return true;
        if (!entry.inTheWay) entry.pieces.assign(entry.pieces.size(), false);
        if (!entry.pieces.empty()) {
            // Tree by tree: each piece fades toward its own goal, and the rest of the wood stays as it is.
            renderer->pieceFades.resize(entry.pieces.size(), 1.0f);
            bool settled = !entry.inTheWay;
            for (std::size_t i = 0; i < entry.pieces.size(); ++i) {
                float& fade = renderer->pieceFades[i];
                fade += ((entry.pieces[i] ? seeThroughAlpha : 1.0f) - fade) * k;
                settled = settled && fade >= 0.99f;
            }
            if (!settled) return false;
            renderer->pieceFades.clear();
            return true;
        }
        const float goal = entry.inTheWay ? seeThroughAlpha : 1.0f;
        renderer->fade += (goal - renderer->fade) * k;
        if (entry.inTheWay || renderer->fade < 0.99f) return false;
        renderer->fade = 1;
        return true;
    });
}

void PlayerCamera::ClearFades() {
    for (Faded& entry : faded)
        if (engine::MeshRenderer* renderer = entry.renderer.Get()) {
            renderer->fade = 1;
            renderer->pieceFades.clear();
        }
    faded.clear();
}

std::vector<engine::MeshRenderer*> PlayerCamera::SeenThrough() const {
    std::vector<engine::MeshRenderer*> out;
    for (const Faded& entry : faded)
        if (entry.inTheWay && entry.renderer) out.push_back(entry.renderer.Get());
    return out;
}

void PlayerCamera::FastUpdatePosition() {
    if (closeCameraNow) currentAdditionalOffset = closeCameraOffset;
    if (target) GetTransform().SetPosition(target->Position() + offset + currentAdditionalOffset);
    needUpdatePosition = true;
}

} // namespace game
