#include "game/quests/dialogue/PersonageDialoguePanel.h"

#include <algorithm>
#include <cmath>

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
    if (isShowNow || isAnimationNow) Follow();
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

bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The least sideways move that brings `low`..`high` inside `from`..`to`; centred when it cannot fit.
float OntoSpan(float low, float high, float from, float to) {
    if (high - low > to - from) return (from + to - low - high) * 0.5f;
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0;
}

} // namespace

// A bubble is read, not glimpsed: it stays whole on the screen and out from under the HUD's panels. It moves in the
// camera's plane as little as it must, and never far from its speaker.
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
    const engine::Vec2 half((textWidth + kBackPaddingWidth) * 0.5f * perMetreX, backHeight * 0.5f * perMetreY);
    const float tail = kTailHeight * perMetreY;
    engine::PixelRect rect{middle - half - engine::Vec2(0, tail), middle + half};
    const float margin = screen.x * kScreenMarginShare;

    engine::Vec2 shift(OntoSpan(rect.min.x, rect.max.x, margin, screen.x - margin), 0);
    shift.y = std::min(0.0f, screen.y - margin - (rect.max.y + shift.y));
    const float lowest = -kMostMoved * perMetreY;
    const float highest = kMostMoved * perMetreY;
    for (const engine::PixelRect& area : engine::LabelKeepOut::Areas()) {
        const engine::PixelRect moved{rect.min + shift, rect.max + shift};
        const engine::PixelRect kept{area.min - engine::Vec2(margin), area.max + engine::Vec2(margin)};
        if (!Overlaps(moved, kept)) continue;
        // Beside the panel, under it or over it: the smallest move that keeps the bubble on the screen and near its
        // speaker.
        engine::Vec2 best(0);
        float bestLength = -1;
        const auto consider = [&](engine::Vec2 step) {
            const engine::Vec2 to = shift + step;
            if (moved.min.x + step.x < margin || moved.max.x + step.x > screen.x - margin) return;
            if (moved.max.y + step.y > screen.y - margin || to.y < lowest || to.y > highest) return;
            if (bestLength >= 0 && glm::length(step) >= bestLength) return;
            best = step;
            bestLength = glm::length(step);
        };
        consider({kept.max.x - moved.min.x, 0});
        consider({kept.min.x - moved.max.x, 0});
        consider({0, kept.min.y - moved.max.y});
        consider({0, kept.max.y - moved.min.y});
        // Under a panel that hangs from above and leaves no such room, it goes as low as its speaker allows.
        if (bestLength < 0 && kept.max.y >= moved.max.y)
            best = engine::Vec2(0, std::min(0.0f, std::max(lowest - shift.y, kept.min.y - moved.max.y)));
        shift += best;
    }
    own.SetPosition(own.Position() + right * (shift.x / perMetreX) + up * (shift.y / perMetreY));
}

} // namespace game
