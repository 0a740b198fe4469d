// The wizard's running commentary: lines asked for by quests, the stock, zones and scripted calls wait in one queue
// and are said one at a time in the bubble over his head, each for as long as it takes to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

class PersonageDialoguePanel;
struct QuestData;
enum class WindowType : int;

/// How a new line treats the lines already asked for: waits behind them; drops the waiting ones and lets the line
/// on screen finish; or drops them all and ends the line on screen, so the new one shows at once.
ENGINE_ENUM(DialogueQueueBehaviour, int, AfterAllInQueue = 0, RemoveAllInQueueExcludeFirst = 1, RemoveAllInQueue = 2);

/// The lines said after quests and on the first arrival of a resource; shown as written, not translated.
struct PersonageDialogueManagerData final : IEManagerData {
    engine::OrderedMap<int, std::string> AfterQuestMessage;
    engine::OrderedMap<int, std::string> OnStockAddMessage;

    static void Describe(engine::Type<PersonageDialogueManagerData>& type);
};

/// The ids of lines already asked for in this save.
struct PersonageDialogueSave {
    static constexpr std::string_view SAVE_KEY = "PersonageDialogueManager";
    std::vector<std::string> savedIds;

    static void Describe(engine::Type<PersonageDialogueSave>& type);
};

/// Static. The queue, the reading time and the pause live for the run; only the said ids are saved. The reading
/// time stands still while a window is open, and the bubble stays hidden while paused.
class PersonageDialogueManager {
public:
    static constexpr float MIN_DIALOGUE_TIME = 4.0f;
    static constexpr float MAX_DIALOGUE_TIME = 10.0f;
    static constexpr float DIALOGUE_TIME_PER_SYMBOL = 0.15f;
    /// Seconds the bubble takes to fade out when its time is up.
    static constexpr float kHideSeconds = 1.0f;
    static constexpr std::string_view kDialogueSound = "DialogueWindow";

    /// Once per run: the settings' listeners, the save, the frame and window listeners.
    static void Initialization();

    /// A line with an id is asked for once in the life of a save, even when it never reaches the screen.
    static void ShowDialogue(const std::string& text, const std::string& id = {},
                             DialogueQueueBehaviour behaviour = DialogueQueueBehaviour::AfterAllInQueue);
    /// Empties the queue; with `includeCurrent` the line on screen also ends at the next frame.
    static void ClearDialogueQueue(bool includeCurrent = true);
    /// Hides the bubble at once and shows nothing new until UnPause.
    static void Pause();
    /// A cut-scene takes the game: the line on screen was of the moment before it and does not come back after it,
    /// as it does after a window; the waiting lines wait for the cut-scene's end.
    static void PauseForCutScene();
    static void UnPause();
    static bool IsPaused();
    /// Reading seconds: 0.15 a UTF-16 unit, from 4 to 10; 0 for an empty text.
    static float CalculateTime(std::string_view text);
    static void TryShowDialogue();
    static void HideDialoguePanel(bool withAnimation);

    static bool IsDialogueNow();
    static void SetIsDialogueNow(bool value);
    /// The hero's main bubble, or null while the scene has none.
    static PersonageDialoguePanel* Panel();
    static void SetPersonageDialoguePanel(PersonageDialoguePanel* panel);
    /// The line on screen and the lines waiting, for the developer tools and tests.
    static const std::string& CurrentLine();
    static std::vector<std::string> Queue();
    static float LastDialogueDuration();
    static bool IsSaved(std::string_view id);

    static void Load();
    static void Save();
    /// Forgets everything, as a new process would; for tests.
    static void Reset();

private:
    static void OnUpdate();
    static void OnCompleteQuest(const QuestData& quest, int index);
    static void OnStockAdd(int resourceId, int count);
    static void OnOpenWindow(WindowType type);
    static void OnCloseWindow(WindowType type);
};

} // namespace game
