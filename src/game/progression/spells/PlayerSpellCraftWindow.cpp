/*
 * Runs the spell craft window, from choosing runes to receiving the finished spell. Taps on the
 * rune list and on the slots come back to the window through callbacks, and the window keeps the
 * chosen runes in runeIds, then refreshes the counts, slots, hint and craft button from that list.
 * Starting a craft hands the runes to the building, whose events move the progress bar and report
 * the end; the finish animation then leads to the completion panel. The flag isCrafting blocks
 * changes to the runes from the start of a craft until the player continues or the window closes.
 * Placing a rune takes nothing from the stock, so the counts shown are the stock less the runes
 * placed.
 */
#include "game/progression/spells/PlayerSpellCraftWindow.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/crafting/SpellCraftBuilding.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/locale/LocalesManager.h"
#include "game/devtools/DevKeys.h"
#include "game/progression/spells/PlayerSpellCraftAnim.h"
#include "game/progression/spells/PlayerSpellDescriptionWindow.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellCraftRuneItem);
ENGINE_REGISTER(PlayerSpellCraftRunes);
ENGINE_REGISTER(PlayerSpellCraftRuneSlotItem);
ENGINE_REGISTER(PlayerSpellCraftRuneSlots);
ENGINE_REGISTER(PlayerSpellCraftHint);
ENGINE_REGISTER(PlayerSpellCraftWindow);

