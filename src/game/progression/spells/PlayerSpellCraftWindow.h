// The spell craft window of the craft bench: runes are tapped from the list into the slots, a hint line comments,
// and a recipe of a spell not yet learned, with the scrolls for it in stock, starts a timed craft in the bench.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class PlayGlowItemComponent;
class PlayerSpellCraftAnim;
class PlayerSpellCraftComplete;
class PlayerSpellCraftFinalSpell;
class ShowableComponent;
class SpellCraftBuilding;
class WatchRewardedButton;

ENGINE_ENUM(SpellCraftHintType, int, FirstOpen = 0, NotEnoughCost = 1, WrongCombinations = 2, AlreadyCrafted = 3,
            CorrectPlusVariants = 4, Correct = 5, DontFindRune = 6, NoCombinations = 7, Crafted = 8, KeepGoing = 9);

/// One rune of the list, with the count still free to place.
class PlayerSpellCraftRuneItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftRuneItem>& type);

    void Init(int runeId, engine::Callback<int> onClick);
    void UpdateItem();
    void UpdateItem(int reduceCount);
    void UpdateCanCombination(const std::vector<int>& runeIds, bool haveFreeSlot);
    void PlayGlow();
    void StopGlow();
    int RuneId() const { return currRuneId; }
    bool CantCombination() const { return cantCombination; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    /// The picture of a rune never found.
    std::string defaultSprite;
    engine::Ref<engine::Object> noCombinationImage;
    engine::Ref<PlayGlowItemComponent> glowItemComponent;

private:
    void OnClick();
    engine::Callback<int> onClick;
    int currRuneId = 0;
    bool cantCombination = false;
    bool wired = false;
};

/// The rune list, in the data's rune order, held runes first.
class PlayerSpellCraftRunes final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftRunes>& type);

    void Init(engine::Callback<int> onRuneClick);
    void UpdateItems();
    void UpdateItemsCount(const std::vector<int>& runeIds, int openSlotsCount);
    void PlayGlow();
    void StopGlow();
    const engine::OrderedMap<int, engine::Ref<PlayerSpellCraftRuneItem>>& Items() const { return items; }

    std::string itemTemplate;

private:
    engine::OrderedMap<int, engine::Ref<PlayerSpellCraftRuneItem>> items;
};

/// One rune slot: free, holding a rune, or locked until bought.
class PlayerSpellCraftRuneSlotItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftRuneSlotItem>& type);

    void Init(int slotId, engine::Callback<int, int> onRemove);
    void UpdateItem(int runeId);
    void ResetItem();
    void LockItem();
    void UnlockItem();
    bool CanRemoveFromCraft() const { return !isFree && runeId != 0 && !isLock; }
    bool IsFree() const { return isFree; }
    bool IsLock() const { return isLock; }
    int RuneId() const { return runeId; }

    engine::Ref<engine::Image> runeImage;
    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::CanvasGroup> frontImage;
    engine::Ref<engine::Button> button;

private:
    void OnRuneSlotButtonClick();
    engine::Callback<int, int> onRemoveFromCraftAction;
    int currSlotId = 0;
    int runeId = 0;
    bool isFree = true;
    bool isLock = false;
    bool wired = false;
};

class PlayerSpellCraftRuneSlots final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftRuneSlots>& type);

    void Init(engine::Callback<int, int> onRemove);
    void Cleanup();
    void AddRune(int runeId);
    PlayerSpellCraftRuneSlotItem* GetNextFreeSlot() const;
    bool CanAddRune() const { return GetNextFreeSlot() != nullptr; }
    void ResetRune(int slotId);
    void UnlockSlot(int slotId);
    void UpdateSlotStatus(int openCount);
    /// Shows the runes of the craft in progress.
    void UpdateCraftSlots();

    std::vector<engine::Ref<PlayerSpellCraftRuneSlotItem>> slotItems;
};

