/*
 * Switches the opener's panel between its empty look, a running countdown and a full bar with the
 * ready sign. StartOpenLootbox keeps the completion, draws the time already passed and starts the
 * Countdown routine, which asks LootboxOpenManager for the start time and duration every frame.
 * The box must therefore be in the manager's record before the countdown starts. When the time is
 * up the routine just calls the completion; the ready look comes from CompleteOpen, which the
 * owner calls.
 */
#include "game/base/lootboxes/LootboxBuildingWindow.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/core/time/UnixTime.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(LootboxBuildingWindow);

void LootboxBuildingWindow::Describe(engine::Type<LootboxBuildingWindow>& type) {
    type.Field("window", &LootboxBuildingWindow::window);
    type.Field("progressBar", &LootboxBuildingWindow::progressBar);
    type.Field("costItemsPanel", &LootboxBuildingWindow::costItemsPanel);
    type.Field("barText", &LootboxBuildingWindow::barText);
    type.Field("barImage", &LootboxBuildingWindow::barImage);
    type.Field("craftReadyImage", &LootboxBuildingWindow::craftReadyImage);
}

void LootboxBuildingWindow::Show() {
    if (window) window->Show();
}

void LootboxBuildingWindow::Hide() {
    if (window) window->Hide();
}

// Stopping the routine comes first, so a countdown still running cannot redraw the bar or announce
// a box after the panel was emptied.
void LootboxBuildingWindow::ResetToDefault() {
    StopRoutine(routine);
    counting = false;
    if (progressBar) progressBar->Hide();
    if (costItemsPanel) costItemsPanel->Show();
}

void LootboxBuildingWindow::CompleteOpen() {
    if (progressBar) progressBar->Show();
    if (costItemsPanel) costItemsPanel->Hide();
    if (barImage) barImage->fillAmount = 1;
    if (craftReadyImage) craftReadyImage->SetActive(true);
    if (barText) barText->GetObject().SetActive(false);
}

float LootboxBuildingWindow::Remaining() const {
    // Unix seconds are too large for a float to keep single seconds, so the subtraction is done in
    // double and just the small difference is narrowed. A 60 second box started 45 seconds ago
    // gives 15; past its time the result is negative.
    const double elapsed = UnixTime::TimeSecondsUtc() - LootboxOpenManager::GetCurrOpenStartTime();
    return LootboxOpenManager::GetCurrOpenTime() - static_cast<float>(elapsed);
}

void LootboxBuildingWindow::StartOpenLootbox(engine::Callback<> complete) {
    onComplete = std::move(complete);
    // A second start replaces the first countdown, so two routines never write to the same bar.
    StopRoutine(routine);
    const float openTime = LootboxOpenManager::GetCurrOpenTime();
    // With 45 of 60 seconds left the bar starts at 1 - 45 / 60 = 0.25. The test for zero keeps the
    // division defined, and the clamp covers a clock that was set back or a box long overdue.
    if (barImage) barImage->fillAmount = openTime > 0 ? std::clamp(1 - Remaining() / openTime, 0.0f, 1.0f) : 1;
    if (barText) {
        barText->SetText(TextFormater::SecondsFormaterSmart(openTime, true));
        barText->GetObject().SetActive(true);
    }
    if (craftReadyImage) craftReadyImage->SetActive(false);
    if (progressBar) progressBar->Show();
    if (costItemsPanel) costItemsPanel->Hide();
    counting = true;
    routine = StartRoutine(Countdown());
}

engine::Routine LootboxBuildingWindow::Countdown() {
    for (;;) {
        const float openTime = LootboxOpenManager::GetCurrOpenTime();
        const float left = Remaining();
        // Emptied from elsewhere: there is nothing left to announce.
        if (openTime <= 0) {
            counting = false;
            co_return;
        }
        if (left <= 0) break;
        if (barImage) barImage->fillAmount = std::clamp(1 - left / openTime, 0.0f, 1.0f);
        if (barText) barText->SetText(TextFormater::SecondsFormaterSmart(left, true));
        co_await engine::NextFrame();
    }
    counting = false;
    // Moved to a local before the call, so a completion that starts the next countdown can store
    // its own callback without replacing the one being run.
    engine::Callback<> complete = std::move(onComplete);
    if (complete) complete();
}

} // namespace game