namespace {

constexpr float kSlotResetSeconds = 0.25f;
constexpr float kHintFadeSeconds = 0.1f;
constexpr float kHintColourSeconds = 0.2f;
constexpr float kProgressSeconds = 0.1f;
// A share of the slot's own scale, not an absolute size; UnlockItem multiplies the two.
constexpr float kUnlockPunch = 0.2f;
constexpr float kUnlockPunchSeconds = 0.1f;
constexpr float kUnlockShrinkSeconds = 0.5f;
constexpr float kFlashAlpha = 0.75f;
constexpr float kFlashInSeconds = 0.4f;
constexpr float kFlashOutSeconds = 0.2f;

// An id without a sprite gives an empty name, so callers can pass the result on without a null
// test.
std::string SpriteName(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

// Counts repeats, since the same rune may fill several slots: for {4, 7, 4} and rune 4 the result
// is 2.
int Placed(const std::vector<int>& runeIds, int rune) {
    return static_cast<int>(std::count(runeIds.begin(), runeIds.end(), rune));
}

// Filled by Instance() and looked up again only while it tests as empty.
engine::Ref<PlayerSpellCraftWindow> instance;

} // namespace

// One rune of the list.

void PlayerSpellCraftRuneItem::Describe(engine::Type<PlayerSpellCraftRuneItem>& type) {
    type.Field("button", &PlayerSpellCraftRuneItem::button);
    type.Field("iconImage", &PlayerSpellCraftRuneItem::iconImage);
    type.Field("countText", &PlayerSpellCraftRuneItem::countText);
    type.Field("defaultSprite", &PlayerSpellCraftRuneItem::defaultSprite);
    type.Field("noCombinationImage", &PlayerSpellCraftRuneItem::noCombinationImage);
    type.Field("glowItemComponent", &PlayerSpellCraftRuneItem::glowItemComponent);
}

// May be called again: the rune and the callback are replaced, while wired keeps the button from
// getting a second handler, which would report each tap twice.
void PlayerSpellCraftRuneItem::Init(int runeId, engine::Callback<int> click) {
    currRuneId = runeId;
    onClick = std::move(click);
    GetObject().SetName("Rune " + std::to_string(runeId));
    if (button && !wired) button->OnClick.Add({this, &PlayerSpellCraftRuneItem::OnClick});
    wired = true;
}

// cantCombination is set by UpdateCanCombination alone, so a tap is judged by the runes placed at
// the last refresh. The window checks the stock and the free slots itself.
void PlayerSpellCraftRuneItem::OnClick() {
    if (!cantCombination && onClick) onClick(currRuneId);
}

// Shows the full stock and judges the rune on its own, without regard to the runes already placed.
// Callers that have runes in the slots follow it with UpdateItemsCount, which corrects both the
// number and the mark.
void PlayerSpellCraftRuneItem::UpdateItem() {
    const bool held = Stock::Contains(currRuneId);
    const int count = Stock::GetCount(currRuneId);
    if (countText) {
        if (engine::Object* box = countText->GetObject().Parent()) box->SetActive(held);
        countText->SetText(TextFormater::CountTextToThousand(count));
    }
    // Being in the stock and having a count are separate tests: an entry with a count of 0 still
    // shows its own icon, but carries the mark.
    if (noCombinationImage)
        noCombinationImage->SetActive(!(held && PlayerSpellManager::HasCombinationWithRune(currRuneId) && count != 0));
    if (iconImage) iconImage->SetSprite(held ? SpriteName(currRuneId) : defaultSprite);
}

// Changes the number only. With 5 in stock and 2 placed it shows 3, and the stock itself stays at
// 5 until a craft is paid for elsewhere.
void PlayerSpellCraftRuneItem::UpdateItem(int reduceCount) {
    if (countText) countText->SetText(TextFormater::CountTextToThousand(Stock::GetCount(currRuneId) - reduceCount));
}

// Decides whether this rune can join the ones already placed. A rune absent from the stock is left
// as it was, with the mark UpdateItem gave it.
void PlayerSpellCraftRuneItem::UpdateCanCombination(const std::vector<int>& runeIds, bool haveFreeSlot) {
    if (!Stock::Contains(currRuneId)) return;
    bool cant = true;
    // Tests the whole stock, not what is left after placing. A rune whose copies are all in slots
    // can pass here, and the window's click handler then turns it down.
    if (haveFreeSlot && Stock::GetCount(currRuneId) != 0)
        cant = !PlayerSpellManager::HasCombinationWithRune(runeIds, currRuneId);
    if (noCombinationImage) noCombinationImage->SetActive(cant);
    cantCombination = cant;
}

void PlayerSpellCraftRuneItem::PlayGlow() {
    if (glowItemComponent) glowItemComponent->PlayGlowAnim();
}

void PlayerSpellCraftRuneItem::StopGlow() {
    if (glowItemComponent) glowItemComponent->StopGlowAnim();
}

// The list.

void PlayerSpellCraftRunes::Describe(engine::Type<PlayerSpellCraftRunes>& type) {
    type.Field("itemTemplate", &PlayerSpellCraftRunes::itemTemplate);
}

// Builds the list once; a later call returns at once and keeps the first callback. If no item
// could be made, the map is still empty and the next call tries again.
void PlayerSpellCraftRunes::Init(engine::Callback<int> onRuneClick) {
    if (!items.Empty()) return;
    for (int rune : PlayerSpellManager::Data().Runes) {
        // The configured list may name a rune twice; one item per rune keeps the map and the
        // objects on screen in step.
        if (items.Find(rune)) continue;
        engine::Object& made = engine::Templates::Instantiate(itemTemplate, &GetObject());
        auto* item = made.Get<PlayerSpellCraftRuneItem>();
        if (!item) continue;
        item->Init(rune, onRuneClick);
        items[rune] = item;
    }
}

// Sorts anew on each call because the stock changes between calls. The pointers in order are
// borrowed from items and live only for this call.
void PlayerSpellCraftRunes::UpdateItems() {
    std::vector<PlayerSpellCraftRuneItem*> order;
    for (const auto& [rune, item] : items)
        if (item) order.push_back(item.Get());
    // Held runes come first, then the larger count; equal ones keep the order of the map. Counts
    // of 0 and 5 among held runes and one rune not held give 5, 0, then the one not held.
    std::stable_sort(order.begin(), order.end(), [](PlayerSpellCraftRuneItem* a, PlayerSpellCraftRuneItem* b) {
        const bool heldA = Stock::Contains(a->RuneId());
        const bool heldB = Stock::Contains(b->RuneId());
        if (heldA != heldB) return heldA;
        return Stock::GetCount(a->RuneId()) > Stock::GetCount(b->RuneId());
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->UpdateItem();
        order[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    }
}

// Brings the numbers and marks in line with the runes placed, without sorting, so items do not
// move under the player's finger while runes are being chosen.
void PlayerSpellCraftRunes::UpdateItemsCount(const std::vector<int>& runeIds, int openSlotsCount) {
    // With 3 open slots and 3 runes placed there is no room, and each held rune gets the mark
    // whatever its combinations are.
    const bool freeSlot = static_cast<int>(runeIds.size()) < openSlotsCount;
    for (const auto& [rune, item] : items) {
        if (!item) continue;
        item->UpdateItem(Placed(runeIds, rune));
        item->UpdateCanCombination(runeIds, freeSlot);
    }
}

void PlayerSpellCraftRunes::PlayGlow() {
    for (const auto& [rune, item] : items)
        if (item && Stock::GetCount(rune) > 0) item->PlayGlow();
}

// Stops every item, not just those with stock, since a count may have dropped to 0 after its glow
// began.
void PlayerSpellCraftRunes::StopGlow() {
    for (const auto& [rune, item] : items)
        if (item) item->StopGlow();
}

// One slot.

void PlayerSpellCraftRuneSlotItem::Describe(engine::Type<PlayerSpellCraftRuneSlotItem>& type) {
    type.Field("runeImage", &PlayerSpellCraftRuneSlotItem::runeImage);
    type.Field("lockImage", &PlayerSpellCraftRuneSlotItem::lockImage);
    type.Field("frontImage", &PlayerSpellCraftRuneSlotItem::frontImage);
    type.Field("button", &PlayerSpellCraftRuneSlotItem::button);
}

// Starts the slot free and unlocked; UpdateSlotStatus locks it afterwards if it lies beyond the
// open ones. Calling again resets the state without adding a second click handler.
void PlayerSpellCraftRuneSlotItem::Init(int slotId, engine::Callback<int, int> onRemove) {
    currSlotId = slotId;
    onRemoveFromCraftAction = std::move(onRemove);
    isFree = true;
    isLock = false;
    if (lockImage) lockImage->SetActive(false);
    if (button && !wired) button->OnClick.Add({this, &PlayerSpellCraftRuneSlotItem::OnRuneSlotButtonClick});
    wired = true;
}

void PlayerSpellCraftRuneSlotItem::UpdateItem(int rune) {
    runeId = rune;
    isFree = false;
    if (engine::Image* image = runeImage.Get()) {
        // A slot emptied a moment ago may still be fading its old picture. Without this the fade
        // would go on and take the new rune's picture down to 0 as well.
        engine::tween::Kill(*image);
        image->SetSprite(SpriteName(rune));
        image->color.a = 1;
        image->GetObject().SetActive(true);
    }
}

// The slot counts as free at once, while the picture takes another 0.25 seconds to fade. A new
// rune may therefore arrive during the fade, which UpdateItem allows for.
void PlayerSpellCraftRuneSlotItem::ResetItem() {
    isFree = true;
    runeId = 0;
    if (engine::Image* image = runeImage.Get()) {
        engine::tween::Kill(*image);
        engine::tween::Alpha(*image, &engine::Image::color, 0.0f, kSlotResetSeconds).SetRealTime();
    }
}

void PlayerSpellCraftRuneSlotItem::OnRuneSlotButtonClick() {
    if (CanRemoveFromCraft() && onRemoveFromCraftAction) onRemoveFromCraftAction(currSlotId, runeId);
}

void PlayerSpellCraftRuneSlotItem::LockItem() {
    if (lockImage) {
        // UnlockItem shrinks the lock to a scale of 0, so the scale has to be put back to 1 or a
        // slot locked again would show no lock.
        engine::tween::Kill(lockImage->GetTransform());
        lockImage->GetTransform().SetLocalScale(engine::Vec3(1));
        lockImage->SetActive(true);
    }
    isLock = true;
}

// The slot can take runes at once; what follows is only show. The punch takes 0.1 seconds, the
// shrinking 0.5, then the front flashes up in 0.4 and down in 0.2, about 1.2 seconds in all. A
// slot without a lock picture skips the vibration and the animation.
void PlayerSpellCraftRuneSlotItem::UnlockItem() {
    isLock = false;
    engine::CanvasGroup* front = frontImage.Get();
    if (front) front->alpha = 0;
    engine::Object* lock = lockImage.Get();
    if (!lock) return;
    engine::Transform& icon = lock->GetTransform();
    // The punch grows with the slot: at a slot scale of 1.5 its strength is 0.2 * 1.5 = 0.3.
    const float scale = GetTransform().LocalScale().x;
    EasyVibration::Vibrate(VibrationType::LightImpact);
    engine::tween::Sequence()
        .Append(engine::tween::Punch(icon, engine::tween::Wobble::Scale, engine::Vec3(kUnlockPunch * scale),
                                     kUnlockPunchSeconds, 1, 1))
        .Append(engine::tween::Scale(icon, 0.0f, kUnlockShrinkSeconds).Ease(engine::Easing::Linear))
        .AppendCallback(
            {this,
             [this] {
                 // Both pictures are read from the fields again instead of being captured as
                 // pointers, because this runs more than half a second after the call and they may
                 // be gone by then.
                 if (lockImage) lockImage->SetActive(false);
                 if (engine::CanvasGroup* flash = frontImage.Get())
                     engine::tween::Sequence()
                         .Append(engine::tween::Field(*flash, &engine::CanvasGroup::alpha, kFlashAlpha, kFlashInSeconds)
                                     .Ease(engine::Easing::Linear))
                         .Append(engine::tween::Field(*flash, &engine::CanvasGroup::alpha, 0.0f, kFlashOutSeconds)
                                     .Ease(engine::Easing::Linear))
                         .SetRealTime();
             }})
        .SetRealTime();
}

// The slots.

void PlayerSpellCraftRuneSlots::Describe(engine::Type<PlayerSpellCraftRuneSlots>& type) {
    type.Field("slotItems", &PlayerSpellCraftRuneSlots::slotItems);
}

// The position in slotItems becomes the slot's id, the same number that ResetRune and UnlockSlot
// take as an index. Each slot gets its own copy of the callback.
void PlayerSpellCraftRuneSlots::Init(engine::Callback<int, int> onRemove) {
    for (std::size_t i = 0; i < slotItems.size(); ++i)
        if (slotItems[i]) slotItems[i]->Init(static_cast<int>(i), onRemove);
}

void PlayerSpellCraftRuneSlots::Cleanup() {
    for (const auto& slot : slotItems)
        if (slot) slot->ResetItem();
}

// Takes the first slot in list order, so a gap left by a removed rune is filled before the slots
// after it. Returns null when the open slots are full.
PlayerSpellCraftRuneSlotItem* PlayerSpellCraftRuneSlots::GetNextFreeSlot() const {
    for (const auto& slot : slotItems)
        if (slot && slot->IsFree() && !slot->IsLock()) return slot.Get();
    return nullptr;
}

// A rune that finds no free slot is dropped without notice, so a caller that also keeps a list of
// runes has to check for room first.
void PlayerSpellCraftRuneSlots::AddRune(int runeId) {
    if (PlayerSpellCraftRuneSlotItem* slot = GetNextFreeSlot()) slot->UpdateItem(runeId);
}

void PlayerSpellCraftRuneSlots::ResetRune(int slotId) {
    if (slotId >= 0 && static_cast<std::size_t>(slotId) < slotItems.size() && slotItems.at(slotId))
        slotItems.at(slotId)->ResetItem();
}

// An id outside the list is ignored, which covers the case where the open count already equals the
// number of slots.
void PlayerSpellCraftRuneSlots::UnlockSlot(int slotId) {
    if (slotId >= 0 && static_cast<std::size_t>(slotId) < slotItems.size() && slotItems.at(slotId))
        slotItems.at(slotId)->UnlockItem();
}

// Slots are numbered from 0: with 3 open out of 5, slots 0 to 2 are open and 3 and 4 are locked.
// UnlockItem runs only for a slot that was locked, so its animation and vibration do not play
// again at each opening.
void PlayerSpellCraftRuneSlots::UpdateSlotStatus(int openCount) {
    for (std::size_t i = 0; i < slotItems.size(); ++i) {
        PlayerSpellCraftRuneSlotItem* slot = slotItems[i].Get();
        if (!slot) continue;
        if (static_cast<int>(i) >= openCount)
            slot->LockItem();
        else if (slot->IsLock())
            slot->UnlockItem();
    }
}

// Puts the runes of the saved craft back into the slots. The slots must be emptied first, because
// each rune goes to the next free one.
void PlayerSpellCraftRuneSlots::UpdateCraftSlots() {
    for (int rune : PlayerSpellSaveManager::GetCurrentCraftRunesIdCount()) AddRune(rune);
}

// The hint.

void PlayerSpellCraftHint::Describe(engine::Type<PlayerSpellCraftHint>& type) {
    type.Field("hintText", &PlayerSpellCraftHint::hintText);
    type.Field("canvasGroup", &PlayerSpellCraftHint::canvasGroup);
    type.Field("backImage", &PlayerSpellCraftHint::backImage);
    type.Field("DefaultBackColor", &PlayerSpellCraftHint::DefaultBackColor);
    type.Field("CorrectBackColor", &PlayerSpellCraftHint::CorrectBackColor);
    type.Field("WrongBackColor", &PlayerSpellCraftHint::WrongBackColor);
}

// The English line is also what ShowText passes to LocalesManager::Locale, so rewording one here
// changes what is asked for there. A value outside the enum gives an empty text.
std::string PlayerSpellCraftHint::TextOf(SpellCraftHintType type) {
    switch (type) {
    case SpellCraftHintType::FirstOpen:
        return "Insert runes for crafting";
    case SpellCraftHintType::NotEnoughCost:
        return "Not enough scrolls";
    case SpellCraftHintType::WrongCombinations:
        return "Nuh... Cant craft this combination of runes";
    case SpellCraftHintType::AlreadyCrafted:
        return "Khm... This spell is already crafted";
    case SpellCraftHintType::CorrectPlusVariants:
        return "Nice, its correct! With these runes you can craft other spells too";
    case SpellCraftHintType::Correct:
        return "Nice, its correct";
    case SpellCraftHintType::DontFindRune:
        return "You haven't found this rune yet";
    case SpellCraftHintType::NoCombinations:
        return "There are no combinations with this rune";
    case SpellCraftHintType::Crafted:
        return "Craft End";
    case SpellCraftHintType::KeepGoing:
        return "Keep going wizard";
    }
    return {};
}

// Hide comes first so that a running craft ends with no hint and the default back colour.
// Otherwise the fade-out it starts is cancelled by Show in the same call, and the hint fades in
// from whatever alpha it has.
void PlayerSpellCraftHint::UpdateHint(const std::vector<int>& runeIds, bool isCrafting) {
    Hide();
    if (isCrafting) return;
    ConfigurationHintText(runeIds);
    Show();
}

// The first matching case wins, so the order is the priority: a missing cost hides any remark
// about the runes, and a single rune without combinations is reported before the whole set is
// judged.
void PlayerSpellCraftHint::ConfigurationHintText(const std::vector<int>& runeIds) {
    auto set = [this](SpellCraftHintType type, engine::Color colour) {
        ShowText(type);
        ChangeColor(colour);
    };
    if (!PlayerSpellManager::IsEnoughCost()) return set(SpellCraftHintType::NotEnoughCost, WrongBackColor);
    // This has to stay ahead of the next test, which reads runeIds.front(); that is undefined for
    // an empty list.
    if (!IsMinimumRunesAdded(runeIds)) return set(SpellCraftHintType::FirstOpen, DefaultBackColor);
    if (!PlayerSpellManager::HasCombinationWithRune(runeIds.front()))
        return set(SpellCraftHintType::NoCombinations, WrongBackColor);
    // A spell already learned is not yet a dead end: while HasCombinationWithRuneIds holds for
    // these runes the neutral hint is shown, and only otherwise the refusal.
    if (PlayerSpellSaveManager::IsAlreadyLearnCombId(PlayerSpellManager::ConvertToCombId(runeIds))) {
        if (PlayerSpellManager::HasCombinationWithRuneIds(runeIds))
            return set(SpellCraftHintType::FirstOpen, DefaultBackColor);
        return set(SpellCraftHintType::AlreadyCrafted, WrongBackColor);
    }
    if (PlayerSpellManager::IsCombinationCorrectAndNotLearned(runeIds))
        return set(SpellCraftHintType::CorrectPlusVariants, CorrectBackColor);
    if (PlayerSpellManager::HasCombinationWithRuneIds(runeIds))
        return set(SpellCraftHintType::FirstOpen, DefaultBackColor);
    set(SpellCraftHintType::WrongCombinations, WrongBackColor);
}

// The text and current are left as they are; only the alpha and the back colour change.
void PlayerSpellCraftHint::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::tween::Kill(*group);
        engine::tween::Field(*group, &engine::CanvasGroup::alpha, 0.0f, kHintFadeSeconds).SetRealTime();
    }
    ChangeColor(DefaultBackColor);
}

void PlayerSpellCraftHint::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::tween::Kill(*group);
        engine::tween::Field(*group, &engine::CanvasGroup::alpha, 1.0f, kHintFadeSeconds)
            .Ease(engine::Easing::Linear)
            .SetRealTime();
    }
}

