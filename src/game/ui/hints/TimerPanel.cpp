/*
 * Swaps the quest panel for a countdown and back. It runs no clock of its own: the caller starts
 * the timer, passes each new value to UpdateTimer and ends with FinishTimer, which brings the
 * quest panel back.
 */
#include "game/ui/hints/TimerPanel.h"

#include "engine/base/Format.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(TimerPanel);

void TimerPanel::Describe(engine::Type<TimerPanel>& type) {
    type.Field("timerText", &TimerPanel::timerText).Required();
    type.Field("showable", &TimerPanel::showable).Required();
    type.Action("StartTimer", &TimerPanel::StartTimer);
    type.Action("UpdateTimer", &TimerPanel::UpdateTimer);
    type.Action("FinishTimer", &TimerPanel::FinishTimer);
}

QuestPanel* TimerPanel::FindQuestPanel() {
    // A panel once found is kept; while there is none, each call searches again and the timer
    // works without it.
    if (!questPanel)
        if (QuestPanel* found = engine::FindAny<QuestPanel>(true)) questPanel = *found;
    return questPanel.Get();
}

void TimerPanel::StartTimer(float secondsLeft) {
    if (QuestPanel* panel = FindQuestPanel()) panel->Hide();
    // The text is set before the fade in, so an old value does not show.
    UpdateTimer(secondsLeft);
    showable->Show(kFadeSeconds);
}

// The number is passed on without rounding here; 12 is meant to read as "12s".
void TimerPanel::UpdateTimer(float secondsLeft) { timerText->SetText(engine::Format("{}s", secondsLeft)); }

void TimerPanel::FinishTimer() {
    // The quest panel is asked to show right away, without waiting for this fade to end.
    showable->Hide({}, kFadeSeconds);
    if (QuestPanel* panel = FindQuestPanel()) panel->Show();
}

} // namespace game
