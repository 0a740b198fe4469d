#include "game/ui/notifications/GameNotificationPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/WorldManager.h"
#include "game/travel/TravelManager.h"
#include "game/ui/hud/SleepOverlay.h"
#include "game/ui/hud/StaysClearOfHud.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

constexpr float kTopShare = 0.35f;
// Canvas units between a note and what it moves off.
constexpr float kNoteGap = 20;

engine::tween::Tween& SlideX(engine::RectTransform& rect, float x, float seconds) {
    return engine::tween::To<float>(
               rect, [&rect] { return rect.anchoredPosition.x; },
               [&rect](float value) { rect.anchoredPosition.x = value; }, x, seconds)
        .Ease(engine::Easing::Linear);
}

float Covered(const engine::PixelRect& note, std::span<const engine::PixelRect> panels) {
    float covered = 0;
    for (const engine::PixelRect& panel : panels) {
        const engine::Vec2 size = glm::max(glm::min(note.max, panel.max) - glm::max(note.min, panel.min), 0.0f);
        covered += size.x * size.y;
    }
    return covered;
}

} // namespace

float NoteHeightClearOf(engine::PixelRect area, engine::Vec2 half, engine::Vec2 screen,
                        std::span<const engine::PixelRect> panels) {
    constexpr float kGap = kNoteGap;
    const float middle = std::clamp((area.min.x + area.max.x) / 2, half.x, std::max(half.x, screen.x - half.x));
    const float above = area.max.y + kGap + half.y;
    const float below = area.min.y - kGap - half.y;
    std::optional<float> best;
    float least = 0;
    for (const float y : {above, below}) {
        if (y + half.y > screen.y || y - half.y < 0) continue;
        const float covered = Covered({{middle - half.x, y - half.y}, {middle + half.x, y + half.y}}, panels);
        if (!best || covered < least) {
            best = y;
            least = covered;
        }
        if (covered <= 0) break;
    }
    return best ? *best : std::min(above, screen.y - half.y);
}

float BannerHeightClearOf(engine::PixelRect banner, std::span<const engine::PixelRect> figures, engine::Vec2 screen,
                          std::span<const engine::PixelRect> panels) {
    const float middle = (banner.min.y + banner.max.y) / 2;
    std::optional<engine::PixelRect> covered;
    for (const engine::PixelRect& figure : figures) {
        if (figure.max.x <= banner.min.x || banner.max.x <= figure.min.x || figure.max.y <= banner.min.y ||
            banner.max.y <= figure.min.y)
            continue;
        if (!covered) covered = engine::PixelRect{{banner.min.x, figure.min.y}, {banner.max.x, figure.max.y}};
        covered->min.y = std::min(covered->min.y, figure.min.y);
        covered->max.y = std::max(covered->max.y, figure.max.y);
    }
    if (!covered) return middle;
    // The nearest height clear of him and of the HUD, so that moving off him it does not land on an offer's timer;
    // with none, just above or below him, wherever it covers the least.
    std::vector<engine::PixelRect> keepOff(panels.begin(), panels.end());
    keepOff.insert(keepOff.end(), figures.begin(), figures.end());
    if (const std::optional<float> clear = HeightClearOf(banner, keepOff, screen.y, kNoteGap)) return *clear;
    return NoteHeightClearOf(*covered, (banner.max - banner.min) / 2.0f, screen, panels);
}

ENGINE_REGISTER(GameNotificationPanel);

void GameNotificationPanel::Describe(engine::Type<GameNotificationPanel>& type) {
    type.Field("showable", &GameNotificationPanel::showable).Required();
    type.Field("staticShowable", &GameNotificationPanel::staticShowable).Required();
    type.Field("dynamicShowable", &GameNotificationPanel::dynamicShowable).Required();
    type.Field("notificationText", &GameNotificationPanel::notificationText).Required();
    type.Field("staticNotificationText", &GameNotificationPanel::staticNotificationText).Required();
    type.Field("backImage", &GameNotificationPanel::backImage).Required();
    type.Field("staticBackImage", &GameNotificationPanel::staticBackImage).Required();
    type.Field("bannerHold", &GameNotificationPanel::bannerHold);
    type.Field("yOffset", &GameNotificationPanel::yOffset);
}

// A journey to another world takes that world's lines with it: a goal of the station left behind must not greet
// the hero where he lands, and a line that the old world raises while the journey loads goes as the new one wakes.
void GameNotificationPanel::WhenCreated() {
    TravelManager::OnTravelStart.Add(&GameNotifications::ForgetWorldLines);
    WorldManager::OnBeforeInitialization.Add(&GameNotifications::ForgetWorldLines);
}

void GameNotificationPanel::WhenDestroyed() {
    TravelManager::OnTravelStart.Remove(&GameNotifications::ForgetWorldLines);
    WorldManager::OnBeforeInitialization.Remove(&GameNotifications::ForgetWorldLines);
}

bool GameNotificationPanel::IsScreenCovered() {
    return WindowManager::IsSomeWindowOpen() || SleepOverlay::IsOnScreen() || GameNotifications::AreBannersHeld();
}

