/*
 * Shows an event's course on the HUD and, separately, the cooldown that follows a failure. In
 * ActiveEventsPanel, StartEvent slides the title in, its finished tween leads to StartCountdown,
 * and EndCountdown swaps the groups and runs the kept start action; FinishEvent and FailedEvent
 * both go through ShowEnd, whose sequence closes with HideAll. The references countdown and ending
 * hold the tweens under way, so that a new phase can kill the old one before its callbacks fire.
 * CooldownPanel works on its own: it derives the time left from the UTC clock at each one-second
 * tick and calls back once when none is left.
 */
#include "game/travel/events/ActiveEventsPanel.h"

#include <algorithm>

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(ActiveEventsPanel);
ENGINE_REGISTER(CooldownPanel);

namespace {

struct CountdownStep {
    const char* number;
    engine::Color color;
    float strength;
    int vibrato;
};

// The shake grows as the count falls: strength and vibrato go from 5 to 10 to 20.
constexpr CountdownStep kSteps[] = {
    {"3", engine::Color(0, 1, 0, 1), 5, 5},
    {"2", engine::Color(1, 0.92156863f, 0.015686275f, 1), 10, 10},
    {"1", engine::Color(1, 0, 0, 1), 20, 20},
};

// How far the title starts off to the side, and how small.
constexpr float kTitleStartScale = 0.5f;

// Moves the text sideways and keeps its height. Earlier tweens on the rect are killed first, so
// they cannot pull against the new position; zero seconds places it at once, which StartEvent uses
// to set the starting points.
void SlideX(engine::Text* text, float x, float seconds) {
    if (!text) return;
    auto* rect = text->GetObject().Get<engine::RectTransform>();
    if (!rect) return;
    engine::tween::Kill(*rect);
    if (seconds <= 0) {
        rect->anchoredPosition.x = x;
        return;
    }
    engine::tween::Field(*rect, &engine::RectTransform::anchoredPosition, engine::Vec2(x, rect->anchoredPosition.y),
                         seconds);
}

void SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

// Restarts from invisible whatever the alpha was, after killing tweens on the text that would
// still write to it.
void FadeUp(engine::Text* text, float seconds) {
    if (!text) return;
    engine::tween::Kill(*text);
    text->color.a = 0;
    engine::tween::To<float>(
        *text, [text] { return text->color.a; }, [text](float value) { text->color.a = value; }, 1.0f, seconds)
        .Ease(engine::Easing::Linear);
}

// The groups share the middle of the screen, so each is switched on only while it shows.
void ShowGroup(game::ShowableComponent* group) {
    if (!group) return;
    group->GetObject().SetActive(true);
    group->Show(game::ActiveEventsPanel::kFade);
}

void HideGroup(game::ShowableComponent* group) {
    if (!group || !group->GetObject().ActiveSelf()) return;
    // The object is switched off only when the fade has ended, since doing it now would cut the
    // fade short.
    group->Hide({group, [group] { group->GetObject().SetActive(false); }}, game::ActiveEventsPanel::kFade);
}

// Unlike HideGroup it has no fade and also resets a group that is already inactive.
void HideGroupNow(game::ShowableComponent* group) {
    if (!group) return;
    group->HideImmediately();
    group->GetObject().SetActive(false);
}

} // namespace

void ActiveEventsPanel::Describe(engine::Type<ActiveEventsPanel>& type) {
    type.Field("showable", &ActiveEventsPanel::showable).Required();
    type.Field("startShowable", &ActiveEventsPanel::startShowable).Required();
    type.Field("processShowable", &ActiveEventsPanel::processShowable).Required();
    type.Field("finishShowable", &ActiveEventsPanel::finishShowable).Required();
    type.Field("titleText", &ActiveEventsPanel::titleText);
    type.Field("subTitleText", &ActiveEventsPanel::subTitleText);
    type.Field("timerText", &ActiveEventsPanel::timerText);
    type.Field("processTimerText", &ActiveEventsPanel::processTimerText);
    type.Field("processKillsText", &ActiveEventsPanel::processKillsText);
    type.Field("finishText", &ActiveEventsPanel::finishText);
    type.Field("failedText", &ActiveEventsPanel::failedText);
}

void ActiveEventsPanel::WhenStarted() {
    if (showable) showable->HideImmediately();
    HideGroupNow(finishShowable.Get());
    HideGroupNow(startShowable.Get());
    HideGroupNow(processShowable.Get());
}

void ActiveEventsPanel::Init(engine::Callback<> onStartEvent) { onStartEventAction = onStartEvent; }

void ActiveEventsPanel::Show() {
    if (showable) showable->Show(kFade);
}

void ActiveEventsPanel::Hide() {
    if (showable) showable->Hide({}, kFade);
}

