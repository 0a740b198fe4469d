// What the active events show: the HUD's start title, 3-2-1, time and kills, and the cooldown over an event's
// ring after a failure.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class Text;
class WorldText;
} // namespace engine

namespace game {

class ShowableComponent;
class ShowWorldElements;

/// One panel for every event of the station: it keeps the start action of the event that asked last.
class ActiveEventsPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ActiveEventsPanel>& type);

    static constexpr float kFade = 0.25f;
    /// The title and the line under it come in from either side, fading up as they slide: a short way, so that
    /// no frame of their entrance cuts them at the screen's edge, however narrow the screen.
    static constexpr float kSlideFrom = 150;
    static constexpr float kResetSeconds = 0.1f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kNumberFadeOut = 0.2f;
    static constexpr float kNumberFadeIn = 0.5f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kEndTextIn = 0.5f;
    static constexpr float kEndTextHold = 5;
    static constexpr float kEndTextOut = 0.25f;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<ShowableComponent> startShowable;
    engine::Ref<ShowableComponent> processShowable;
    engine::Ref<ShowableComponent> finishShowable;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subTitleText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> processTimerText;
    engine::Ref<engine::Text> processKillsText;
    engine::Ref<engine::Text> finishText;
    engine::Ref<engine::Text> failedText;

    void Init(engine::Callback<> onStartEvent);
    /// The title slides in and the 3-2-1 runs; at its end the kept start action runs.
    void StartEvent();
    void UpdateTimer(float secondsLeft);
    void UpdateKills(int kills, int killsNeeded);
    void FinishEvent();
    void FailedEvent();
    /// Stops whatever it shows and hides at once: its event has gone.
    void Abort();
    void Show();
    void Hide();

private:
    void WhenStarted() override;
    void StartCountdown();
    void SetCountdownText(const std::string& text, engine::Color color, float strength, int vibrato);
    void EndCountdown();
    void ShowEnd(engine::Text* text);
    void StopStart();
    void HideAll();

    engine::Callback<> onStartEventAction;
    engine::Ref<engine::tween::Tween> countdown;
    engine::Ref<engine::tween::Tween> ending;
};

/// Counts on the UTC wall clock, so the wait goes on while the game is closed; its text moves on the game's 1 s
/// tick.
class CooldownPanel final : public engine::Component {
public:
    static void Describe(engine::Type<CooldownPanel>& type);

    engine::Ref<ShowWorldElements> showWorldElements;
    engine::Ref<engine::Object> container;
    /// A world label; or `timeUiText` on a world canvas.
    engine::Ref<engine::WorldText> timeText;
    engine::Ref<engine::Text> timeUiText;

    void StartCooldown(double startTime, float cooldown, engine::Callback<> onEnd);
    void StopCooldown();
    /// Seconds left, not below 0.
    float HasCooldown() const;
    void Show();
    void Hide();
    bool IsActive() const;

private:
    void WhenDestroyed() override;
    void OnSecondTick();

    engine::Callback<> onCooldownEndAction;
    float saveCooldown = 0;
    double saveStartTime = 0;
    bool ticking = false;
};

} // namespace game
