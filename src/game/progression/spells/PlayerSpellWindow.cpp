/*
 * Runs the spell window: a list of cards for learned spells, an overlay with the hero's slots,
 * counters for upgrade resources, and the HUD button that reacts to the window. Cards and slots
 * report presses through callbacks to the window, which pairs a spell with a slot and passes the
 * pair to PlayerSpellManager. The manager's events change the record, and the cards, slots and
 * colours are then read from it again. Event subscriptions of the window and the overlay last only
 * while it is open, whereas the card list keeps its own until it is destroyed.
 */
#include "game/progression/spells/PlayerSpellWindow.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellItem);
ENGINE_REGISTER(PlayerSpellItemContent);
ENGINE_REGISTER(PlayerSpellPanelItem);
ENGINE_REGISTER(PlayerSpellWindowPanel);
ENGINE_REGISTER(PlayerSpellWindow);
ENGINE_REGISTER(OpenPlayerSpellWindow);

namespace {

engine::Ref<PlayerSpellWindow> instance;

// An id without a sprite gives an empty name, so callers need no null test.
std::string SpriteName(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

std::string Plain(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

} // namespace

// One card.

void PlayerSpellItem::Describe(engine::Type<PlayerSpellItem>& type) {
    type.Field("DefaultBackColor", &PlayerSpellItem::DefaultBackColor);
    type.Field("UsedBackColor", &PlayerSpellItem::UsedBackColor);
    type.Field("SelectBackColor", &PlayerSpellItem::SelectBackColor);
    type.Field("newImage", &PlayerSpellItem::newImage);
    type.Field("backImage", &PlayerSpellItem::backImage);
    type.Field("iconImage", &PlayerSpellItem::iconImage);
    type.Field("runeImages", &PlayerSpellItem::runeImages);
    type.Field("nameText", &PlayerSpellItem::nameText);
    type.Field("descriptionText", &PlayerSpellItem::descriptionText);
    type.Field("manacostText", &PlayerSpellItem::manacostText);
    type.Field("cooldownText", &PlayerSpellItem::cooldownText);
    type.Field("levelText", &PlayerSpellItem::levelText);
    type.Field("powerText", &PlayerSpellItem::powerText);
    type.Field("maxLevelText", &PlayerSpellItem::maxLevelText);
    type.Field("selectSpellButton", &PlayerSpellItem::selectSpellButton);
    type.Field("upgradeButton", &PlayerSpellItem::upgradeButton);
    type.Field("upgradeButtonActive", &PlayerSpellItem::upgradeButtonActive);
    type.Field("costItem", &PlayerSpellItem::costItem);
    type.Field("glowItemComponent", &PlayerSpellItem::glowItemComponent);
}

// Binds the card to a spell and fills in what does not change with level. Level, price and
// background are left to UpdateUpgradeButton and UnselectItem, which AddNewItem calls right after.
void PlayerSpellItem::Init(int spellId, engine::Callback<int> onSelect, const std::vector<int>& runes,
                           engine::Callback<int> onUpgrade) {
    currSpellId = spellId;
    onSelectSpell = std::move(onSelect);
    onSpellUpgradeButtonClick = std::move(onUpgrade);
    GetObject().SetName("Spell " + std::to_string(spellId));
    // The buttons are wired once, while the callbacks and the spell id are replaced on each call;
    // the handlers read the current ones when pressed.
    if (!wired) {
        wired = true;
        if (selectSpellButton) selectSpellButton->OnClick.Add({this, &PlayerSpellItem::OnSelect});
        if (upgradeButton) upgradeButton->OnClick.Add({this, &PlayerSpellItem::OnUpgrade});
    }
    if (iconImage) iconImage->SetSprite(SpriteName(spellId));
    if (nameText) nameText->SetText(LocalesManager::LocaleNameEntity(spellId).value_or(""));
    if (descriptionText) descriptionText->SetText(LocalesManager::LocaleDescriptionEntity(spellId).value_or(""));
    for (std::size_t i = 0; i < runeImages.size(); ++i) {
        engine::Image* image = runeImages[i].Get();
        if (!image) continue;
        // Images beyond the last rune are switched off: with four images and two runes, 0 and 1
        // are shown and 2 and 3 hidden. Runes beyond the last image are not shown.
        image->GetObject().SetActive(i < runes.size());
        if (i < runes.size()) image->SetSprite(SpriteName(runes[i]));
    }
    const SpellData spell = EntitiesDataManager::GetComponent<SpellData>(spellId);
    if (manacostText) manacostText->SetText(Plain(static_cast<float>(spell.ManaCostUse)));
    if (cooldownText) cooldownText->SetText(Plain(spell.Cooldown));
}

void PlayerSpellItem::OnSelect() {
    if (onSelectSpell) onSelectSpell(currSpellId);
}

void PlayerSpellItem::OnUpgrade() {
    if (onSpellUpgradeButtonClick) onSpellUpgradeButtonClick(currSpellId);
}

// Takes the level plus one, as both callers pass it, and takes the one off again: a new spell at
// level 0 arrives as 1, is shown as 0 and gets the power and price of level 0.
void PlayerSpellItem::UpdateUpgradeButton(int shownLevel) {
    const int level = shownLevel - 1;
    const SpellUpgradeData& rules = PlayerSpellManager::UpgradeData();
    if (levelText)
        levelText->SetText(
            LocalesManager::Locale("Lv. &/&", {std::to_string(level), std::to_string(rules.MaxSpellLevel)}));
    if (powerText) powerText->SetText("+" + std::to_string(rules.GetPower(level)) + "%");
    const bool top = rules.IsMaxLevel(level);
    const std::optional<Cost> cost = rules.GetCost(level);
    if (costItem) {
        // The price is shown only if there is a next level and the rules have a price for it;
        // otherwise the item is hidden and cost is not read.
        costItem->GetObject().SetActive(!top && cost);
        if (!top && cost)
            costItem->UpdateItem(cost->Count, Stock::GetCount(cost->ResourceType), SpriteName(cost->ResourceType));
    }
    if (maxLevelText) maxLevelText->SetActive(top);
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(!top && cost && Stock::IsEnough(*cost));
}

engine::Color PlayerSpellItem::BackColor() const { return backImage ? backImage->color : DefaultBackColor; }

// The colour depends on the record, not on the colour before, so the call also brings a card up to
// date after its spell has entered or left a slot.
void PlayerSpellItem::UnselectItem() {
    if (backImage)
        backImage->color =
            PlayerSpellSaveManager::IsSpellContainsInSpellPanel(currSpellId) ? UsedBackColor : DefaultBackColor;
}

void PlayerSpellItem::SelectItem() {
    if (backImage) backImage->color = SelectBackColor;
}

void PlayerSpellItem::ActiveNew() {
    if (newImage) newImage->SetActive(true);
}

void PlayerSpellItem::DeactiveNew() {
    if (newImage) newImage->SetActive(false);
}

void PlayerSpellItem::PlayGlow() {
    if (glowItemComponent) glowItemComponent->PlayGlowAnim();
}

void PlayerSpellItem::StopGlow() {
    if (glowItemComponent) glowItemComponent->StopGlowAnim();
}

// The card list.

void PlayerSpellItemContent::Describe(engine::Type<PlayerSpellItemContent>& type) {
    type.Field("itemTemplate", &PlayerSpellItemContent::itemTemplate);
    type.Field("itemHeight", &PlayerSpellItemContent::itemHeight);
    type.Field("contentTransform", &PlayerSpellItemContent::contentTransform);
    type.Field("noSpellsText", &PlayerSpellItemContent::noSpellsText);
}

// The callback is stored before the cards are made, because each new card receives a copy of it in
// AddNewItem. Cards made here get no new mark; only those added later by UpdateItems do.
void PlayerSpellItemContent::Init(engine::Callback<int> onSelectSpellButtonClick) {
    needSortItems = true;
    onSelectSpellButtonClickAction = std::move(onSelectSpellButtonClick);
    CreateItems();
    if (!subscribed) PlayerSpellManager::OnSpellChange.Add({this, &PlayerSpellItemContent::OnSpellChange});
    subscribed = true;
}

// The event outlives the list, so the handler must be taken off before the object is gone.
void PlayerSpellItemContent::WhenDestroyed() {
    if (subscribed) PlayerSpellManager::OnSpellChange.Remove({this, &PlayerSpellItemContent::OnSpellChange});
    subscribed = false;
}

void PlayerSpellItemContent::CreateItems() { Refresh(false); }

// The order matters: the refresh may add cards, the height counts them, and the sort then places
// them.
void PlayerSpellItemContent::UpdateItems() {
    Refresh(true);
    UpdateContentSize();
    SortingItems();
}

// Brings the cards in line with the learned combinations. Existing cards are kept and only
// refreshed; a spell without one gets it here. With addMissing the new card is also marked as new.
void PlayerSpellItemContent::Refresh(bool addMissing) {
    const auto& learned = PlayerSpellSaveManager::GetLearnedCombSpells();
    if (noSpellsText) noSpellsText->SetActive(learned.Empty());
    for (const auto& [key, learnedSpell] : learned) {
        const int spell = PlayerSpellManager::GetSpellIdByCombId(key);
        // A learned key whose spell has no data ends the pass: nothing after it could be shown in order.
        if (!IsCorrectSpell(spell)) return;
        // Cards are keyed by spell, so two learned combinations of the same spell share one card.
        if (!items.Find(spell)) {
            AddNewItem(spell);
            // The mark has to be set after AddNewItem, which switches it off.
            if (PlayerSpellItem* made = GetItem(spell); made && addMissing) made->ActiveNew();
        }
        if (PlayerSpellItem* card = GetItem(spell)) {
            // The level is read from the record each time, so an upgrade shows at the next
            // refresh.
            card->UpdateUpgradeButton(PlayerSpellSaveManager::GetSpellLevel(spell) + 1);
            card->UnselectItem();
        }
    }
}

// Makes a card under the content transform, or under this object if there is none. The entry in
// items is what keeps the next refresh from making another card for the spell.
void PlayerSpellItemContent::AddNewItem(int spellId) {
    engine::Object& made =
        engine::Templates::Instantiate(itemTemplate, contentTransform ? &contentTransform->GetObject() : &GetObject());
    auto* card = made.Get<PlayerSpellItem>();
    if (!card) return;
    card->Init(spellId, onSelectSpellButtonClickAction, GetRuneIds(spellId),
               {this, &PlayerSpellItemContent::OnSpellUpgradeButtonClick});
    card->DeactiveNew();
    card->UpdateUpgradeButton(PlayerSpellSaveManager::GetSpellLevel(spellId) + 1);
    card->UnselectItem();
    items[spellId] = card;
    // A new object does not yet have its place among the slotted and unslotted cards, so the next
    // SortingItems must run.
    needSortItems = true;
}

std::vector<int> PlayerSpellItemContent::GetRuneIds(int spellId) {
    std::vector<int> runes;
    for (const SpellRuneCombination& recipe : PlayerSpellManager::Data().Combinations)
        if (recipe.ResultSpell.Value == spellId)
            for (int rune : recipe.RuneIds()) runes.push_back(rune);
    return runes;
}

void PlayerSpellItemContent::OnSpellUpgradeButtonClick(int spellId) {
    // All cards are refreshed, not just the upgraded one: the resources spent may have made other
    // upgrades too expensive.
    if (PlayerSpellManager::TryUpgradeSpell(spellId)) UpdateItems();
}

// Null for a spell without a card, which turns the glow, selection and scroll calls below into
// no-ops for it.
PlayerSpellItem* PlayerSpellItemContent::GetItem(int spellId) const {
    const engine::Ref<PlayerSpellItem>* card = items.Find(spellId);
    return card ? card->Get() : nullptr;
}

void PlayerSpellItemContent::PlayGlow(int spellId) {
    if (PlayerSpellItem* card = GetItem(spellId)) card->PlayGlow();
}

void PlayerSpellItemContent::StopGlow(int spellId) {
    if (PlayerSpellItem* card = GetItem(spellId)) card->StopGlow();
}

void PlayerSpellItemContent::SelectItem(int spellId) {
    if (PlayerSpellItem* card = GetItem(spellId)) card->SelectItem();
}

void PlayerSpellItemContent::UnselectItem(int spellId) {
    if (PlayerSpellItem* card = GetItem(spellId)) card->UnselectItem();
}

bool PlayerSpellItemContent::IsCorrectSpell(int spellId) { return PlayerSpellManager::CorrectSpellId(spellId); }

// The order on screen, by sibling index, which after sorting can differ from the order in items.
// ScrollTo needs it to find a card's row.
std::vector<PlayerSpellItem*> PlayerSpellItemContent::OrderedItems() const {
    std::vector<PlayerSpellItem*> cards;
    for (const auto& [spell, card] : items)
        if (card) cards.push_back(card.Get());
    std::stable_sort(cards.begin(), cards.end(), [](PlayerSpellItem* a, PlayerSpellItem* b) {
        return a->GetObject().SiblingIndex() < b->GetObject().SiblingIndex();
    });
    return cards;
}

void PlayerSpellItemContent::UpdateContentSize() {
    engine::RectTransform* list = contentTransform.Get();
    if (!list) return;
    int active = 0;
    for (const auto& [spell, card] : items)
        if (card && card->GetObject().ActiveSelf()) ++active;
    // One row is a card and its gap. If itemHeight were 90 and the gap 10, three active cards
    // would make the list 300 high. Hidden cards take no room.
    list->sizeDelta.y = (itemHeight + kCardGap) * static_cast<float>(active);
}

// Puts the cards of slotted spells first and otherwise keeps the order of items: from 11, 22, 33,
// 44 with 33 in a slot comes 33, 11, 22, 44. Several slotted cards also follow that order, not
// their slot numbers.
void PlayerSpellItemContent::SortingItems() {
    // Sorting is done only on request, so a plain refresh does not move cards; Init and AddNewItem
    // set the flag.
    if (!needSortItems || items.Size() < 2) return;
    std::vector<PlayerSpellItem*> cards;
    for (const auto& [spell, card] : items)
        if (card) cards.push_back(card.Get());
    std::stable_partition(cards.begin(), cards.end(), [](PlayerSpellItem* card) {
        return PlayerSpellSaveManager::IsSpellContainsInSpellPanel(card->SpellId());
    });
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    needSortItems = false;
}

// Called when the window closes, so a new mark lasts for one opening at most.
void PlayerSpellItemContent::Cleanup() {
    for (const auto& [spell, card] : items)
        if (card) {
            card->DeactiveNew();
            card->StopGlow();
        }
}

// Moves the list so that the card's row comes to the top. With rows 100 high, the third card has
// index 2 and the target is y = 200; x is kept. The cards must already be created and sorted, or
// the row would be wrong.
void PlayerSpellItemContent::ScrollTo(int spellId) {
    engine::RectTransform* list = contentTransform.Get();
    PlayerSpellItem* card = GetItem(spellId);
    if (!list || !card) return;
    int index = 0;
    for (PlayerSpellItem* placed : OrderedItems()) {
        if (placed == card) break;
        ++index;
    }
    // A scroll still running would write to the same position as the new one.
    engine::tween::Kill(*list);
    const engine::Vec2 top{list->anchoredPosition.x, (itemHeight + kCardGap) * static_cast<float>(index)};
    engine::tween::Field(*list, &engine::RectTransform::anchoredPosition, top, kScrollSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

// One slot of the overlay.

void PlayerSpellPanelItem::Describe(engine::Type<PlayerSpellPanelItem>& type) {
    type.Field("selectButton", &PlayerSpellPanelItem::selectButton);
    type.Field("glowImage", &PlayerSpellPanelItem::glowImage);
    type.Field("glowComponent", &PlayerSpellPanelItem::glowComponent);
    type.Field("iconImage", &PlayerSpellPanelItem::iconImage);
    type.Field("lockImage", &PlayerSpellPanelItem::lockImage);
}

// Slot 0 is always open; slot n needs n units of the SlotId resource. With 1 in stock, slots 0 and
// 1 are open and slot 2 is locked.
bool PlayerSpellPanelItem::IsActiveSlot(int slot) { return slot == 0 || Stock::GetCount(SlotId) >= slot; }

void PlayerSpellPanelItem::Init(int slot, engine::Callback<int> onSelect) {
    currId = slot;
    onSelectSlot = std::move(onSelect);
    // Slot ids start at 0, but the object names start at 1.
    GetObject().SetName("Slot " + std::to_string(slot + 1));
    if (selectButton && !wired) selectButton->OnClick.Add({this, &PlayerSpellPanelItem::OnClick});
    wired = true;
    StopGlow();
}

void PlayerSpellPanelItem::OnClick() {
    // The lock is tested at the press, so a slot unlocked after Init works without being set up
    // again.
    if (IsActiveSlot(currId) && onSelectSlot) onSelectSlot(currId);
}

void PlayerSpellPanelItem::UpdateItem() {
    const int spell = PlayerSpellSaveManager::GetSpellInSlot(currId);
    if (iconImage) {
        // An empty slot hides the icon and leaves its old sprite in place; the sprite is set again
        // before a spell is shown.
        iconImage->GetObject().SetActive(spell != 0);
        if (spell != 0) iconImage->SetSprite(SpriteName(spell));
    }
    if (lockImage) lockImage->SetActive(!IsActiveSlot(currId));
}

// Marks a slot that can take the selected spell, so a locked slot stays dark even when the whole
// panel is asked to glow.
void PlayerSpellPanelItem::PlayGlow() {
    if (glowImage) glowImage->SetActive(IsActiveSlot(currId));
}

void PlayerSpellPanelItem::StopGlow() {
    if (glowImage) glowImage->SetActive(false);
}

// A second, separate glow for the one slot pressed before any spell was selected. Stopping one
// glow leaves the other as it is.
void PlayerSpellPanelItem::PlayGlowAnim() {
    if (glowComponent) glowComponent->PlayGlowAnim();
}

void PlayerSpellPanelItem::StopGlowAnim() {
    if (glowComponent) glowComponent->StopGlowAnim();
}

// The overlay.

void PlayerSpellWindowPanel::Describe(engine::Type<PlayerSpellWindowPanel>& type) {
    type.Field("items", &PlayerSpellWindowPanel::items);
    type.Field("showable", &PlayerSpellWindowPanel::showable);
}

void PlayerSpellWindowPanel::Init(engine::Callback<int> onSlot) {
    // The position in items is the slot id, so the list must be in slot order.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->Init(static_cast<int>(i), onSlot);
}

// Null for an id outside the list or an empty reference; the glow calls for a single slot then do
// nothing.
PlayerSpellPanelItem* PlayerSpellWindowPanel::Item(int slotId) const {
    if (slotId < 0 || static_cast<std::size_t>(slotId) >= items.size()) return nullptr;
    return items.at(static_cast<std::size_t>(slotId)).Get();
}

// May be called again while shown: the subscriptions are made once, and the slots are redrawn each
// time.
void PlayerSpellWindowPanel::ShowPanel() {
    if (!subscribed) {
        WindowManager::OnOpenWindow.Add({this, &PlayerSpellWindowPanel::OnOpenWindow});
        WindowManager::OnCloseWindow.Add({this, &PlayerSpellWindowPanel::OnCloseWindow});
        PlayerSpellManager::OnSpellChange.Add({this, &PlayerSpellWindowPanel::OnSpellChange});
        subscribed = true;
    }
    UpdatePanel();
}

// Hides first and unsubscribes after, and can be repeated. WhenDestroyed relies on that, as the
// panel may or may not be open at that point.
void PlayerSpellWindowPanel::HidePanel() {
    ResetPanel();
    if (!subscribed) return;
    WindowManager::OnOpenWindow.Remove({this, &PlayerSpellWindowPanel::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &PlayerSpellWindowPanel::OnCloseWindow});
    PlayerSpellManager::OnSpellChange.Remove({this, &PlayerSpellWindowPanel::OnSpellChange});
    subscribed = false;
}

void PlayerSpellWindowPanel::WhenDestroyed() { HidePanel(); }

void PlayerSpellWindowPanel::UpdatePanel() {
    for (const auto& item : items)
        if (item) item->UpdateItem();
    if (showable) showable->Show();
}

void PlayerSpellWindowPanel::ResetPanel() {
    if (showable) showable->Hide();
}

// While the spell window is open, another window opening hides the overlay and one closing brings
// it back. The spell window's own events are left out because its OpenWindow and CloseWindow show
// and hide the panel themselves.
void PlayerSpellWindowPanel::OnOpenWindow(WindowType type) {
    if (type != WindowType::PlayerSpellWindow) ResetPanel();
}

void PlayerSpellWindowPanel::OnCloseWindow(WindowType type) {
    if (type != WindowType::PlayerSpellWindow) UpdatePanel();
}

void PlayerSpellWindowPanel::PlayGlowSlots() {
    for (const auto& item : items)
        if (item) item->PlayGlow();
}

void PlayerSpellWindowPanel::StopGlowSlots() {
    for (const auto& item : items)
        if (item) item->StopGlow();
}

void PlayerSpellWindowPanel::PlaySelectedSlotGlowAnim(int slotId) {
    if (PlayerSpellPanelItem* item = Item(slotId)) item->PlayGlowAnim();
}

void PlayerSpellWindowPanel::StopSelectedSlotGlowAnim(int slotId) {
    if (PlayerSpellPanelItem* item = Item(slotId)) item->StopGlowAnim();
}

// The window.

void PlayerSpellWindow::Describe(engine::Type<PlayerSpellWindow>& type) {
    type.Base<WindowBase>();
    type.Field("SpellUpgradeResources", &PlayerSpellWindow::SpellUpgradeResources);
    type.Field("backTapCloseButton", &PlayerSpellWindow::backTapCloseButton);
    type.Field("spellPanel", &PlayerSpellWindow::spellPanel);
    type.Field("itemContent", &PlayerSpellWindow::itemContent);
    type.Field("needResourceItems", &PlayerSpellWindow::needResourceItems);
}

// Null if neither the window manager nor the scene has the window; a later call then searches
// again.
PlayerSpellWindow* PlayerSpellWindow::Instance() {
    if (!instance) {
        if (auto* found = WindowManager::GetWindow<PlayerSpellWindow>(WindowType::PlayerSpellWindow))
            instance = *found;
        else if (auto* any = engine::FindAny<PlayerSpellWindow>(true))
            instance = *any;
    }
    return instance.Get();
}

void PlayerSpellWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    // Cards, slots and handlers are set up once; a second pass would wire the close button twice.
    if (wired) return;
    wired = true;
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PlayerSpellWindow::OnCloseButtonClick});
    if (itemContent) itemContent->Init({this, &PlayerSpellWindow::OnSelectSpellButtonClick});
    if (spellPanel) spellPanel->Init({this, &PlayerSpellWindow::OnPanelSlotButtonClick});
    // Counters and resource ids are paired by position and the shorter list sets the end: with
    // three counters and two ids the third is not filled. The sprite is given only here;
    // UpdateCounters later passes just the amount.
    for (std::size_t i = 0; i < needResourceItems.size() && i < SpellUpgradeResources.size(); ++i)
        if (NeedResourceItem* counter = needResourceItems[i].Get()) {
            const int id = SpellUpgradeResources[i];
            counter->UpdateItem(id, Stock::GetCount(id), SpriteName(id));
        }
}

void PlayerSpellWindow::SubscribeStock(bool on) {
    // Asking for the state already in force does nothing, so opening twice does not double the
    // handlers, and closing or destroying an unopened window is harmless.
    if (on == stockSubscribed) return;
    stockSubscribed = on;
    if (on) {
        Stock::OnAddResource.Add({this, &PlayerSpellWindow::OnUpdateStock});
        Stock::OnTakeResource.Add({this, &PlayerSpellWindow::OnUpdateStock});
    } else {
        Stock::OnAddResource.Remove({this, &PlayerSpellWindow::OnUpdateStock});
        Stock::OnTakeResource.Remove({this, &PlayerSpellWindow::OnUpdateStock});
    }
}

void PlayerSpellWindow::UpdateCounters() {
    for (std::size_t i = 0; i < needResourceItems.size() && i < SpellUpgradeResources.size(); ++i)
        if (NeedResourceItem* counter = needResourceItems[i].Get())
            counter->UpdateItem(SpellUpgradeResources[i], Stock::GetCount(SpellUpgradeResources[i]));
}

// Everything is brought up to date before Show, so the window does not appear with the amounts of
// its last opening.
void PlayerSpellWindow::OpenWindow() {
    SubscribeStock(true);
    if (spellPanel) spellPanel->ShowPanel();
    if (itemContent) itemContent->UpdateItems();
    UpdateCounters();
    Show();
}

void PlayerSpellWindow::CloseWindow() {
    SubscribeStock(false);
    if (spellPanel) {
        spellPanel->HidePanel();
        spellPanel->StopGlowSlots();
    }
    if (itemContent) itemContent->Cleanup();
    // A spell selected but not placed is forgotten, so the next opening does not start with it.
    currSpellId = 0;
    // A one-time request from CloseWindowData. It is cleared before hiding, so the next ordinary
    // close goes through Hide again.
    if (immediatelyHide) {
        immediatelyHide = false;
        HideImmediately();
        return;
    }
    Hide();
}

// The open comes first because OpenWindow creates missing cards and sorts them; a spell learned
// since the last opening would otherwise have no card to glow or scroll to. The id is kept so that
// selecting this card later stops its glow.
void PlayerSpellWindow::OpenWindowData(int spellId) {
    openDataSpellId = spellId;
    WindowManager::OpenWindow(WindowType::PlayerSpellWindow);
    if (!itemContent) return;
    itemContent->PlayGlow(spellId);
    itemContent->ScrollTo(spellId);
}

void PlayerSpellWindow::CloseWindowData() {
    // Must be set before the manager is called, since CloseWindow reads it.
    immediatelyHide = true;
    WindowManager::CloseWindow(*this);
}

// Resources that are not used for upgrades are ignored. For the others all counters are updated,
// the changed one is animated, and the cards are refreshed because their upgrade buttons depend on
// the stock.
void PlayerSpellWindow::OnUpdateStock(int id, int /*count*/) {
    const auto found = std::find(SpellUpgradeResources.begin(), SpellUpgradeResources.end(), id);
    if (found == SpellUpgradeResources.end()) return;
    UpdateCounters();
    const std::size_t index = static_cast<std::size_t>(found - SpellUpgradeResources.begin());
    if (index < needResourceItems.size() && needResourceItems[index]) needResourceItems[index]->PlayPumpAnim();
    if (itemContent) itemContent->UpdateItems();
}

// One half of the pairing; OnPanelSlotButtonClick is the other. If no slot is waiting, the spell
// is marked, the open slots glow and the window waits for a slot.
void PlayerSpellWindow::OnSelectSpellButtonClick(int spellId) {
    if (!itemContent || !spellPanel) return;
    if (spellId == openDataSpellId) itemContent->StopGlow(spellId);
    if (currSpellId != 0) {
        itemContent->UnselectItem(currSpellId);
        // Pressing the selected card again cancels the selection. Pressing another card only
        // clears the old mark and goes on with the new spell.
        if (currSpellId == spellId) {
            spellPanel->StopGlowSlots();
            currSpellId = 0;
            return;
        }
    }
    currSpellId = spellId;
    // A slot was pressed first, so this press completes the pair and nothing needs to be marked.
    if (isSlotChoosed) {
        OnSubmitSpellButtonClick();
        return;
    }
    itemContent->SelectItem(spellId);
    spellPanel->StopSelectedSlotGlowAnim(currSlotId);
    currSlotId = 0;
    spellPanel->PlayGlowSlots();
    onSelectSpell.RaiseGuarded(spellId);
}

void PlayerSpellWindow::OnPanelSlotButtonClick(int slotId) {
    if (!spellPanel) return;
    // A second slot pressed while one is waiting trades their spells. With 11 in slot 0 and 22 in
    // slot 1, pressing 0 and then 1 submits spell 22 for slot 0, and ChangeSpell moves 11 to slot
    // 1. If the second slot is empty, nothing changes and the first keeps waiting.
    if (isSlotChoosed && slotId != currSlotId) {
        currSpellId = PlayerSpellSaveManager::GetSpellInSlot(slotId);
        if (currSpellId != 0) OnSubmitSpellButtonClick();
        return;
    }
    currSlotId = slotId;
    isSlotChoosed = true;
    // No spell yet: the slot glows by itself until a card or another slot is pressed.
    if (currSpellId == 0) {
        spellPanel->PlaySelectedSlotGlowAnim(slotId);
        return;
    }
    if (PlayerSpellManager::IsCanChangeSpell(slotId, currSpellId)) {
        OnSubmitSpellButtonClick();
        spellPanel->StopGlowSlots();
    } else {
        // The change was refused, for example because the slot's spell is on cooldown. The slot is
        // released but the spell stays selected, so another slot can be tried.
        isSlotChoosed = false;
    }
}

// Carries out the pair held in currSlotId and currSpellId, then clears it. The cards are refreshed
// after the change, so their colours show the new slots.
void PlayerSpellWindow::OnSubmitSpellButtonClick() {
    PlayerSpellManager::ChangeSpell(currSlotId, currSpellId);
    isSlotChoosed = false;
    if (spellPanel) {
        // Needs the slot id, so it has to come before the reset below.
        spellPanel->StopSelectedSlotGlowAnim(currSlotId);
        spellPanel->StopGlowSlots();
    }
    if (itemContent) itemContent->UpdateItems();
    currSpellId = 0;
    // 0 is also the id of the first slot, so isSlotChoosed, not this value, tells whether a slot
    // is waiting.
    currSlotId = 0;
}

// Covers a window destroyed while open, when CloseWindow has not taken the stock handlers off.
void PlayerSpellWindow::WhenDestroyed() {
    SubscribeStock(false);
    WindowBase::WhenDestroyed();
}

// The HUD button.

void OpenPlayerSpellWindow::Describe(engine::Type<OpenPlayerSpellWindow>& type) {
    type.Field("newImage", &OpenPlayerSpellWindow::newImage);
    type.Field("glow", &OpenPlayerSpellWindow::glow);
}

// The button listens for as long as it exists, not just while a window is open, since its mark and
// glow depend on windows opening and closing.
void OpenPlayerSpellWindow::WhenStarted() {
    if (subscribed) return;
    subscribed = true;
    WindowManager::OnOpenWindow.Add({this, &OpenPlayerSpellWindow::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &OpenPlayerSpellWindow::OnCloseWindow});
}

void OpenPlayerSpellWindow::WhenDestroyed() {
    if (!subscribed) return;
    WindowManager::OnOpenWindow.Remove({this, &OpenPlayerSpellWindow::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &OpenPlayerSpellWindow::OnCloseWindow});
}

void OpenPlayerSpellWindow::OnOpenWindow(WindowType type) {
    if (type == WindowType::PlayerSpellWindow && glow) glow->StopGlowAnim();
}

// Waits for the class window, not the spell window: once it closes with the first class level
// already upgraded, the new mark and the glow are switched off. Before that upgrade, closing it
// changes nothing.
void OpenPlayerSpellWindow::OnCloseWindow(WindowType type) {
    if (type != WindowType::PlayerClassWindow || !PlayerClassInform::IsAlreadyUpgradeFirstLevel()) return;
    if (newImage) newImage->SetActive(false);
    if (glow) glow->StopGlowAnim();
}

void OpenPlayerSpellWindow::PlayGlow() {
    if (glow) glow->PlayGlowAnim();
}

} // namespace game