void GameNotificationPanel::EveryFrame() {
    const bool covered = IsScreenCovered();
    if (engine::CanvasGroup* hold = bannerHold.Get()) {
        // On real time: a window may pause the game, and the night runs while the next station loads.
        const float step = engine::Time::UnscaledDelta() / kHoldFadeSeconds;
        hold->alpha = covered ? std::max(0.0f, hold->alpha - step) : std::min(1.0f, hold->alpha + step);
    }
    if (!covered) GameNotifications::ShowWaiting();
    if (staticShowable->IsShow()) PlaceBanner(false);
}

// The banner stands under the quest card, but the camera may show the hero up there (beside the sleeper's bed, or
// on a short screen): then it moves above or below him, wherever it covers the least of the HUD.
void GameNotificationPanel::PlaceBanner(bool snap) {
    const auto* rect = Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const float perUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    if (!bannerRestY) bannerRestY = staticBackImage->anchoredPosition.y;
    if (snap) staticBackImage->anchoredPosition.y = *bannerRestY;
    const engine::PixelRect screenRect = staticBackImage->ScreenRect();
    const engine::PixelRect banner{screenRect.min / perUnit, screenRect.max / perUnit};
    std::vector<engine::PixelRect> figures = engine::LabelKeepOut::FigureAreas();
    std::vector<engine::PixelRect> panels = engine::LabelKeepOut::LastingAreas();
    for (engine::PixelRect& figure : figures) figure = {figure.min / perUnit, figure.max / perUnit};
    for (engine::PixelRect& panel : panels) panel = {panel.min / perUnit, panel.max / perUnit};
    const float middle = (banner.min.y + banner.max.y) / 2;
    const float step = BannerHeightClearOf(banner, figures, CanvasSize(), panels) - middle;
    const float most = snap ? std::abs(step) : kBannerStepSpeed * engine::Time::UnscaledDelta();
    staticBackImage->anchoredPosition.y += std::clamp(step, -most, most);
}

engine::Vec2 GameNotificationPanel::CanvasSize() const {
    const auto* rect = Get<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->Size() : engine::Vec2{1080, 1920};
}

engine::Vec2 GameNotificationPanel::SelectPosition(engine::Vec2 position) const {
    const engine::Vec2 screen = CanvasSize();
    const float half = backImage ? backImage->sizeDelta.x / 2 : kBubbleWidth / 2;
    if (position.x + half > screen.x)
        position.x = screen.x - half;
    else if (position.x < half)
        position.x = half;
    // A point near the top gets its bubble below it; anywhere else above it.
    position.y += position.y / screen.y * 0.5f > kTopShare ? -yOffset : yOffset;
    return position;
}

void GameNotificationPanel::Show(engine::Vec2 position, const std::string& text, float delay) {
    showable->HideImmediately();
    notificationText->SetText(text);
    const float lines = std::ceil(float(text.size()) / float(kBubbleCharactersPerLine));
    backImage->sizeDelta = {kBubbleWidth, lines * kBubbleLineHeight};
    // The bubble sits in the canvas by its bottom-left anchor, so its anchored position is a canvas point.
    backImage->anchorMin = backImage->anchorMax = {0, 0};
    backImage->anchoredPosition = SelectPosition(position);
    showable->Show();
    dynamicShowable->Show();
    showable->Hide(delay);
    dynamicShowable->Hide(delay);
}

void GameNotificationPanel::HideAtOnce() {
    engine::tween::Kill(*staticBackImage);
    staticShowable->HideImmediately();
    dynamicShowable->HideImmediately();
    showable->HideImmediately();
}

void GameNotificationPanel::ShowClearOf(engine::Vec2 areaMin, engine::Vec2 areaMax, const std::string& text,
                                        float delay) {
    const float lines = std::ceil(float(text.size()) / float(kBubbleCharactersPerLine));
    const engine::Vec2 half(kBubbleWidth / 2, lines * kBubbleLineHeight / 2);
    // The HUD's panels, from screen pixels into the canvas's units.
    const auto* rect = Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const float perUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    std::vector<engine::PixelRect> panels = engine::LabelKeepOut::LastingAreas();
    for (engine::PixelRect& panel : panels) panel = {panel.min / perUnit, panel.max / perUnit};
    const float y = NoteHeightClearOf({areaMin, areaMax}, half, CanvasSize(), panels);
    Show({(areaMin.x + areaMax.x) / 2, y}, text, delay);
    // Show placed it off a point; this one is placed already, apart from the sides.
    backImage->anchoredPosition.y = y;
}

void GameNotificationPanel::Show(const std::string& text, float delay, engine::Callback<> onComplete) {
    showable->HideImmediately();
    staticShowable->HideImmediately();
    engine::tween::Kill(*staticBackImage);
    // It fades in and out where it is read, drifting a little: sliding in from past the edge would show it cut.
    staticBackImage->anchoredPosition.x = kBannerInX + kBannerDrift;
    staticNotificationText->SetText(text);
    PlaceBanner(true);
    showable->Show();
    staticShowable->Show();
    SlideX(*staticBackImage, kBannerInX, kSlideSeconds);
    showable->Hide(delay);
    SlideX(*staticBackImage, kBannerInX - kBannerDrift, kSlideSeconds)
        .Delay(delay)
        .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                         staticShowable->Hide(0.0f);
                         onComplete();
                     }});
}

} // namespace game