void ActiveEventsPanel::StartEvent() {
    StopStart();
    // An end text of the last event may still be showing; left alive, its closing HideAll would
    // hide this new start.
    if (ending) ending->Kill();
    HideGroupNow(finishShowable.Get());
    HideGroupNow(processShowable.Get());
    // The title starts at -150 and the line under it at 150, both placed without a tween; the
    // slides below bring them to 0.
    SlideX(titleText.Get(), -kSlideFrom, 0);
    SlideX(subTitleText.Get(), kSlideFrom, 0);
    // Keeps the last number of an earlier countdown from showing while the title slides in.
    SetAlpha(timerText.Get(), 0);
    if (timerText) timerText->GetTransform().SetLocalScale(engine::Vec3(1));
    Show();
    ShowGroup(startShowable.Get());
    SlideX(titleText.Get(), 0, kSlideSeconds);
    SlideX(subTitleText.Get(), 0, kSlideSeconds);
    FadeUp(titleText.Get(), kSlideSeconds);
    FadeUp(subTitleText.Get(), kSlideSeconds);
    // The countdown hangs on the end of the title's tween, so without a title it has to be started
    // directly.
    if (!titleText) return StartCountdown();
    engine::Transform& title = titleText->GetTransform();
    title.SetLocalScale(engine::Vec3(kTitleStartScale));
    // Lasts as long as the slides, half a second, so the first number begins when the title has
    // arrived. Keeping the tween in countdown lets StopStart kill it before it leads on.
    countdown = engine::tween::Scale(title, 1.0f, kSlideSeconds).OnComplete({this, &ActiveEventsPanel::StartCountdown});
}

void ActiveEventsPanel::StartCountdown() {
    // With no text to count in, the event starts right away instead of never.
    if (!timerText) return EndCountdown();
    engine::tween::SequenceTween& sequence = engine::tween::Sequence();
    engine::Text& number = *timerText;
    float at = 0;
    // Each step takes one second. The old number fades out until 0.2, the text is swapped there
    // while invisible, the shake runs until 0.5 and the new number fades in until 1.0. Three steps
    // therefore put EndCountdown at 3 seconds, about 3.5 after StartEvent with the title's
    // entrance.
    for (const CountdownStep& step : kSteps) {
        sequence.Insert(
            at, engine::tween::Alpha(number, &engine::Text::color, 0.0f, kNumberFadeOut).Ease(engine::Easing::Linear));
        sequence.InsertCallback(
            at + kNumberFadeOut,
            {this, [this, step] { SetCountdownText(step.number, step.color, step.strength, step.vibrato); }});
        sequence.Insert(at, engine::tween::Shake(number.GetTransform(), engine::tween::Wobble::Position, step.strength,
                                                 kShakeSeconds, step.vibrato));
        sequence.Insert(at + kShakeSeconds, engine::tween::Alpha(number, &engine::Text::color, 1.0f, kNumberFadeIn));
        at += kShakeSeconds + kNumberFadeIn;
    }
    sequence.InsertCallback(at, {this, &ActiveEventsPanel::EndCountdown});
    countdown = sequence;
}

// The number's colour and size change while it is faded out; its alpha comes back with the fade in.
void ActiveEventsPanel::SetCountdownText(const std::string& text, engine::Color color, float, int) {
    if (!timerText) return;
    timerText->SetText(text);
    timerText->color = engine::Color(color.r, color.g, color.b, 0);
    // Sized from the panel's own scale: a panel at 1 gives a number at 1.5.
    timerText->GetTransform().SetLocalScale(GetTransform().LocalScale() + engine::Vec3(0.5f));
}

void ActiveEventsPanel::EndCountdown() {
    // Let go of before the start action runs: if that action ended the event at once, StopStart
    // would otherwise kill the very sequence this call comes from.
    countdown = {};
    HideGroup(startShowable.Get());
    ShowGroup(processShowable.Get());
    if (onStartEventAction) onStartEventAction();
}

void ActiveEventsPanel::UpdateTimer(float secondsLeft) {
    if (processTimerText) processTimerText->SetText(TextFormater::SecondsFormaterSmart(secondsLeft, true));
}

void ActiveEventsPanel::UpdateKills(int kills, int killsNeeded) {
    // Shows the kills still to go, not those made: 7 of 20 reads 13, and 22 of 20 reads 0.
    if (processKillsText) processKillsText->SetText(std::to_string(std::max(killsNeeded - kills, 0)));
}

// An end during the countdown stops it there, so the event it would have started stays ended.
void ActiveEventsPanel::StopStart() {
    if (countdown) countdown->Kill();
    countdown = {};
    // The countdown also leaves its marks on the texts themselves, so tweens on the title's scale
    // and on the number's colour and transform are stopped here too.
    if (titleText) engine::tween::Kill(titleText->GetTransform());
    if (timerText) {
        engine::tween::Kill(*timerText);
        engine::tween::Kill(timerText->GetTransform());
    }
    HideGroup(startShowable.Get());
}

void ActiveEventsPanel::FinishEvent() { ShowEnd(finishText.Get()); }

void ActiveEventsPanel::FailedEvent() { ShowEnd(failedText.Get()); }