void PlayerSpellCraftHint::ShowText(SpellCraftHintType type) {
    current = type;
    if (hintText) hintText->SetText(LocalesManager::Locale(TextOf(type)));
    Show();
}

// The last call wins: it cancels the colour change still running, so a hint's colour replaces the
// default one that Hide has just asked for.
void PlayerSpellCraftHint::ChangeColor(engine::Color colour) {
    engine::Image* back = backImage.Get();
    if (!back) return;
    engine::tween::Kill(*back);
    engine::tween::Field(*back, &engine::Image::color, colour, kHintColourSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

// The window.

void PlayerSpellCraftWindow::Describe(engine::Type<PlayerSpellCraftWindow>& type) {
    type.Base<WindowBase>();
    type.Field("MaxSlotCount", &PlayerSpellCraftWindow::MaxSlotCount);
    type.Field("craftButton", &PlayerSpellCraftWindow::craftButton);
    type.Field("craftButtonActive", &PlayerSpellCraftWindow::craftButtonActive);
    type.Field("upgradeButton", &PlayerSpellCraftWindow::upgradeButton);
    type.Field("upgradeButtonActive", &PlayerSpellCraftWindow::upgradeButtonActive);
    type.Field("costItem", &PlayerSpellCraftWindow::costItem);
    type.Field("upgradeCostItem", &PlayerSpellCraftWindow::upgradeCostItem);
    type.Field("backTapCloseButton", &PlayerSpellCraftWindow::backTapCloseButton);
    type.Field("runes", &PlayerSpellCraftWindow::runes);
    type.Field("runeSlots", &PlayerSpellCraftWindow::runeSlots);
    type.Field("hint", &PlayerSpellCraftWindow::hint);
    type.Field("finalSpell", &PlayerSpellCraftWindow::finalSpell);
    type.Field("anim", &PlayerSpellCraftWindow::anim);
    type.Field("craftComplete", &PlayerSpellCraftWindow::craftComplete);
    type.Field("craftTimeText", &PlayerSpellCraftWindow::craftTimeText);
    type.Field("spellFillBar", &PlayerSpellCraftWindow::spellFillBar);
    type.Field("rewardedButton", &PlayerSpellCraftWindow::rewardedButton);
    type.Field("rewardedPlacement", &PlayerSpellCraftWindow::rewardedPlacement);
}

PlayerSpellCraftWindow* PlayerSpellCraftWindow::Instance() {
    if (!instance) {
        if (auto* found = WindowManager::GetWindow<PlayerSpellCraftWindow>(WindowType::PlayerSpellCraftWindow))
            instance = *found;
        else if (auto* any = engine::FindAny<PlayerSpellCraftWindow>(true))
            instance = *any;
    }
    return instance.Get();
}

// The base part runs each time, the wiring once. A second pass would add the same handlers to the
// buttons again, and one press would then act twice.
void PlayerSpellCraftWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    if (wired) return;
    wired = true;
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PlayerSpellCraftWindow::OnCloseButtonClick});
    if (craftButton) craftButton->OnClick.Add({this, &PlayerSpellCraftWindow::OnCraftButtonClick});
    if (upgradeButton) upgradeButton->OnClick.Add({this, &PlayerSpellCraftWindow::OnUpgradeButtonClick});
    if (rewardedButton) {
        rewardedButton->Init({this, &PlayerSpellCraftWindow::OnWatchRewardButton});
        rewardedButton->UpdateButton(rewardedPlacement);
    }
    if (runes) runes->Init({this, &PlayerSpellCraftWindow::OnRuneButtonItemClick});
    if (runeSlots) runeSlots->Init({this, &PlayerSpellCraftWindow::OnRuneSlotButtonClick});
    if (finalSpell) finalSpell->Init({this, &PlayerSpellCraftWindow::OnSpellItemButtonClick});
    if (craftComplete) craftComplete->Init({this, &PlayerSpellCraftWindow::OnCraftCompleteContinueButtonClick});
    if (anim) anim->Init({this, &PlayerSpellCraftWindow::OnAnimFinishEnd});
}