/// The line that says what the placed runes can and cannot do.
class PlayerSpellCraftHint final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftHint>& type);

    void UpdateHint(const std::vector<int>& runeIds, bool isCrafting);
    void Hide();
    void Show();
    void ShowText(SpellCraftHintType type);
    void ChangeColor(engine::Color colour);
    /// The type the last configuration chose.
    SpellCraftHintType Current() const { return current; }
    static bool IsMinimumRunesAdded(const std::vector<int>& runeIds) { return runeIds.size() >= 2; }
    static std::string TextOf(SpellCraftHintType type);

    engine::Ref<engine::Text> hintText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> backImage;
    engine::Color DefaultBackColor{121 / 255.0f, 205 / 255.0f, 241 / 255.0f, 1};
    engine::Color CorrectBackColor{121 / 255.0f, 241 / 255.0f, 103 / 255.0f, 1};
    engine::Color WrongBackColor{241 / 255.0f, 105 / 255.0f, 103 / 255.0f, 1};

private:
    void ConfigurationHintText(const std::vector<int>& runeIds);
    SpellCraftHintType current = SpellCraftHintType::FirstOpen;
};

/// Window 20. Idle (placing runes), crafting, finished (animation and panel); closing returns to idle while the
/// bench goes on crafting.
class PlayerSpellCraftWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerSpellCraftWindow>& type);

    static constexpr float kSpeedUpFromSeconds = 60;

    /// The boot scene's window, or null.
    static PlayerSpellCraftWindow* Instance();

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// The bench's zone: opens the window on it.
    void OpenWindowData(SpellCraftBuilding& building);
    void UpdateWindow();
    void UpdateCraftButton();
    bool IsCanSpellCraft() const;
    void UpdateHint();
    void UpdateProgress();
    void UpdateSpeedUpButton();

    void OnWatchRewardButton();
    void OnCraftComplete();
    void OnCraftButtonClick();
    void OnUpgradeButtonClick();
    void OnRuneButtonItemClick(int runeId);
    void OnRuneSlotButtonClick(int slotId, int runeId);
    void OnAnimFinishEnd();
    void OnCraftCompleteContinueButtonClick();
    void OnSpellItemButtonClick(int spellId);

    const std::vector<int>& RuneIds() const { return runeIds; }
    bool IsCrafting() const { return isCrafting; }
    int SlotOpenCount() const { return slotOpenCount; }
    SpellCraftBuilding* Building() const { return craftBuilding.Get(); }

    /// For the guides.
    engine::Event<> OnCombinationCorrect;
    engine::Event<> OnRuneSlotsUpdate;
    engine::Event<> OnCraftCompleteAction;

    int MaxSlotCount = 4;
    engine::Ref<engine::Button> craftButton;
    engine::Ref<ButtonActive> craftButtonActive;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<CostItem> costItem;
    engine::Ref<CostItem> upgradeCostItem;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<PlayerSpellCraftRunes> runes;
    engine::Ref<PlayerSpellCraftRuneSlots> runeSlots;
    engine::Ref<PlayerSpellCraftHint> hint;
    engine::Ref<PlayerSpellCraftFinalSpell> finalSpell;
    engine::Ref<PlayerSpellCraftAnim> anim;
    engine::Ref<PlayerSpellCraftComplete> craftComplete;
    engine::Ref<engine::Text> craftTimeText;
    engine::Ref<engine::Image> spellFillBar;
    engine::Ref<WatchRewardedButton> rewardedButton;
    std::string rewardedPlacement = "CraftBuilding";

protected:
    void WhenDestroyed() override;
    /// A developer's keys at the bench.
    void EveryFrame() override;

private:
    void UpdateUpgradeButton();
    void UnsubscribeBuilding();
    void SetFill(float fill);

    std::vector<int> runeIds;
    int craftSpellId = 0;
    std::pair<float, float> craftTime{0, 0};
    bool isCrafting = false;
    engine::Ref<SpellCraftBuilding> craftBuilding;
    int slotOpenCount = 0;
    bool wired = false;
};

} // namespace game
