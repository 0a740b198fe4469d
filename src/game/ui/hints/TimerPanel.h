// The countdown of a timed run, shown in the quest card's place.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class QuestPanel;
class ShowableComponent;

/// Under the HUD, hidden until a timed run starts. The quest card is found by type when the run starts, since it
/// lives in the main scene rather than under the HUD.
class TimerPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TimerPanel>& type);

    static constexpr float kFadeSeconds = 0.25f;

    /// Hides the quest card and shows `secondsLeft`.
    void StartTimer(float secondsLeft);
    /// "12.5s": fractions show as they are, whole seconds without a point.
    void UpdateTimer(float secondsLeft);
    /// Fades out and gives the quest card its place back.
    void FinishTimer();

private:
    QuestPanel* FindQuestPanel();

    engine::Ref<engine::Text> timerText;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<QuestPanel> questPanel;
};

} // namespace game
