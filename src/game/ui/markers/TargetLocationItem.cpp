#include "game/ui/markers/TargetLocationItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
// Half the badge's and the arrow's sizes, canvas units.
constexpr float kBadgeHalf = 65;
constexpr float kArrowHalf = 28;
// Kept free round a placed marker, so that badges stacked beside a column stand apart rather than touching.
constexpr float kBadgeGap = 14;
// Pixels a marker is drawn in by at a time while it lies over the interface.
constexpr float kDrawInStep = 4;
// It is drawn in no nearer the centre than this share of the way across from the edge: nearer, it would stand on
// the hero.
constexpr float kInnermostShare = 0.3f;
// Pixels at a time that it steps along the edge; at most this share of the edge's length while it keeps on the
// edge (of the screen's longer side), and this share of the edge's own length while it stands in beside the
// panels on it.
constexpr float kSideStep = 8;
constexpr float kEdgeSlideShare = 0.1f;
constexpr float kWidestSlideShare = 0.35f;
// A pixel in from the edge counts for this many along it: a second marker beside a column stands below the first,
// not further in toward the hero.
constexpr float kDepthCost = 2.1f;
// Metres over a marked thing at which its own mark hangs.
constexpr float kOwnMarkHeight = 2.2f;
// A gap between two panels of a band narrower than this share of the screen's length along it is no place for a
// marker.
constexpr float kNarrowGapShare = 0.3f;
// Pixels a place may stray past the bounds by, for the rounding of the way's steps.
constexpr float kBoundsSlack = 0.5f;

bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The interface's areas, and over each of its bands (the top, the foot and the two sides, each a quarter of the
// screen deep) a box round each run of that band's areas that stand closer together along it than a share of the
// screen, so that a marker does not settle in a narrow gap between two buttons of a column; a wide one (the long
// free stretch down the side of a tall phone) keeps room for it on the edge.
std::vector<engine::PixelRect> WithBands(engine::Vec2 screen, std::span<const engine::PixelRect> areas) {
    std::vector<engine::PixelRect> all(areas.begin(), areas.end());
    const engine::Vec2 quarter = screen * 0.25f;
    // `axis` is the band's length: 0 across for the top and the foot, 1 up for the sides.
    const auto band = [&](auto inBand, int axis) {
        std::vector<engine::PixelRect> in;
        for (const engine::PixelRect& area : areas)
            if (inBand(area)) in.push_back(area);
        std::sort(in.begin(), in.end(),
                  [axis](const engine::PixelRect& a, const engine::PixelRect& b) { return a.min[axis] < b.min[axis]; });
        const float narrow = screen[axis] * kNarrowGapShare;
        std::optional<engine::PixelRect> run;
        for (const engine::PixelRect& area : in) {
            if (run && area.min[axis] - run->max[axis] < narrow) {
                *run = {glm::min(run->min, area.min), glm::max(run->max, area.max)};
                continue;
            }
            if (run) all.push_back(*run);
            run = area;
        }
        if (run) all.push_back(*run);
    };
    band([&](const engine::PixelRect& a) { return a.min.y >= screen.y - quarter.y; }, 0);
    band([&](const engine::PixelRect& a) { return a.max.y <= quarter.y; }, 0);
    band([&](const engine::PixelRect& a) { return a.max.x <= quarter.x; }, 1);
    band([&](const engine::PixelRect& a) { return a.min.x >= screen.x - quarter.x; }, 1);
    return all;
}
} // namespace

