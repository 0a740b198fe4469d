#include "game/ui/markers/TargetLocationItem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(TargetLocationItem);

namespace {
constexpr float kGlowInSeconds = 0.4f;
constexpr float kGlowHoldSeconds = 0.2f;
constexpr float kGlowOutSeconds = 0.25f;
constexpr float kPunchStrength = 0.5f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
// Canvas units from the marker's centre to the arrow's; the interface does not turn images, so the arrow rides
// round the icon instead.
constexpr float kArrowReach = 70;
// Pixels a marker steps in along its way toward the centre while it looks for a place clear of the HUD's panels.
constexpr float kClearStep = 6;
// It comes no nearer the centre than this share of its distance from it: past that, it stays on the edge.
constexpr float kNearestShare = 1.0f / 3;
// Canvas units kept between a marker and a panel, so that a marker never squeezes into the gap between two buttons
// of a column and passes for one of them.
constexpr float kClearMargin = 40;

bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
} // namespace

engine::Vec2 TargetLocationItem::ClearOfPanels(engine::Vec2 centre, engine::Vec2 place, engine::Vec2 halfSize,
                                               engine::Vec2 bounds, const std::vector<engine::PixelRect>& panels) {
    const float length = glm::length(place);
    if (length <= 0 || panels.empty()) return place;
    const auto clear = [&](engine::Vec2 at) {
        const engine::PixelRect body{centre + at - halfSize, centre + at + halfSize};
        for (const engine::PixelRect& panel : panels)
            if (Overlaps(body, panel)) return false;
        return true;
    };
    // In along its own line first, so that it still points the same way.
    const engine::Vec2 way = place / length;
    for (float reach = length; reach >= length * kNearestShare; reach -= kClearStep)
        if (clear(way * reach)) return way * reach;
    // Else along the edge it stands on, the nearest clear place either way.
    const bool onSide = std::abs(place.x) >= bounds.x - 0.5f;
    const engine::Vec2 along = onSide ? engine::Vec2(0, 1) : engine::Vec2(1, 0);
    const float room = onSide ? bounds.y : bounds.x;
    const float from = onSide ? place.y : place.x;
    for (float shift = kClearStep; shift <= 2 * room; shift += kClearStep)
        for (const float side : {-1.0f, 1.0f}) {
            const float to = from + side * shift;
            if (std::abs(to) > room) continue;
            const engine::Vec2 at = place + along * (to - from);
            if (clear(at)) return at;
        }
    return place;
}

void TargetLocationItem::Describe(engine::Type<TargetLocationItem>& type) {
    type.Field("iconImage", &TargetLocationItem::iconImage);
    type.Field("borderImage", &TargetLocationItem::borderImage);
    type.Field("showable", &TargetLocationItem::showable);
    type.Field("rotateImage", &TargetLocationItem::rotateImage);
    type.Field("glowImage", &TargetLocationItem::glowImage);
    type.Field("screenBoundsOffset", &TargetLocationItem::screenBoundsOffset);
}

void TargetLocationItem::Initialize(std::string id, TargetLocationType kind, const TargetLocationData& data,
                                    engine::Object* target) {
    itemId = std::move(id);
    type = kind;
    targetGameObject = target;
    if (iconImage) {
        iconImage->sprite = engine::AssetName<"sprite">(data.Icon);
        iconImage->color = data.IconColor;
    }
    if (borderImage) borderImage->color = data.BorderColor;
    GetTransform().SetLocalScale(engine::Vec3(1));
    if (engine::CanvasGroup* glow = glowImage.Get()) {
        engine::tween::Kill(*glow);
        glow->alpha = 0;
        engine::tween::Sequence()
            .Append(engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowInSeconds))
            .AppendInterval(kGlowHoldSeconds)
            .Append(engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 0.0f, kGlowOutSeconds))
            .Ease(engine::Easing::Linear);
    }
    PunchItem(2);
}

void TargetLocationItem::SetTargetGameObject(engine::Object* target) { targetGameObject = target; }