// Also serves an end that comes during the countdown, which is why it stops the start first. The
// process group stays up beside the end text until HideAll.
void ActiveEventsPanel::ShowEnd(engine::Text* text) {
    StopStart();
    if (ending) ending->Kill();
    Show();
    ShowGroup(finishShowable.Get());
    // Both texts share the group, so only the one asked for is left active.
    if (finishText) finishText->GetObject().SetActive(finishText.Get() == text);
    if (failedText) failedText->GetObject().SetActive(failedText.Get() == text);
    if (!text) return HideAll();
    text->color.a = 0;
    // Half a second in, five held and a quarter out: HideAll comes after 5.75 seconds.
    engine::tween::SequenceTween& sequence = engine::tween::Sequence();
    sequence.Append(engine::tween::Alpha(*text, &engine::Text::color, 1.0f, kEndTextIn).Ease(engine::Easing::Linear));
    sequence.AppendInterval(kEndTextHold);
    sequence.Append(engine::tween::Alpha(*text, &engine::Text::color, 0.0f, kEndTextOut).Ease(engine::Easing::Linear));
    sequence.AppendCallback({this, &ActiveEventsPanel::HideAll});
    ending = sequence;
}

void ActiveEventsPanel::HideAll() {
    ending = {};
    HideGroup(finishShowable.Get());
    HideGroup(processShowable.Get());
    Hide();
}

// StopStart kills the countdown, so the kept start action is not run for the event that has gone.
// It only begins to fade the start group, so that group is then hidden at once with the others.
void ActiveEventsPanel::Abort() {
    StopStart();
    if (ending) ending->Kill();
    ending = {};
    HideGroupNow(startShowable.Get());
    HideGroupNow(processShowable.Get());
    HideGroupNow(finishShowable.Get());
    if (showable) showable->HideImmediately();
}

void CooldownPanel::Describe(engine::Type<CooldownPanel>& type) {
    type.Field("showWorldElements", &CooldownPanel::showWorldElements);
    type.Field("container", &CooldownPanel::container).Required();
    type.Field("timeText", &CooldownPanel::timeText);
    type.Field("timeUiText", &CooldownPanel::timeUiText);
}

bool CooldownPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

// The start time may lie in the past, as when a saved cooldown resumes. Calling this while one is
// running replaces its times and callback without a second tick subscription.
void CooldownPanel::StartCooldown(double startTime, float cooldown, engine::Callback<> onEnd) {
    saveStartTime = startTime;
    saveCooldown = cooldown;
    onCooldownEndAction = onEnd;
    if (!ticking) FrameUpdateEvent::OnSecondTick.Add({this, &CooldownPanel::OnSecondTick});
    ticking = true;
    Show();
    if (container) container->SetActive(true);
    // Written now, so the label does not show an old time until the first tick.
    const std::string text = TextFormater::SecondsFormaterSmart(HasCooldown(), true);
    if (timeText) timeText->text = text;
    if (timeUiText) timeUiText->SetText(text);
}

float CooldownPanel::HasCooldown() const {
    // The subtraction is done in double and only the small difference becomes a float: at present
    // Unix times a float moves in steps of 128 seconds. A start of 1000, a cooldown of 600 and a
    // clock at 1250 give 350.
    const float left = saveCooldown - static_cast<float>(UnixTime::TimeSecondsUtc() - saveStartTime);
    return std::max(left, 0.0f);
}

void CooldownPanel::OnSecondTick() {
    const float left = saveCooldown - static_cast<float>(UnixTime::TimeSecondsUtc() - saveStartTime);
    const std::string text = TextFormater::SecondsFormaterSmart(std::max(left, 0.0f), true);
    if (timeText) timeText->text = text;
    if (timeUiText) timeUiText->SetText(text);
    if (left > 0) return;
    // Stops before calling back, so a callback that starts a new cooldown does not have it stopped
    // again on return.
    StopCooldown();
    if (onCooldownEndAction) onCooldownEndAction();
}

// Can be called when already stopped, as happens when the end callback,
// ActiveEvents::OnCooldownEnd, calls it again: ticking guards the unsubscription.
void CooldownPanel::StopCooldown() {
    if (container) container->SetActive(false);
    if (ticking) FrameUpdateEvent::OnSecondTick.Remove({this, &CooldownPanel::OnSecondTick});
    ticking = false;
    Hide();
}

void CooldownPanel::Show() {
    // The world elements are left alone while this object or a parent of it is inactive.
    if (IsActive() && showWorldElements) showWorldElements->Show();
}

void CooldownPanel::Hide() {
    if (IsActive() && showWorldElements) showWorldElements->Hide();
}

// Drops the tick subscription so that the tick no longer calls into a destroyed component; the end
// callback is not run.
void CooldownPanel::WhenDestroyed() {
    if (ticking) FrameUpdateEvent::OnSecondTick.Remove({this, &CooldownPanel::OnSecondTick});
    ticking = false;
}

} // namespace game
