/*
 * Shows the running attempt and its result on a panel, and the level with its reward on a separate
 * board. The panel is switched by the manager's start and end events and polls in between, while
 * the board polls from the time it is enabled. Both only read the arena's state. Each routine's
 * handle is kept, so an older one can be stopped before the next begins.
 */
#include "game/travel/arena/FastArenaPanel.h"

#include <algorithm>

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/arena/FastArenaSpawnerController.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(FastArenaPanel);
ENGINE_REGISTER(FastArenaTablo);

void FastArenaPanel::Describe(engine::Type<FastArenaPanel>& type) {
    type.Field("container", &FastArenaPanel::container).Required();
    type.Field("arenaLevelText", &FastArenaPanel::arenaLevelText);
    type.Field("wavesText", &FastArenaPanel::wavesText);
    type.Field("waveCompleteFillImage", &FastArenaPanel::waveCompleteFillImage);
    type.Field("result", &FastArenaPanel::result);
    type.Field("resultText", &FastArenaPanel::resultText);
    type.Field("victoryTextMaterial", &FastArenaPanel::victoryTextMaterial);
    type.Field("loseTextMaterial", &FastArenaPanel::loseTextMaterial);
}

void FastArenaPanel::WhenStarted() {
    FastArenaManager::OnArenaStartEvent.Add({this, &FastArenaPanel::OnArenaStart});
    FastArenaManager::OnArenaEndEvent.Add({this, &FastArenaPanel::OnArenaEnd});
    // Sets the container from the present state, since the events tell only of later changes.
    if (container) container->SetActive(FastArenaManager::IsArenaNow());
}

// The events are static and outlive the panel, so its handlers must go with it.
void FastArenaPanel::WhenDestroyed() {
    FastArenaManager::OnArenaStartEvent.Remove({this, &FastArenaPanel::OnArenaStart});
    FastArenaManager::OnArenaEndEvent.Remove({this, &FastArenaPanel::OnArenaEnd});
}

void FastArenaPanel::OnArenaStart() {
    if (container) container->SetActive(true);
    // Fills the panel at once, because RefreshLoop waits before its first refresh. Any older loop
    // is then stopped so that two never run together.
    Refresh();
    if (refreshRoutine) StopRoutine(refreshRoutine);
    refreshRoutine = StartRoutine(RefreshLoop());
}

void FastArenaPanel::Refresh() {
    if (arenaLevelText)
        arenaLevelText->SetText(
            LocalesManager::Locale("Level &", {std::to_string(FastArenaManager::ArenaLevel() + 1)}));
    const FastArenaSpawnerController* spawner = FastArenaManager::ArenaSpawner();
    const int wave = spawner ? spawner->CurrentWaveIndex() : 0;
    const int waves = FastArenaManager::WavesCount();
    // The wave is counted from 0 and capped: index 0 of 3 shows "1/3", and an index of 3 still
    // shows "3/3". Without a spawner the first wave is shown.
    if (wavesText) wavesText->SetText(std::to_string(std::min(wave + 1, waves)) + "/" + std::to_string(waves));
    if (!waveCompleteFillImage || !spawner) return;
    const int inWave = spawner->UnitsCountInWave();
    // The bar shows the share still left, so it empties as units fall: 3 of 12 gives 0.25. A wave
    // of no units gives 0 instead of a division by zero.
    const float fill =
        inWave > 0 ? static_cast<float>(std::max(spawner->LeftInWaveUnitsCount(), 0)) / static_cast<float>(inWave)
                   : 0.0f;
    // The previous tween is ended first, or two could drive the fill at the same time.
    engine::tween::Kill(*waveCompleteFillImage);
    engine::tween::Field(*waveCompleteFillImage, &engine::Image::fillAmount, fill, kFillSeconds);
}

engine::Routine FastArenaPanel::RefreshLoop() {
    while (true) {
        co_await engine::Seconds(kRefreshSeconds);
        Refresh();
    }
}

void FastArenaPanel::OnArenaEnd(bool won) {
    if (container) container->SetActive(false);
    if (refreshRoutine) StopRoutine(refreshRoutine);
    refreshRoutine = {};
    if (resultText) {
        resultText->color = won ? victoryTextMaterial : loseTextMaterial;
        resultText->SetText(LocalesManager::Locale(won ? "Victory" : "Defeat"));
    }
    // A banner from the previous attempt may still be waiting to hide, and its routine would cut
    // the new result short.
    if (resultRoutine) StopRoutine(resultRoutine);
    resultRoutine = StartRoutine(ShowResult());
}

// The banner is switched on only while it shows: it shares the middle of the screen with the events' texts.
engine::Routine FastArenaPanel::ShowResult() {
    if (!result) co_return;
    // Switched on before Show, so the banner does not start showing on an inactive object.
    result->GetObject().SetActive(true);
    result->Show();
    co_await engine::Seconds(kResultSeconds);
    // The reference is read again after the wait, since the banner may be gone by then. Its object
    // is switched off in the callback of Hide, not right away, which would cut the hiding short.
    if (ShowableComponent* banner = result.Get())
        banner->Hide({banner, [banner] { banner->GetObject().SetActive(false); }});
    resultRoutine = {};
}

void FastArenaTablo::Describe(engine::Type<FastArenaTablo>& type) {
    type.Field("arenaLevelText", &FastArenaTablo::arenaLevelText);
    type.Field("rewardCountText", &FastArenaTablo::rewardCountText);
}

void FastArenaTablo::WhenEnabled() {
    // The board can be enabled many times, so the loop of the last time is stopped first.
    StopRoutine(refresh);
    refresh = StartRoutine(RefreshLoop());
}

engine::Routine FastArenaTablo::RefreshLoop() {
    while (true) {
        co_await engine::Seconds(kRefreshSeconds);
        if (arenaLevelText)
            arenaLevelText->text =
                LocalesManager::Locale("Arena:") + std::to_string(FastArenaManager::ArenaLevel() + 1);
        // With default data this shows x20 at level 0 and x22 at level 1.
        if (rewardCountText) rewardCountText->text = "x" + std::to_string(FastArenaManager::RewardWindDustCount());
    }
}

} // namespace game