void PlayerSpellCraftWindow::EveryFrame() {
    if (IsShow()) DevKeys::SpellCraftWindowFrame();
}

// Prepares the window for one building, which may be idle, in the middle of a craft or holding a
// finished one. A finished craft goes straight to OnCraftComplete, and a running one resumes its
// bars with fromStart false, so they fill at once.
void PlayerSpellCraftWindow::OpenWindowData(SpellCraftBuilding& building) {
    // Must come before craftBuilding is replaced, as it removes the handlers from the building
    // that field still points to.
    UnsubscribeBuilding();
    craftBuilding = building;
    slotOpenCount = building.OpenRuneSlots();
    runeIds.clear();
    // Empties the slots before UpdateCraftSlots fills them; runes left from an earlier opening
    // would take up the free places.
    if (runeSlots) runeSlots->Cleanup();
    if (building.IsCraftReady()) {
        isCrafting = true;
        if (runeSlots) runeSlots->UpdateCraftSlots();
        OnCraftComplete();
    } else if (building.IsCraftingNow()) {
        isCrafting = true;
        if (anim) anim->PlayProgressAnim(PlayerSpellSaveManager::GetCurrentCraftRunesIdCount(), slotOpenCount, false);
        if (runeSlots) runeSlots->UpdateCraftSlots();
        UpdateSpeedUpButton();
    }
    building.OnUpdateUI.Add({this, &PlayerSpellCraftWindow::UpdateProgress});
    building.OnCraftComplete.Add({this, &PlayerSpellCraftWindow::OnCraftComplete});
    WindowManager::CloseAllWindows();
    WindowManager::OpenWindow(WindowType::PlayerSpellCraftWindow);
}