engine::Vec2 EdgeMarkerPlace(engine::Vec2 screen, engine::Vec2 direction, engine::Vec2 bounds, engine::PixelRect extent,
                             std::span<const engine::PixelRect> keepOut, std::span<const engine::PixelRect> taken) {
    const float angle = std::atan2(direction.y, direction.x);
    const float m = std::tan(angle);
    float x = direction.x > 0 ? bounds.x : -bounds.x;
    float y = m * x;
    // Which edge the way leaves by: `axis` is across it (0 a side, 1 the top or the foot).
    int axis = 0;
    if (y > bounds.y) {
        y = bounds.y;
        x = bounds.y / m;
        axis = 1;
    } else if (y < -bounds.y) {
        y = -bounds.y;
        x = -bounds.y / m;
        axis = 1;
    }
    const engine::Vec2 edge(x, y);
    if (glm::length(edge) <= 0) return edge;
    const engine::Vec2 centre = screen * 0.5f;
    const std::vector<engine::PixelRect> areas = WithBands(screen, keepOut);
    const auto clear = [&](engine::Vec2 place) {
        const engine::PixelRect marker{centre + place + extent.min, centre + place + extent.max};
        for (const engine::PixelRect& area : areas)
            if (Overlaps(marker, area)) return false;
        for (const engine::PixelRect& other : taken)
            if (Overlaps(marker, other)) return false;
        return true;
    };
    const engine::Vec2 within = bounds + engine::Vec2(kBoundsSlack);
    const auto fits = [&](engine::Vec2 place) {
        return std::abs(place.x) <= within.x && std::abs(place.y) <= within.y && clear(place);
    };
    // Along the edge, and in from it across, toward the centre.
    engine::Vec2 along(0), in(0);
    along[1 - axis] = 1;
    in[axis] = edge[axis] > 0 ? -1.0f : 1.0f;
    const float length = screen[1 - axis];
    // On the edge, or a little along it (beside another marker there): drawn in, a badge would stand over whatever
    // is in view there and read as its mark.
    const float slide = std::max(screen.x, screen.y) * kEdgeSlideShare;
    for (float aside = 0; aside <= slide; aside += kSideStep)
        for (const float sign : {1.0f, -1.0f})
            if (const engine::Vec2 place = edge + along * (aside * sign); fits(place)) return place;
    // Else beside the panels that stand on the edge there (a column of buttons, the top band): in from the edge
    // straight across, only as far as it must, or further along the edge where that is the shorter way (a step in
    // counting for more than one along). Never nearer the centre than a share of the way across, where it would
    // stand on the hero.
    const float deepest = std::abs(edge[axis]) * (1 - kInnermostShare);
    std::optional<engine::Vec2> best;
    float bestCost = 0;
    for (float aside = 0; aside <= length * kWidestSlideShare; aside += kSideStep) {
        if (best && aside >= bestCost) break;
        for (const float sign : {1.0f, -1.0f}) {
            for (float depth = 0; depth <= deepest && (!best || aside + kDepthCost * depth < bestCost);
                 depth += kDrawInStep) {
                const engine::Vec2 place = edge + along * (aside * sign) + in * depth;
                if (!fits(place)) continue;
                best = place;
                bestCost = aside + kDepthCost * depth;
                break;
            }
            if (aside == 0) break;
        }
    }
    return best.value_or(edge);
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
    // A thing at the screen's foot is in view while its own mark over it shows: a badge beside that mark would
    // read as a second mark on it, or on whatever stands next to it.
    const auto inView = [camera](engine::Vec3 point) {
        const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
        return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0;
    };
    if (inView(world) || inView(world + engine::Vec3(0, kOwnMarkHeight, 0))) {
        HideMarker();
        return;
    }

    const float scale = std::clamp(2 - DistanceToPlayer() / kFullScaleDistance, kSmallestScale, 1.0f);
    GetTransform().SetLocalScale({scale, scale, 1});

    const engine::Vec2 screen(camera->PixelSize());
    const engine::Vec2 centre = screen * 0.5f;
    const engine::Vec3 point = camera->WorldToScreenPoint(world);
    engine::Vec2 v = engine::Vec2(point) - centre;
    if (point.z < 0) v = -v;
    const float angle = std::atan2(v.y, v.x);

    auto* rect = showable ? showable->GetObject().Get<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const float perUnit = canvas ? canvas->ScaleFactor() : 1.0f;
    // The badge and the arrow riding round it on the target's side, in pixels.
    const float pixels = perUnit * scale;
    const engine::Vec2 arrowAt = engine::Vec2(std::cos(angle), std::sin(angle)) * kArrowReach;
    const engine::PixelRect extent{glm::min(engine::Vec2(-kBadgeHalf), arrowAt - kArrowHalf) * pixels,
                                   glm::max(engine::Vec2(kBadgeHalf), arrowAt + kArrowHalf) * pixels};
    const std::vector<engine::PixelRect> keepOut = engine::LabelKeepOut::LastingAreas();
    // A line being said and the hero himself are kept clear of as the other markers are, not as panels of a band.
    std::vector<engine::PixelRect> taken(TargetLocationManager::TakenPlaces().begin(),
                                         TargetLocationManager::TakenPlaces().end());
    const std::vector<engine::PixelRect> spoken = engine::LabelKeepOut::SpokenAreas();
    const std::vector<engine::PixelRect> figures = engine::LabelKeepOut::FigureAreas();
    taken.insert(taken.end(), spoken.begin(), spoken.end());
    taken.insert(taken.end(), figures.begin(), figures.end());
    const engine::Vec2 place = EdgeMarkerPlace(screen, v, centre * screenBoundsOffset, extent, keepOut, taken);
    const engine::PixelRect box{centre + place + extent.min, centre + place + extent.max};
    // With no room beside a line being said, the hero or another marker it steps aside for them, and shows again
    // once there is; with none anywhere clear of the HUD it waits out of sight rather than half under a button.
    const auto over = [&box](const std::vector<engine::PixelRect>& areas) {
        return std::any_of(areas.begin(), areas.end(),
                           [&](const engine::PixelRect& area) { return Overlaps(box, area); });
    };
    if (over(taken) || over(keepOut)) {
        HideMarker();
        return;
    }
    const engine::Vec2 gap(kBadgeGap * pixels);
    TargetLocationManager::ClaimPlace({box.min - gap, box.max + gap});

    // The marker is scaled about the screen centre, so its place is divided back out.
    if (rect) rect->anchoredPosition = place / pixels;
    if (engine::Object* arrow = rotateImage.Get()) {
        arrow->GetTransform().SetLocalEulerAngles({0, 0, angle * engine::kRadToDeg - 90});
        if (auto* arrowRect = arrow->Get<engine::RectTransform>()) arrowRect->anchoredPosition = arrowAt;
    }
    ShowMarker();
}

} // namespace game
