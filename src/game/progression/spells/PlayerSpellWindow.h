// The spell window: every learned spell as a card whose level can be raised, and the three HUD slots to put them
// in, by card then slot or slot then card. Its small companion shows one spell's description.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class NeedResourceItem;
class PlayGlowItemComponent;
class ShowableComponent;

/// One learned spell: icon, runes, mana and cooldown, level and power, and the price of the next level.
class PlayerSpellItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellItem>& type);

    void Init(int spellId, engine::Callback<int> onSelect, const std::vector<int>& runes,
              engine::Callback<int> onUpgrade);
    /// `shownLevel` is the stored level + 1.
    void UpdateUpgradeButton(int shownLevel);
    void UnselectItem();
    void SelectItem();
    void ActiveNew();
    void DeactiveNew();
    void PlayGlow();
    void StopGlow();
    int SpellId() const { return currSpellId; }
    engine::Color BackColor() const;

    engine::Color DefaultBackColor{179 / 255.0f, 231 / 255.0f, 1, 1};
    engine::Color UsedBackColor{179 / 255.0f, 197 / 255.0f, 1, 1};
    engine::Color SelectBackColor{179 / 255.0f, 1, 206 / 255.0f, 1};
    engine::Ref<engine::Object> newImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::Ref<engine::Image>> runeImages;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> manacostText;
    engine::Ref<engine::Text> cooldownText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Object> maxLevelText;
    engine::Ref<engine::Button> selectSpellButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<CostItem> costItem;
    engine::Ref<PlayGlowItemComponent> glowItemComponent;

private:
    void OnSelect();
    void OnUpgrade();
    engine::Callback<int> onSelectSpell;
    engine::Callback<int> onSpellUpgradeButtonClick;
    int currSpellId = 0;
    bool wired = false;
};

/// The card list. Cards are made once per learned spell and kept; slotted spells come first.
class PlayerSpellItemContent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellItemContent>& type);

    static constexpr float kCardGap = 12;
    static constexpr float kScrollSeconds = 0.2f;

    void Init(engine::Callback<int> onSelectSpellButtonClick);
    void CreateItems();
    void UpdateItems();
    void UpdateContentSize();
    void SortingItems();
    void Cleanup();
    void AddNewItem(int spellId);
    static std::vector<int> GetRuneIds(int spellId);
    void OnSpellUpgradeButtonClick(int spellId);
    PlayerSpellItem* GetItem(int spellId) const;
    void PlayGlow(int spellId);
    void StopGlow(int spellId);
    void SelectItem(int spellId);
    void UnselectItem(int spellId);
    void ScrollTo(int spellId);
    static bool IsCorrectSpell(int spellId);
    /// Cards in their placed order.
    std::vector<PlayerSpellItem*> OrderedItems() const;

    std::string itemTemplate;
    float itemHeight = 300;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::Object> noSpellsText;

protected:
    void WhenDestroyed() override;

private:
    void OnSpellChange(int, int) { needSortItems = true; }
    void Refresh(bool addMissing);

    engine::OrderedMap<int, engine::Ref<PlayerSpellItem>> items;
    engine::Callback<int> onSelectSpellButtonClickAction;
    bool needSortItems = true;
    bool subscribed = false;
};

/// One HUD slot as the window shows it: the spell in it, and its glows.
class PlayerSpellPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellPanelItem>& type);

    /// The resource whose count opens slots: slot i is open at a count of at least i.
    static constexpr int SlotId = 405;

    static bool IsActiveSlot(int slot);
    void Init(int slot, engine::Callback<int> onSelectSlot);
    void UpdateItem();
    void PlayGlow();
    void StopGlow();
    void PlayGlowAnim();
    void StopGlowAnim();
    int Slot() const { return currId; }

    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Object> glowImage;
    engine::Ref<PlayGlowItemComponent> glowComponent;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Object> lockImage;

private:
    void OnClick();
    engine::Callback<int> onSelectSlot;
    int currId = 0;
    bool wired = false;
};

/// The row of slot buttons over the HUD's spell buttons while the window is open.
class PlayerSpellWindowPanel final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellWindowPanel>& type);

    void Init(engine::Callback<int> onSlot);
    void ShowPanel();
    void HidePanel();
    void UpdatePanel();
    void ResetPanel();
    void PlayGlowSlots();
    void StopGlowSlots();
    void PlaySelectedSlotGlowAnim(int slotId);
    void StopSelectedSlotGlowAnim(int slotId);
    PlayerSpellPanelItem* Item(int slotId) const;

    std::vector<engine::Ref<PlayerSpellPanelItem>> items;
    engine::Ref<ShowableComponent> showable;

protected:
    void WhenDestroyed() override;

private:
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnSpellChange(int, int) { UpdatePanel(); }
    bool subscribed = false;
};

/// Window 19.
class PlayerSpellWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerSpellWindow>& type);

    static PlayerSpellWindow* Instance();

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Opens on that spell's card, which glows until tapped.
    void OpenWindowData(int spellId);
    /// Closes without the fade.
    void CloseWindowData();
    void OnUpdateStock(int id, int count);
    void OnSelectSpellButtonClick(int spellId);
    void OnPanelSlotButtonClick(int slotId);
    void OnSubmitSpellButtonClick();
    bool CanSubmitSpell() const { return currSpellId != 0 && isSlotChoosed; }
    int SelectedSpell() const { return currSpellId; }

    /// A spell selected while no slot is chosen.
    engine::Event<int> onSelectSpell;

    std::vector<int> SpellUpgradeResources{425, 426, 427};
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<PlayerSpellWindowPanel> spellPanel;
    engine::Ref<PlayerSpellItemContent> itemContent;
    std::vector<engine::Ref<NeedResourceItem>> needResourceItems;

protected:
    void WhenDestroyed() override;

private:
    void UpdateCounters();
    void SubscribeStock(bool on);

    int openDataSpellId = 0;
    int currSpellId = 0;
    int currSlotId = 0;
    bool isSlotChoosed = false;
    bool immediatelyHide = false;
    bool stockSubscribed = false;
    bool wired = false;
};

/// The HUD button to the spell window: a glow and a "new" mark.
class OpenPlayerSpellWindow final : public engine::Component {
public:
    static void Describe(engine::Type<OpenPlayerSpellWindow>& type);

    void PlayGlow();

    engine::Ref<engine::Object> newImage;
    engine::Ref<PlayGlowItemComponent> glow;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    bool subscribed = false;
};

} // namespace game
