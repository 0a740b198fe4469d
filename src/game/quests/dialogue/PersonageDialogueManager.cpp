/*
 * Holds one queue of lines and feeds it to the hero's bubble, with all state in a single object
 * shared by the static methods. ShowDialogue filters repeated ids, queues the text and calls
 * TryShowDialogue, which takes a line only when no window is open, nothing is paused, a panel
 * exists and the previous line's time is spent. OnUpdate counts that time down, then moves to the
 * next line or fades the bubble. Windows pause the flow and resume it through TryShowDialogue.
 */
#include "game/quests/dialogue/PersonageDialogueManager.h"

#include <algorithm>
#include <deque>

#include "engine/reflect/Type.h"
#include "engine/scene/Time.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

struct State {
    bool isInitialized = false;
    std::deque<std::string> dialogueQueue;
    std::string currentLine;
    // Seconds the current line still has to run, not its full length; 0 means no line is being
    // timed. Above 0 with the bubble hidden, it marks an interrupted line.
    float lastDialogueDuration = 0;
    bool isDialogueNow = false;
    bool isPauseNow = false;
    engine::Ref<PersonageDialoguePanel> panel;
    const PersonageDialogueManagerData* data = nullptr;
    PersonageDialogueSave save;
    std::vector<int> ignoredStockIdCache;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

State& Ready() {
    PersonageDialogueManager::Initialization();
    return S();
}

// Lengths are counted as the phone's strings count them: one unit a character, two beyond the basic plane.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes are skipped, so only the first byte of a UTF-8 character counts. A
        // two-byte é gives 1; a four-byte emoji, whose first byte is 0xF0 or above, gives 2.
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

ENGINE_REGISTER(PersonageDialogueManagerData);
ENGINE_REGISTER(PersonageDialogueSave);

void PersonageDialogueManagerData::Describe(engine::Type<PersonageDialogueManagerData>& type) {
    type.Base<IEManagerData>();
    type.Field("AfterQuestMessage", &PersonageDialogueManagerData::AfterQuestMessage);
    type.Field("OnStockAddMessage", &PersonageDialogueManagerData::OnStockAddMessage);
}

void PersonageDialogueSave::Describe(engine::Type<PersonageDialogueSave>& type) {
    type.Field("savedIds", &PersonageDialogueSave::savedIds);
}

void PersonageDialogueManager::Initialization() {
    State& s = S();
    if (s.isInitialized) return;
    // Set before the rest, so a call to Ready made while this runs returns at once instead of
    // initializing again.
    s.isInitialized = true;
    s.data = EntitiesDataManager::GetManagerData<PersonageDialogueManagerData>();
    if (s.data && !s.data->AfterQuestMessage.Empty())
        QuestManager::OnCompleteQuest.Add(&PersonageDialogueManager::OnCompleteQuest);
    if (s.data && !s.data->OnStockAddMessage.Empty()) Stock::OnAddResource.Add(&PersonageDialogueManager::OnStockAdd);
    Load();
    ApplicationLoader::SaveEvent.Add(&PersonageDialogueManager::Save);
    FrameUpdateEvent::OnUpdate.Add(&PersonageDialogueManager::OnUpdate);
    WindowManager::OnOpenWindow.Add(&PersonageDialogueManager::OnOpenWindow);
    WindowManager::OnCloseWindow.Add(&PersonageDialogueManager::OnCloseWindow);
    s.dialogueQueue.clear();
}

void PersonageDialogueManager::ShowDialogue(const std::string& text, const std::string& id,
                                            DialogueQueueBehaviour behaviour) {
    State& s = Ready();
    if (!id.empty()) {
        if (IsSaved(id)) return;
        // The id is recorded before the text is checked or queued, so even an empty text uses it
        // up. A repeated id has already returned above and leaves the queue untouched, whatever
        // the behaviour.
        s.save.savedIds.push_back(id);
    }
    if (text.empty()) return;
    if (behaviour != DialogueQueueBehaviour::AfterAllInQueue)
        ClearDialogueQueue(behaviour == DialogueQueueBehaviour::RemoveAllInQueue);
    s.dialogueQueue.push_back(text);
    TryShowDialogue();
}

void PersonageDialogueManager::ClearDialogueQueue(bool includeCurrent) {
    State& s = Ready();
    s.dialogueQueue.clear();
    // A zero time lets TryShowDialogue take a new line instead of bringing the old one back. If
    // none follows, OnUpdate finds isDialogueNow still set and fades the bubble.
    if (includeCurrent) s.lastDialogueDuration = 0;
}

void PersonageDialogueManager::Pause() {
    State& s = Ready();
    if (s.isPauseNow) return;
    s.isPauseNow = true;
    HideDialoguePanel(false);
}

void PersonageDialogueManager::PauseForCutScene() {
    // Cleared here because Pause only hides the bubble and returns early if a window has already
    // paused it. Any time left would make UnPause show the old line again.
    Ready().lastDialogueDuration = 0;
    Pause();
}

void PersonageDialogueManager::UnPause() {
    State& s = Ready();
    if (!s.isPauseNow) return;
    s.isPauseNow = false;
    TryShowDialogue();
}

bool PersonageDialogueManager::IsPaused() { return Ready().isPauseNow; }

float PersonageDialogueManager::CalculateTime(std::string_view text) {
    if (text.empty()) return 0;
    const float time = float(Utf16Length(text)) * DIALOGUE_TIME_PER_SYMBOL;
    // 20 units come to 3 s and are raised to 4; 40 give 6 s; 100 come to 15 s and are cut to 10.
    return std::clamp(time, MIN_DIALOGUE_TIME, MAX_DIALOGUE_TIME);
}

void PersonageDialogueManager::TryShowDialogue() {
    State& s = Ready();
    PersonageDialoguePanel* panel = s.panel.Get();
    // Checked before the queue is touched, so a line that cannot be shown yet keeps its place at
    // the front.
    if (WindowManager::IsSomeWindowOpen() || !panel) return;
    if (s.isPauseNow) return;
    if (s.lastDialogueDuration > 0) {
        // The line a window or a cut-scene interrupted comes back for the rest of its time.
        s.isDialogueNow = true;
        panel->Show();
        return;
    }
    if (s.dialogueQueue.empty()) return;
    s.currentLine = std::move(s.dialogueQueue.front());
    s.dialogueQueue.pop_front();
    // Above 0 for every queued line, since ShowDialogue refuses empty texts; OnUpdate relies on
    // this to tell that a new line has started.
    s.lastDialogueDuration = CalculateTime(s.currentLine);
    panel->ShowWithAnimation(s.currentLine);
    s.isDialogueNow = true;
    if (SoundManager::GetAudioClip(kDialogueSound)) SoundManager::PlaySound(kDialogueSound);
}

void PersonageDialogueManager::OnUpdate() {
    State& s = S();
    if (WindowManager::IsSomeWindowOpen()) return;
    if (s.lastDialogueDuration != 0) {
        s.lastDialogueDuration -= engine::Time::Delta();
        if (s.lastDialogueDuration > 0) return;
        // The countdown usually overshoots, say from 0.010 to -0.006. A negative rest would enter
        // this branch again on every frame and restart the fade each time.
        s.lastDialogueDuration = 0;
        TryShowDialogue();
        // Time above 0 here means TryShowDialogue has just put up the next line, so the bubble
        // must stay.
        if (s.lastDialogueDuration > 0) return;
        HideDialoguePanel(true);
        return;
    }
    if (s.isDialogueNow) HideDialoguePanel(true);
}

void PersonageDialogueManager::HideDialoguePanel(bool withAnimation) {
    State& s = S();
    if (PersonageDialoguePanel* panel = s.panel.Get()) {
        if (withAnimation)
            panel->HideWithAnimation(kHideSeconds);
        else
            panel->Hide();
    }
    // Cleared even without a panel, or OnUpdate would ask for the hide again on each frame.
    s.isDialogueNow = false;
}

bool PersonageDialogueManager::IsDialogueNow() { return S().isDialogueNow; }
void PersonageDialogueManager::SetIsDialogueNow(bool value) { S().isDialogueNow = value; }
PersonageDialoguePanel* PersonageDialogueManager::Panel() { return S().panel.Get(); }

void PersonageDialogueManager::SetPersonageDialoguePanel(PersonageDialoguePanel* panel) {
    // Uses S() rather than Ready, so a panel can register during its creation without loading the
    // settings or the save.
    State& s = S();
    s.panel = panel ? engine::Ref<PersonageDialoguePanel>(*panel) : engine::Ref<PersonageDialoguePanel>();
}

const std::string& PersonageDialogueManager::CurrentLine() { return S().currentLine; }

std::vector<std::string> PersonageDialogueManager::Queue() {
    const State& s = S();
    return {s.dialogueQueue.begin(), s.dialogueQueue.end()};
}

float PersonageDialogueManager::LastDialogueDuration() { return S().lastDialogueDuration; }

bool PersonageDialogueManager::IsSaved(std::string_view id) {
    const std::vector<std::string>& ids = Ready().save.savedIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void PersonageDialogueManager::OnCompleteQuest(const QuestData& quest, int) {
    const State& s = S();
    if (!s.data) return;
    if (const std::string* line = s.data->AfterQuestMessage.Find(quest.QuestId)) ShowDialogue(*line);
}

void PersonageDialogueManager::OnStockAdd(int resourceId, int) {
    State& s = S();
    if (!s.data) return;
    const std::string* line = s.data->OnStockAddMessage.Find(resourceId);
    if (!line) return;
    if (std::find(s.ignoredStockIdCache.begin(), s.ignoredStockIdCache.end(), resourceId) !=
        s.ignoredStockIdCache.end())
        return;
    s.ignoredStockIdCache.push_back(resourceId);
    // The resource id doubles as the saved id: resource 12 is stored as "12", which stops the line
    // in later runs, while the cache above stops it within this one.
    ShowDialogue(*line, std::to_string(resourceId));
}

void PersonageDialogueManager::OnOpenWindow(WindowType) { Pause(); }

// Only the last window to close gives the bubble back: a window closed over another leaves the pause in place, and
// so does one closed while a cut-scene has the game, which gives the bubble back itself. A cut-scene that ended
// under a window left nothing paused, so the lines that waited for the window are tried here.
void PersonageDialogueManager::OnCloseWindow(WindowType) {
    if (WindowManager::IsSomeWindowOpen() || CutSceneManager::HasGame()) return;
    if (IsPaused())
        UnPause();
    else
        TryShowDialogue();
}

void PersonageDialogueManager::Load() {
    S().save = SaveLoadDataManager::TryLoadValue<PersonageDialogueSave>(PersonageDialogueSave::SAVE_KEY)
                   .value_or(PersonageDialogueSave{});
}

void PersonageDialogueManager::Save() { SaveLoadDataManager::SaveValue(PersonageDialogueSave::SAVE_KEY, S().save); }

void PersonageDialogueManager::Reset() {
    if (state && state->isInitialized) {
        // Listeners go before the state does: an OnUpdate left in place would build a blank state
        // again through S().
        QuestManager::OnCompleteQuest.Remove(&PersonageDialogueManager::OnCompleteQuest);
        Stock::OnAddResource.Remove(&PersonageDialogueManager::OnStockAdd);
        ApplicationLoader::SaveEvent.Remove(&PersonageDialogueManager::Save);
        FrameUpdateEvent::OnUpdate.Remove(&PersonageDialogueManager::OnUpdate);
        WindowManager::OnOpenWindow.Remove(&PersonageDialogueManager::OnOpenWindow);
        WindowManager::OnCloseWindow.Remove(&PersonageDialogueManager::OnCloseWindow);
    }
    delete state;
    state = nullptr;
}

} // namespace game