// UpdateItems writes the full stock counts and sorts, so UpdateItemsCount has to follow it to take
// off the placed runes and set which ones can be tapped.
void PlayerSpellCraftWindow::OpenWindow() {
    if (runes) runes->UpdateItems();
    UpdateWindow();
    UpdateUpgradeButton();
    if (runeSlots) runeSlots->UpdateSlotStatus(slotOpenCount);
    if (runes) runes->UpdateItemsCount(runeIds, slotOpenCount);
    Show();
}

// The button is hidden when the slots are at MaxSlotCount or the building has no price to offer.
// When there is a price that cannot be met, it stays visible and ButtonActive is told so. Only the
// first entry of the price is shown.
void PlayerSpellCraftWindow::UpdateUpgradeButton() {
    const SpellCraftBuilding* building = craftBuilding.Get();
    const bool present = building && slotOpenCount < MaxSlotCount && building->GetUpgradeCost(0).has_value();
    if (upgradeButton) upgradeButton->GetObject().SetActive(present);
    if (!present || !building) return;
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(building->CanUpgrade(0));
    const std::optional<CostData> price = building->GetUpgradeCost(0);
    if (upgradeCostItem && price && !price->Cost.empty()) {
        const Cost& first = price->Cost.front();
        upgradeCostItem->UpdateItem(first.Count, Stock::GetCount(first.ResourceType), SpriteName(first.ResourceType));
    }
}

