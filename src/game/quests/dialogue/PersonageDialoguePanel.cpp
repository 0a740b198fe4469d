#include "game/quests/dialogue/PersonageDialoguePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"

namespace game {

ENGINE_REGISTER(PersonageDialoguePanel);

void PersonageDialoguePanel::Describe(engine::Type<PersonageDialoguePanel>& type) {
    type.Field("minMaxBackHeight", &PersonageDialoguePanel::minMaxBackHeight);
    type.Field("isMainPersonageDialoguePanel", &PersonageDialoguePanel::isMainPersonageDialoguePanel);
    type.Field("text", &PersonageDialoguePanel::text).Required();
    type.Field("back", &PersonageDialoguePanel::back).Required();
    type.Field("arrow", &PersonageDialoguePanel::arrow);
    type.Field("target", &PersonageDialoguePanel::target);
    type.Field("offset", &PersonageDialoguePanel::offset);
    type.Action("ShowWithAnimation", &PersonageDialoguePanel::ShowWithAnimation);
    type.Action("HideWithAnimation", &PersonageDialoguePanel::HideWithAnimation);
    type.Action("Show", &PersonageDialoguePanel::Show);
    type.Action("Hide", &PersonageDialoguePanel::Hide);
}

void PersonageDialoguePanel::WhenCreated() {
    if (engine::CanvasGroup* group = Group()) group->alpha = 0;
    if (isMainPersonageDialoguePanel) PersonageDialogueManager::SetPersonageDialoguePanel(this);
}

void PersonageDialoguePanel::WhenDestroyed() {
    engine::LabelKeepOut::Clear(reinterpret_cast<std::uintptr_t>(this));
    if (engine::CanvasGroup* group = Group()) engine::tween::Kill(*group);
    if (PersonageDialogueManager::Panel() == this) PersonageDialogueManager::SetPersonageDialoguePanel(nullptr);
}

engine::CanvasGroup* PersonageDialoguePanel::Group() const { return Get<engine::CanvasGroup>(); }

float PersonageDialoguePanel::MetresPerUnit() const {
    const engine::Canvas* canvas = Get<engine::Canvas>();
    return canvas && canvas->metresPerUnit > 0 ? canvas->metresPerUnit : 0.005f;
}

const std::string& PersonageDialoguePanel::Line() const {
    static const std::string none;
    return text ? text->text : none;
}

void PersonageDialoguePanel::SetTarget(engine::Transform* transform) {
    target = transform ? engine::Ref<engine::Transform>(*transform) : engine::Ref<engine::Transform>();
    Follow();
}

void PersonageDialoguePanel::ShowWithAnimation(const std::string& line) {
    // Every personage speaks the player's language; a line with no entry is shown as written.
    if (text) text->SetText(LocalesManager::Locale(line));
    isShowNow = true;
    SetPositions();
    StartRoutine(LayoutNextFrame());
    Follow();
    if (engine::CanvasGroup* group = Group()) group->alpha = 0;
    FadeAnimation(true, kFadeSeconds);
}

void PersonageDialoguePanel::HideWithAnimation(float seconds) {
    isShowNow = false;
    FadeAnimation(false, seconds);
}

void PersonageDialoguePanel::Show() {
    isShowNow = true;
    isAnimationNow = false;
    Follow();
    if (engine::CanvasGroup* group = Group()) {
        engine::tween::Kill(*group);
        group->alpha = 1;
    }
}

void PersonageDialoguePanel::Hide() {
    isShowNow = false;
    isAnimationNow = false;
    if (engine::CanvasGroup* group = Group()) {
        engine::tween::Kill(*group);
        group->alpha = 0;
    }
}

void PersonageDialoguePanel::FadeAnimation(bool show, float seconds) {
    engine::CanvasGroup* group = Group();
    if (!group) return;
    isAnimationNow = true;
    engine::tween::Kill(*group);
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, show ? 1.0f : 0.0f, seconds)
        .OnComplete({this, [this] { isAnimationNow = false; }});
}

// The text is laid out again a frame later, once anything else that changed it this frame has settled.
engine::Routine PersonageDialoguePanel::LayoutNextFrame() {
    co_await engine::NextFrame();
    SetPositions();
}

