#include "game/quests/dialogue/PersonageDialoguePanel.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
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
    // Square to whichever camera shows the scene, so the bubble reads flat from a cut-scene's angle too.
    if (const engine::Camera* camera = engine::Camera::Main()) own.SetRotation(camera->GetTransform().Rotation());
}

} // namespace game
