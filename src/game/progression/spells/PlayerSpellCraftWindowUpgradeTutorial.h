// The bench's lesson on rune slots: while the quest for a slot runs, the slot button glows until it is pressed.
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
class PlayerSpellCraftWindow;
struct QuestData;
enum class WindowType : int;

/// On the spell bench window. Once quest 416 is complete it drops its subscriptions for good.
class PlayerSpellCraftWindowUpgradeTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftWindowUpgradeTutorial>& type);

    static constexpr int UpgradeQuestId = 415;
    static constexpr int CompleteTutorialQuestId = 416;

    bool IsArmed() const { return needUpgradeTutorial; }

    engine::Ref<PlayerSpellCraftWindow> window;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<PlayGlowItemComponent> upgradeButtonGlow;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Cleanup();
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnUpgradeButtonClick();

    bool needUpgradeTutorial = false;
    bool subscribed = false;
};

} // namespace game