void PersonageDialoguePanel::SetPositions() {
    if (!text || !back) return;
    const float perUnit = MetresPerUnit();
    const float toUnits = 1.0f / perUnit;
    float width = kTextWidth;
    const float rendered = text->PreferredSize(width * toUnits).y * perUnit;
    if (rendered > kWidenAbove) width = rendered - kWidenAbove + kTextWidth;
    const float preferred = text->PreferredSize(width * toUnits).y * perUnit;
    const float height = std::clamp(preferred + kBackPaddingHeight, minMaxBackHeight.x, minMaxBackHeight.y);
    backHeight = height;
    textWidth = width;

    // The tail's tip is the bubble's origin; the back grows upward from just above it.
    const engine::Vec2 backSize = engine::Vec2(width + kBackPaddingWidth, height) * toUnits;
    const engine::Vec2 backCentre(0, (kTailHeight + height * 0.5f) * toUnits);
    if (auto* rect = back->GetObject().Get<engine::RectTransform>()) {
        rect->sizeDelta = backSize;
        rect->anchoredPosition = backCentre;
    }
    if (auto* rect = text->GetObject().Get<engine::RectTransform>()) {
        rect->sizeDelta =
            engine::Vec2(width, std::max(height - kBackPaddingHeight * 0.5f, kTextHeight * 0.5f)) * toUnits;
        rect->anchoredPosition = backCentre;
    }
    if (arrow)
        if (auto* rect = arrow->GetObject().Get<engine::RectTransform>())
            rect->anchoredPosition = engine::Vec2(0, kTailHeight * toUnits + rect->sizeDelta.y * 0.15f);
    if (auto* canvas = Get<engine::Canvas>()) {
        // Room for the whole bubble on either side of the origin, so nothing of it is cut away.
        const float tall = (kTailHeight + height) * 2.2f * toUnits;
        canvas->worldSize = engine::Vec2(backSize.x * 1.1f, tall);
    }
}

void PersonageDialoguePanel::AfterFrame() {
    if (isShowNow || isAnimationNow)
        Follow();
    else
        engine::LabelKeepOut::Clear(reinterpret_cast<std::uintptr_t>(this));
}

void PersonageDialoguePanel::Follow() {
    engine::Transform& own = GetTransform();
    if (target) own.SetPosition(target->Position() + offset);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Square to whichever camera shows the scene, so the bubble reads flat from a cut-scene's angle too.
    own.SetRotation(camera->GetTransform().Rotation());
    // Only a bubble placed anew each frame is moved, so that the moves never add up.
    if (target) KeepInView(*camera);
}

namespace {

// A bubble faded below this keeps no label out.
constexpr float kKeepsLabelsOutAbove = 0.01f;

bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

engine::PixelRect Moved(const engine::PixelRect& rect, engine::Vec2 by) { return {rect.min + by, rect.max + by}; }

} // namespace

engine::Vec2 PersonageDialoguePanel::ClearShift(const engine::PixelRect& bubble, const engine::PixelRect& speaker,
                                                const std::vector<engine::PixelRect>& panels, engine::Vec2 screen) {
    const float margin = screen.x * kScreenMarginShare;
    const float step = screen.x * kSearchStepShare;
    const float reach = screen.x * kMostMovedShare;
    const engine::PixelRect figure{speaker.min - engine::Vec2(margin * 0.5f),
                                   speaker.max + engine::Vec2(margin * 0.5f)};
    std::vector<engine::PixelRect> kept;
    kept.reserve(panels.size());
    for (const engine::PixelRect& area : panels)
        kept.push_back({area.min - engine::Vec2(margin), area.max + engine::Vec2(margin)});
    const auto fits = [&](engine::Vec2 shift) {
        const engine::PixelRect at = Moved(bubble, shift);
        if (at.min.x < margin || at.max.x > screen.x - margin || at.max.y > screen.y - margin || at.min.y < margin)
            return false;
        if (Overlaps(at, figure)) return false;
        for (const engine::PixelRect& area : kept)
            if (Overlaps(at, area)) return false;
        return true;
    };
    if (fits({0, 0})) return {0, 0};
    // The nearest place that fits, on a grid of small steps round where it would stand. Over him or beside him
    // reads best; under his feet only where nothing above is free, as under the close view aboard.
    const int steps = static_cast<int>(reach / step);
    const float belowCost = reach * kBelowCostShare;
    engine::Vec2 best(0);
    float bestCost = -1;
    for (int x = -steps; x <= steps; ++x)
        for (int y = -steps; y <= steps; ++y) {
            const engine::Vec2 shift(static_cast<float>(x) * step, static_cast<float>(y) * step);
            const float length = glm::length(shift);
            if (length > reach) continue;
            const float cost = length + (bubble.min.y + shift.y < speaker.min.y ? belowCost : 0.0f);
            if ((bestCost >= 0 && cost >= bestCost) || !fits(shift)) continue;
            best = shift;
            bestCost = cost;
        }
    if (bestCost >= 0) return best;
    // Nowhere near is clear: whole on the screen above its speaker, where a panel may cover a corner of it.
    engine::Vec2 shift(0);
    const engine::PixelRect at = Moved(bubble, shift);
    if (at.min.x < margin) shift.x = margin - at.min.x;
    if (at.max.x > screen.x - margin) shift.x = screen.x - margin - at.max.x;
    if (at.max.y > screen.y - margin) shift.y = screen.y - margin - at.max.y;
    if (at.min.y + shift.y < figure.max.y) shift.y = std::max(shift.y, figure.max.y - at.min.y);
    return shift;
}

