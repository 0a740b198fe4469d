// The lesson after the first craft: the screen dims, the spell book's button is lifted above the dim, then the new
// spell's card and the first slot, until the spell sits in its HUD button.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Button;
class Object;
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

class OpenPlayerSpellWindow;
class PlayGlowItemComponent;
class PlayerBlockControl;
class PlayerSpellItemContent;
class PlayerSpellWindow;
class PlayerSpellWindowPanel;
class SpellItem;
class SpellItemActive;
struct CombId;
struct QuestData;
enum class WindowType : int;

/// A widget lifted onto the lesson's layer, and where it goes back to.
struct LiftedWidget {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Object> parent;
    int siblingIndex = 0;
    engine::Vec2 anchorMin{0};
    engine::Vec2 anchorMax{0};
    engine::Vec2 pivot{0};
    engine::Vec2 anchoredPosition{0};
    engine::Vec2 sizeDelta{0};

    /// Moves `widget` under `layer` as its last child, in the same place on screen.
    void Lift(engine::RectTransform& widget, engine::RectTransform& layer);
    /// Back under its parent at its old place; nothing when nothing is lifted or the parent has gone.
    void Restore();
    bool IsLifted() const { return static_cast<bool>(rect); }
};

/// On the interface, over the windows; its own object is the layer the lifted widgets go to. It runs while quest
/// 417 is current, and starts when quest 404 completes; once 417 is complete it stays silent.
class PlayerSpellChangeTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellChangeTutorial>& type);

    static constexpr int CraftQuestId = 404;
    static constexpr int CompleteTutorialQuestId = 417;
    static constexpr int AfterCompleteTutorialQuestId = 424;
    /// Game-time seconds from the assignment to the spell book closing by itself.
    static constexpr float kCloseDelay = 1.5f;
    /// Game-time seconds from the book's closing to the dim lifting.
    static constexpr float kUndimDelay = 1;

    bool NeedTutorial() const { return needTutorial; }
    int LastCraftedSpell() const { return lastCraftedSpell; }

    engine::Ref<PlayerSpellWindow> window;
    engine::Ref<PlayerSpellItemContent> spellItemContent;
    engine::Ref<PlayerSpellWindowPanel> spellPanel;
    engine::Ref<engine::Button> windowCloseButton;
    engine::Ref<engine::Button> windowFadeCloseButton;
    engine::Ref<PlayGlowItemComponent> closeButtonGlow;
    /// The lesson's own dim, which also takes every tap that misses the lifted widgets.
    engine::Ref<engine::Object> fadeImage;
    /// The spell book's counters, hidden while the card is lifted.
    engine::Ref<engine::Object> upgradeResourcePanel;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void Start();
    static void SendAfterAssign();
    void FindHud();
    void Subscribe();
    void Unsubscribe();
    void PointAtBook();
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnAddCombSpell(CombId id, int spellId);
    void OnSpellChange(int slotId, int spellId);
    void OnSelectSpell(int spellId);
    void CloseBook();
    void Undim();
    void SetControlBlocked(bool blocked);

    engine::Ref<OpenPlayerSpellWindow> openPlayerSpellWindow;
    engine::Ref<SpellItem> spellItem;
    engine::Ref<SpellItemActive> spellItemActive;
    LiftedWidget liftedButton;
    LiftedWidget liftedCard;
    LiftedWidget liftedPanel;
    bool started = false;
    bool needTutorial = false;
    bool subscribed = false;
    bool blocked = false;
    int lastCraftedSpell = 0;
    DelayCallData delayCloseWindow;
    DelayCallData delayUndim;
};

} // namespace game
