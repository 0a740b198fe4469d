// The bench's lessons on crafting: the first guided craft with its intro, the guided one after it, and the light
// guidance for the second spell. Runes in stock glow, then the craft button once they make a recipe.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

class PlayGlowItemComponent;
class PlayerSpellCraftRunes;
class PlayerSpellCraftWindow;
class ShowableComponent;
struct QuestData;
enum class WindowType : int;

/// On the spell bench window. Once quests 403 and 419 are both complete it drops its subscriptions for good.
class PlayerSpellCraftWindowCraftTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftWindowCraftTutorial>& type);

    static constexpr int CraftQuestId = 402;
    static constexpr int CompleteTutorialQuestId = 403;
    static constexpr int CompleteTutorialQuestIdDva = 404;
    static constexpr int SoftCraftQuestId = 92;
    static constexpr int SoftCompleteTutorialQuestId = 419;
    static constexpr float kIntroHideSeconds = 0.25f;

    static bool IsNeedTutorial();
    bool IsGuided() const { return needHardTutotrial; }
    bool IsLight() const { return needSoftTutorial; }

    engine::Ref<PlayerSpellCraftWindow> window;
    engine::Ref<engine::Button> craftButton;
    engine::Ref<PlayGlowItemComponent> craftButtonGlow;
    engine::Ref<PlayerSpellCraftRunes> runes;
    /// The intro panel of the first guided craft, and its button.
    engine::Ref<engine::Button> tutorialButton;
    engine::Ref<ShowableComponent> firstTutorialShow;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> fadeCloseButton;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Init();
    void Cleanup();
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnTutorialButtonClick();
    void OnCombinationCorrect();
    void OnRuneSlotsUpdate();
    void OnCraftButtonClick();
    void OnCraftCompleteAction();
    void SetCloseButtons(bool on);

    bool needFirstHardTutotrial = false;
    bool needHardTutotrial = false;
    bool needSoftTutorial = false;
    bool subscribed = false;
    bool wired = false;
};

} // namespace game