// A bubble is read, not glimpsed: it stays whole on the screen, out from under the HUD's panels and off its
// speaker's own figure. It moves in the camera's plane as little as it must, and never far from its speaker.
void PersonageDialoguePanel::KeepInView(const engine::Camera& camera) {
    const engine::Vec2 screen(engine::Draw2D::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0) return;
    engine::Transform& own = GetTransform();
    const engine::Vec3 right = own.Rotation() * engine::Vec3(1, 0, 0);
    const engine::Vec3 up = own.Rotation() * engine::Vec3(0, 1, 0);
    const engine::Vec3 centre = own.Position() + up * (kTailHeight + backHeight * 0.5f);
    const engine::Vec3 at = camera.WorldToScreenPoint(centre);
    if (at.z <= 0) return;
    const engine::Vec2 middle(at);
    const float perMetreX = glm::length(engine::Vec2(camera.WorldToScreenPoint(centre + right)) - middle);
    const float perMetreY = glm::length(engine::Vec2(camera.WorldToScreenPoint(centre + up)) - middle);
    if (perMetreX <= 0 || perMetreY <= 0) return;
    engine::Vec2 half((textWidth + kBackPaddingWidth) * 0.5f * perMetreX, backHeight * 0.5f * perMetreY);
    float tail = kTailHeight * perMetreY;
    // Near the camera (the close view aboard) it would be too wide to pass between the side buttons: it is drawn
    // smaller there, never larger than it is laid out.
    const float widest = screen.x * kWidestShare * 0.5f;
    const float scale = half.x > widest ? widest / half.x : 1.0f;
    own.SetLocalScale(engine::Vec3(scale));
    half *= scale;
    tail *= scale;
    const engine::Vec2 middleNow(
        camera.WorldToScreenPoint(own.Position() + up * (kTailHeight + backHeight * 0.5f) * scale));
    const engine::PixelRect rect{middleNow - half - engine::Vec2(0, tail), middleNow + half};

    // The speaker, from his feet to the tail's tip over his head, a little narrower than the bubble's tail is long.
    engine::PixelRect speaker{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    const engine::Vec3 feet = target ? target->Position() : own.Position() - offset;
    for (const engine::Vec3& point : {feet - right * kSpeakerHalfWidth, feet + right * kSpeakerHalfWidth,
                                      own.Position() - right * kSpeakerHalfWidth - up * kTailHeight,
                                      own.Position() + right * kSpeakerHalfWidth - up * kTailHeight}) {
        const engine::Vec3 onScreen = camera.WorldToScreenPoint(point);
        if (onScreen.z <= 0) continue;
        speaker.min = glm::min(speaker.min, engine::Vec2(onScreen));
        speaker.max = glm::max(speaker.max, engine::Vec2(onScreen));
    }
    if (speaker.min.x > speaker.max.x) speaker = {middle, middle};

    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const engine::Vec2 shift = ClearShift(rect, speaker, engine::LabelKeepOut::Areas(self), screen);
    // The world's labels fade under the bubble rather than show a piece of themselves round its edges (those that
    // stand over the world's canvases are drawn over it instead), and the edge markers move off it while it is read;
    // the world promo window does not move for a line.
    const engine::CanvasGroup* group = Group();
    if (group && group->alpha > kKeepsLabelsOutAbove)
        engine::LabelKeepOut::Set(self, {Moved(rect, shift)}, engine::KeepOutStay::Spoken, true);
    else
        engine::LabelKeepOut::Clear(self);
    own.SetPosition(own.Position() + right * (shift.x / perMetreX) + up * (shift.y / perMetreY));
    // The tail leans back toward the speaker, as far as the back's edge reaches, and points up at him from a
    // bubble under his feet.
    if (arrow)
        if (auto* tip = arrow->GetObject().Get<engine::RectTransform>()) {
            const float perUnitX = MetresPerUnit() * perMetreX * scale;
            const float room = std::max(0.0f, half.x - tip->sizeDelta.x * perUnitX);
            tip->anchoredPosition.x = std::clamp(-shift.x, -room, room) / perUnitX;
            const bool under = rect.max.y + shift.y < speaker.min.y + (speaker.max.y - speaker.min.y) * 0.5f;
            const float toUnits = 1.0f / MetresPerUnit();
            const float lip = tip->sizeDelta.y * 0.15f;
            tip->anchoredPosition.y = under ? (kTailHeight + backHeight) * toUnits - lip : kTailHeight * toUnits + lip;
            arrow->GetObject().GetTransform().SetLocalEulerAngles(engine::Vec3(0, 0, under ? 180.0f : 0.0f));
        }
}

} // namespace game