void PlayerSpellCraftWindow::UpdateWindow() {
    UpdateCraftButton();
    UpdateHint();
    UpdateProgress();
}

void PlayerSpellCraftWindow::UpdateCraftButton() {
    const Cost need = PlayerSpellManager::CurrentCraftCost();
    if (costItem) costItem->UpdateItem(need.Count, Stock::GetCount(need.ResourceType), SpriteName(need.ResourceType));
    if (craftButtonActive) craftButtonActive->ActiveButton(IsCanSpellCraft());
}

// The one test behind the button's look, the press itself and the OnCombinationCorrect event, so
// the three cannot disagree.
bool PlayerSpellCraftWindow::IsCanSpellCraft() const {
    return !isCrafting && PlayerSpellManager::IsEnoughCost() &&
           PlayerSpellManager::IsCombinationCorrectAndNotLearned(runeIds);
}

void PlayerSpellCraftWindow::UpdateHint() {
    if (hint) hint->UpdateHint(runeIds, isCrafting);
}

// Ends the progress tween first; it would otherwise go on writing fillAmount and overrule the
// value set here.
void PlayerSpellCraftWindow::SetFill(float fill) {
    if (engine::Image* bar = spellFillBar.Get()) {
        engine::tween::Kill(*bar);
        bar->fillAmount = fill;
    }
}