void TargetLocationItem::PunchItem(int loops) {
    const auto children = GetObject().Children();
    if (children.empty()) return;
    engine::Transform& body = children[0]->GetTransform();
    engine::tween::Kill(body);
    body.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(body, engine::tween::Wobble::Scale, engine::Vec3(kPunchStrength), kPunchSeconds, kPunchVibrato,
                         1.0f)
        .Ease(engine::Easing::Linear)
        .Loops(loops, engine::tween::LoopType::Yoyo);
}

void TargetLocationItem::SetActiveItem(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (active)
        ShowMarker();
    else
        HideMarker();
}

bool TargetLocationItem::IsShown() const { return showable && showable->IsShow(); }

void TargetLocationItem::ShowMarker() {
    if (!showable || showable->IsShow()) return;
    showable->GetObject().SetActive(true);
    showable->Show();
}

// A faded-out badge is switched off too, so it costs nothing and a covered tap never lands on it.
void TargetLocationItem::HideMarker() {
    if (!showable || !showable->IsShow()) return;
    showable->Hide({this, [this] {
                        if (showable && !showable->IsShow()) showable->GetObject().SetActive(false);
                    }});
}

float TargetLocationItem::DistanceToPlayer() const {
    const engine::Object* target = targetGameObject.Get();
    const PlayerBackPack* player = PlayerBackPack::GetPlayerBackPack();
    if (!target || !player) return 0;
    return glm::distance(player->GetTransform().Position(), target->GetTransform().Position());
}

void TargetLocationItem::EveryFrame() {
    if (!isActive) return;
    // A target destroyed under a live marker (a chest collected, a warehouse emptied) must not hold a place.
    if (!targetGameObject) {
        TargetLocationManager::RefreshShownItems();
        return;
    }
    Place();
}

void TargetLocationItem::Place() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 world = targetGameObject->GetTransform().Position();
    const engine::Vec3 viewport = camera->WorldToViewportPoint(world);
    if (viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0) {
        HideMarker();
        return;
    }

    const float scale = std::clamp(2 - DistanceToPlayer() / kFullScaleDistance, kSmallestScale, 1.0f);
    GetTransform().SetLocalScale({scale, scale, 1});

    const engine::Vec2 screen(camera->PixelSize());
    const engine::Vec2 centre = screen * 0.5f;
    const engine::Vec2 bounds = centre * screenBoundsOffset;
    const engine::Vec3 point = camera->WorldToScreenPoint(world);
    engine::Vec2 v = engine::Vec2(point) - centre;
    if (point.z < 0) v = -v;
    const float angle = std::atan2(v.y, v.x);
    const float m = std::tan(angle);
    float x = v.x > 0 ? bounds.x : -bounds.x;
    float y = m * x;
    if (y > bounds.y) {
        y = bounds.y;
        x = bounds.y / m;
    } else if (y < -bounds.y) {
        y = -bounds.y;
        x = -bounds.y / m;
    }

    if (showable) {
        auto* rect = showable->GetObject().Get<engine::RectTransform>();
        const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        const float perUnit = canvas ? canvas->ScaleFactor() : 1.0f;
        // Markers lie under the rest of the HUD; one whose place on the edge falls under a button or the quest card
        // comes in along its own line until it is clear, or else slides along the edge.
        if (rect) {
            const engine::Vec2 half = rect->sizeDelta * (perUnit * scale * 0.5f) + engine::Vec2(kClearMargin * perUnit);
            const engine::Vec2 clear =
                ClearOfPanels(centre, {x, y}, half, bounds, engine::LabelKeepOut::LastingAreas());
            x = clear.x;
            y = clear.y;
        }
        // The marker is scaled about the screen centre, so its place is divided back out.
        if (rect) rect->anchoredPosition = engine::Vec2(x, y) / (perUnit * scale);
    }
    if (engine::Object* arrow = rotateImage.Get()) {
        arrow->GetTransform().SetLocalEulerAngles({0, 0, angle * engine::kRadToDeg - 90});
        if (auto* rect = arrow->Get<engine::RectTransform>())
            rect->anchoredPosition = engine::Vec2(std::cos(angle), std::sin(angle)) * kArrowReach;
    }
    ShowMarker();
}

} // namespace game