// Runs at each OnUpdateUI of the building and does nothing outside a craft. With a duration of 20
// and 5 seconds elapsed, the text shows 15 seconds left and the bar moves to 5 / 20 = 0.25.
void PlayerSpellCraftWindow::UpdateProgress() {
    if (!isCrafting) return;
    const SpellCraftBuilding* building = craftBuilding.Get();
    if (!building) return;
    craftTime = building->GetCraftTime();
    const auto [duration, elapsed] = craftTime;
    if (craftTimeText) {
        craftTimeText->GetObject().SetActive(elapsed != 0);
        craftTimeText->SetText(TextFormater::SecondsFormaterSmart(std::max(0.0f, duration - elapsed), true));
    }
    // A finished craft reads (0, 0): the bar is left as it is, and the completion fills it.
    if (duration <= 0) return;
    if (engine::Image* bar = spellFillBar.Get()) {
        // Updates may come faster than the 0.1 seconds a step takes, so the step before is ended
        // and the bar goes on from where it stands.
        engine::tween::Kill(*bar);
        engine::tween::Field(*bar, &engine::Image::fillAmount, elapsed / duration, kProgressSeconds)
            .Ease(engine::Easing::Linear);
    }
}

// Swaps the craft button for the rewarded one only if the craft's full duration, not the time
// left, reaches kSpeedUpFromSeconds. It never swaps them back; OnCraftComplete and CloseWindow do
// that.
void PlayerSpellCraftWindow::UpdateSpeedUpButton() {
    const SpellCraftBuilding* building = craftBuilding.Get();
    const bool longCraft = building && building->GetCraftTime().first >= kSpeedUpFromSeconds;
    if (!longCraft) return;
    if (craftButton) craftButton->GetObject().SetActive(false);
    if (rewardedButton) rewardedButton->GetObject().SetActive(true);
}

void PlayerSpellCraftWindow::OnWatchRewardButton() {
    if (SpellCraftBuilding* building = craftBuilding.Get()) building->SpeedUp();
}

// Reached from the building's event, or directly from OpenWindowData when the craft ended while
// the window was closed. The completion panel is not opened here but in OnAnimFinishEnd, once the
// animation reports its end.
void PlayerSpellCraftWindow::OnCraftComplete() {
    SpellCraftBuilding* building = craftBuilding.Get();
    if (!building) return;
    if (craftTimeText) craftTimeText->GetObject().SetActive(false);
    SetFill(1);
    const int spell = building->TakeCraft();
    // Kept for OnAnimFinishEnd, which runs later and needs the spell for the panel. This also sets
    // it for a craft started before the window was opened.
    craftSpellId = spell;
    if (spell == 0) return;
    if (anim) anim->PlayFinishAnim(spell);
    // The spell is handed over now and not when the animation ends, so closing the window in
    // between does not cost the player the spell.
    PlayerSpellManager::CraftNewSpell(spell);
    if (craftButton) craftButton->GetObject().SetActive(true);
    if (rewardedButton) rewardedButton->GetObject().SetActive(false);
}

void PlayerSpellCraftWindow::OnCraftButtonClick() {
    if (!IsCanSpellCraft()) return;
    SpellCraftBuilding* building = craftBuilding.Get();
    if (!building) return;
    // Set before the refresh calls below, which read it: the craft button turns inactive and
    // UpdateProgress starts to work.
    isCrafting = true;
    craftSpellId = PlayerSpellManager::GetSpellIdByCombinationRunes(runeIds);
    PlayerSpellManager::StartCraftNewSpell(runeIds);
    if (anim) anim->PlayProgressAnim(runeIds, slotOpenCount, true);
    building->StartCraft(craftSpellId, PlayerSpellManager::GetCraftCostData(runeIds));
    // Only now may the list be emptied; the spell id, the saved craft, the animation and the cost
    // above are all worked out from it. The slots keep their pictures until the animation is over.
    runeIds.clear();
    if (hint) hint->Hide();
    UpdateCraftButton();
    UpdateSpeedUpButton();
    UpdateProgress();
}

void PlayerSpellCraftWindow::OnUpgradeButtonClick() {
    SpellCraftBuilding* building = craftBuilding.Get();
    if (!building || !building->CanUpgrade(0)) return;
    // The old count is the index of the first locked slot: with 3 open, slot 3 is unlocked and the
    // count then becomes 4. Raising the count first would skip that slot.
    if (runeSlots) runeSlots->UnlockSlot(slotOpenCount);
    slotOpenCount += 1;
    building->OnUpgradeButtonClick(0);
    // The price line follows at once, so that what it shows is what the next press charges.
    UpdateUpgradeButton();
    if (runes) runes->UpdateItemsCount(runeIds, slotOpenCount);
    UpdateWindow();
}

void PlayerSpellCraftWindow::OnRuneButtonItemClick(int runeId) {
    if (isCrafting || Stock::GetCount(runeId) <= 0) return;
    // The stock does not fall as runes are placed, so the copies in the slots are counted here:
    // with 2 in stock and 2 placed, a third is refused.
    if (Placed(runeIds, runeId) >= Stock::GetCount(runeId)) return;
    // Keeps runeIds and the slots together, since AddRune would drop the rune silently while the
    // list below still grew.
    if (!runeSlots || !runeSlots->CanAddRune()) return;
    // After a finished craft the new spell's icon stays on the orb, and the first rune of the next
    // craft clears it.
    if (finalSpell) finalSpell->Hide();
    runeIds.push_back(runeId);
    runeSlots->AddRune(runeId);
    if (runes) runes->UpdateItemsCount(runeIds, slotOpenCount);
    UpdateHint();
    UpdateCraftButton();
    if (IsCanSpellCraft()) OnCombinationCorrect.RaiseGuarded();
}

// runeIds follows the order of placing, not of the slots. Removing 4 from {4, 7} and then adding 9
// gives {7, 9}, while the slots show 9 and 7.
void PlayerSpellCraftWindow::OnRuneSlotButtonClick(int slotId, int runeId) {
    if (isCrafting) return;
    const auto found = std::find(runeIds.begin(), runeIds.end(), runeId);
    // Removes one entry, not every match: from {4, 7, 4} one 4 remains, and the other slot's copy
    // still counts as placed.
    if (found != runeIds.end()) runeIds.erase(found);
    if (runes) runes->UpdateItemsCount(runeIds, slotOpenCount);
    if (runeSlots) runeSlots->ResetRune(slotId);
    UpdateHint();
    UpdateCraftButton();
    OnRuneSlotsUpdate.RaiseGuarded();
}

// The animation may report its end after the window was closed; nothing is shown then. Otherwise
// the list is sorted again, as the craft may have changed the stock.
void PlayerSpellCraftWindow::OnAnimFinishEnd() {
    if (!IsShow()) return;
    if (runeSlots) runeSlots->Cleanup();
    if (runes) runes->UpdateItems();
    if (craftComplete) {
        craftComplete->UpdateContent(craftSpellId);
        craftComplete->Show();
    }
    OnCraftCompleteAction.RaiseGuarded();
}

void PlayerSpellCraftWindow::OnCraftCompleteContinueButtonClick() {
    // The new spell stays on the orb, where a tap tells what it does, until the next rune goes in.
    if (anim) anim->Cleanup(true);
    // Runs while isCrafting is still set, so the hint stays hidden until a rune is placed or
    // removed.
    UpdateWindow();
    SetFill(0);
    isCrafting = false;
    if (runes) runes->UpdateItemsCount(runeIds, slotOpenCount);
    // Needed a second time: the call inside UpdateWindow still saw a craft in progress and left
    // the button inactive.
    UpdateCraftButton();
}

void PlayerSpellCraftWindow::OnSpellItemButtonClick(int spellId) {
    if (PlayerSpellDescriptionWindow* description = PlayerSpellDescriptionWindow::Instance())
        description->OpenWindowData(spellId);
}

void PlayerSpellCraftWindow::UnsubscribeBuilding() {
    if (SpellCraftBuilding* building = craftBuilding.Get()) {
        building->OnUpdateUI.Remove({this, &PlayerSpellCraftWindow::UpdateProgress});
        building->OnCraftComplete.Remove({this, &PlayerSpellCraftWindow::OnCraftComplete});
    }
}

// Closing resets the window, not the craft: the building carries on, and OpenWindowData picks the
// craft up again from the building's state and the saved runes.
void PlayerSpellCraftWindow::CloseWindow() {
    runeIds.clear();
    if (runeSlots) runeSlots->Cleanup();
    if (finalSpell) finalSpell->Hide();
    if (anim) anim->Cleanup();
    Hide();
    SetFill(0);
    // Cleared here so that the next opening starts from the building's state and not from the flag
    // of the last one.
    isCrafting = false;
    if (craftComplete && craftComplete->IsShown()) craftComplete->Hide();
    // A long craft may have swapped the two buttons, and the next building shown may be idle, so
    // the usual pair is put back.
    if (craftButton) craftButton->GetObject().SetActive(true);
    if (rewardedButton) rewardedButton->GetObject().SetActive(false);
    UnsubscribeBuilding();
}

// Removes the handlers before the base class takes the window down, so the building is not left
// calling a window that no longer exists.
void PlayerSpellCraftWindow::WhenDestroyed() {
    UnsubscribeBuilding();
    WindowBase::WhenDestroyed();
}

} // namespace game
