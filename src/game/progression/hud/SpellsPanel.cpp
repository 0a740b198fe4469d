/*
 * Runs the spell bar of the HUD: buttons that cast and count down, locks over slots that are still
 * empty, and the panel that fills both. SpellsPanel::Init runs for each world, fetches the hero's
 * components and hands them to the buttons before any spell is set. After that, events drive
 * everything: slot, equipment and class changes reach the buttons through the panel, while casts
 * and mana updates reach each button directly from the hero. A lock listens on its own for stock,
 * learned spells and windows until its slot is filled. The many subscription flags exist because
 * initialisation repeats while the static events live on.
 */
#include "game/progression/hud/SpellsPanel.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/CacheComponents.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/hud/EnergyItem.h"
#include "game/progression/hud/ManaItem.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {

ENGINE_REGISTER(SpellItem);
ENGINE_REGISTER(SpellItemActive);
ENGINE_REGISTER(SpellsPanel);

namespace {

// Writes a number without trailing zeros. to_string gives six decimals, so 2.5 goes from
// "2.500000" to "2.5", and 10 from "10.000000" to "10." and then "10"; the point keeps the zero of
// 10 from being stripped too.
std::string Plain(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

} // namespace

// One button.

void SpellItem::Describe(engine::Type<SpellItem>& type) {
    type.Field("showable", &SpellItem::showable);
    type.Field("button", &SpellItem::button);
    type.Field("iconImage", &SpellItem::iconImage);
    type.Field("spellManaCost", &SpellItem::spellManaCost);
    type.Field("coolDownShowable", &SpellItem::coolDownShowable);
    type.Field("coolDownText", &SpellItem::coolDownText);
    type.Field("coolDownFillImage", &SpellItem::coolDownFillImage);
    type.Field("enoughManaImage", &SpellItem::enoughManaImage);
    type.Field("spellReadyImage", &SpellItem::spellReadyImage);
    type.Field("spellReadyGlowImage", &SpellItem::spellReadyGlowImage);
    type.Field("tutorialQuestId", &SpellItem::tutorialQuestId);
    type.Field("EquipmentType", &SpellItem::equipmentType);
    type.Action("OnButtonClick", &SpellItem::OnButtonClick);
}

SpellCaster* SpellItem::Caster() const { return caster.Get(); }

void SpellItem::Unfollow() {
    // A hero destroyed by world travel takes his events with him; letting go of them is then nothing to do.
    if (SpellCaster* old = caster.Get()) old->OnCastSpell.Remove({this, &SpellItem::OnCastSpell});
    if (Mana* old = personageMana.Get()) old->OnUpdate.Remove({this, &SpellItem::OnUpdateMana});
    caster = {};
    personageMana = {};
    personageHealth = {};
}

// Returns the button to a blank, hidden state and binds it to the present hero. It forgets its
// spell, so callers must use SetSpell after it, not before.
void SpellItem::Init(Mana* mana, Health* health, ManaItem* manaViewItem) {
    Unfollow();
    StopAllRoutines();
    if (showable) showable->HideImmediately();
    if (coolDownShowable) coolDownShowable->HideImmediately();
    GetObject().SetActive(false);
    personageMana = mana;
    personageHealth = health;
    manaItem = manaViewItem;
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (SpellCaster* found = hero ? hero->GetObject().GetInChildren<SpellCaster>(true) : nullptr) {
        caster = found;
        found->OnCastSpell.Add({this, &SpellItem::OnCastSpell});
    }
    if (mana) mana->OnUpdate.Add({this, &SpellItem::OnUpdateMana});
    // Init comes once per world but the button stays the same, so without the flag one tap would
    // cast once for each world visited.
    if (button && !clickWired) button->OnClick.Add({this, &SpellItem::OnButtonClick});
    clickWired = true;
    // Id 0 means the button has no tutorial quest; one that is already complete needs no listener.
    if (tutorialQuestId != 0 && !questSubscribed && !QuestManager::IsCompleteQuest(tutorialQuestId)) {
        QuestManager::OnCompleteQuest.Add({this, &SpellItem::OnCompleteQuest});
        questSubscribed = true;
    }
    currentSpellId = 0;
    spellData = SpellData{};
}

void SpellItem::WhenDestroyed() {
    Unfollow();
    if (questSubscribed) QuestManager::OnCompleteQuest.Remove({this, &SpellItem::OnCompleteQuest});
    questSubscribed = false;
}

// The casting source and the removal in RemoveSpell must build the same string, or the spell's
// effects would not be found again. Spell 12 gives "PlayerActiveSkill12".
std::string SpellItem::GetSpellSource(int spellId) { return "PlayerActiveSkill" + std::to_string(spellId); }

void SpellItem::SetSpell(int spellId) {
    // Set before the calls below: OnUpdateMana and IsCooldowm both treat id 0 as an empty button
    // and would do nothing.
    currentSpellId = spellId;
    spellData = EntitiesDataManager::GetComponent<SpellData>(spellId);
    if (spellManaCost) {
        // A free spell hides the whole badge around the cost text, not just the number.
        if (engine::Object* badge = spellManaCost->GetObject().Parent()) badge->SetActive(spellData.ManaCostUse > 0);
        spellManaCost->SetText(Plain(spellData.ManaCostUse));
    }
    if (iconImage)
        if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(spellId)) iconImage->SetSprite(sprite->name);
    Show();
    // The argument is unread; the call sets the mana shortage mark for the new spell's cost.
    OnUpdateMana(0);
    // The caster keeps the cooldown, so a spell put on a button halfway through its wait picks up
    // the count where it stands.
    if (IsCooldowm()) StartCooldown();
}

// Empties the button but leaves the spell's running effects on the hero; RemoveSpell is the
// variant that ends them as well.
void SpellItem::ClearSpell() {
    StopAllRoutines();
    spellData = SpellData{};
    currentSpellId = 0;
    // The stopped routine can no longer hide its own overlay, so that is done here.
    if (coolDownShowable) coolDownShowable->Hide();
    Hide();
}

void SpellItem::RemoveSpell() {
    // Needs the id that ClearSpell is about to zero, hence the order.
    if (SpellCaster* own = Caster(); own && currentSpellId != 0)
        own->RemoveEffectOrAuraBySourceId(GetSpellSource(currentSpellId));
    ClearSpell();
}

namespace {
const SpellsList* SpellsOf(int itemId) { return EntitiesDataManager::FindComponent<SpellsList>(itemId); }

// True for a real item of the given type that carries at least one spell. AddSpell relies on this
// when it takes the front of the list without further checks.
bool IsPotionOf(int uniqueId, int itemId, EquipmentType type) {
    if (uniqueId == 0) return false;
    const auto* kind = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(itemId);
    const SpellsList* spells = SpellsOf(itemId);
    return kind && kind->Type == type && spells && !spells->Spells.empty();
}
} // namespace

void SpellItem::AddSpell(int uniqueId, int itemId) {
    if (IsPotionOf(uniqueId, itemId, equipmentType)) SetSpell(SpellsOf(itemId)->Spells.front());
}

void SpellItem::RemoveSpell(int uniqueId, int itemId) {
    if (IsPotionOf(uniqueId, itemId, equipmentType)) RemoveSpell();
}

// With nothing of this type worn the button is left as it is; clearing it is the job of
// RemoveSpell when the item comes off.
void SpellItem::UpdateItem() {
    if (!InventoryEquipmentManager::HasEquipedItemType(equipmentType)) return;
    const int uniqueId = InventoryEquipmentManager::GetEquipmentByType(equipmentType);
    AddSpell(uniqueId, InventoryManager::GetInventoryItemId(uniqueId));
    if (IsCooldowm()) StartCooldown();
}

bool SpellItem::IsCooldowm() const {
    const SpellCaster* own = Caster();
    return own && currentSpellId != 0 && own->GetLeftCoolDownTime(currentSpellId) > 0;
}

// Exactly the cost is enough: 3 mana pays for a cost of 3. A hero without mana never has enough,
// even for a free spell.
bool SpellItem::IsEnoughMana() const {
    const Mana* mana = personageMana.Get();
    return mana && mana->CurrentMana() >= spellData.ManaCostUse;
}

void SpellItem::OnButtonClick() {
    if (currentSpellId == 0) return;
    SpellCaster* own = Caster();
    if (!own) return;
    const SourceData source(GetSpellSource(currentSpellId), personageHealth.Get(), false,
                            PlayerSpellManager::GetSpellUpgradedAdditionalPower(currentSpellId));
    // The countdown is not started here. It follows from the caster's OnCastSpell event, so any
    // cast of this spell that the caster reports shows on the button.
    if (own->StartCastSpellWithAnimation(currentSpellId, source, nullptr, false, false, false)) {
        // Lets the ready flash play again. If the cooldown ends with too little mana, the flag
        // stays false and OnUpdateMana flashes once the mana is there.
        spellReady = false;
        PlaySpellReadyAnim();
        Analytics::CustomEvent("spell_use", {{"itemId", currentSpellId}}, 1, AnalyticsCacheMergeType::Sum);
    }
    if (!IsEnoughMana())
        if (ManaItem* view = manaItem.Get()) view->PlayNotEnoughManaAnim();
}

void SpellItem::OnCastSpell(int spellId) {
    // The caster reports its other spells too, so the id decides whether this button is meant.
    if (spellId == currentSpellId && currentSpellId != 0) StartCooldown();
}

void SpellItem::StartCooldown() {
    // Keeps a single countdown per button; two would write to the same text and fill.
    StopAllRoutines();
    StartRoutine(Cooldown());
}

// Asks the caster each frame for the time left instead of counting down itself, so the display
// cannot drift from the real cooldown. With 4.6 s left of 10 the text reads "5" and the fill is
// 0.46. Finishing hides the overlay and flashes the button if the mana suffices.
engine::Routine SpellItem::Cooldown() {
    if (coolDownShowable) coolDownShowable->Show();
    float left = Caster() ? Caster()->GetLeftCoolDownTime(currentSpellId) : 0;
    while (left > 0) {
        // World travel destroys the hero under a running count: it simply ends.
        SpellCaster* own = Caster();
        if (!own) break;
        left = own->GetLeftCoolDownTime(currentSpellId);
        if (coolDownText) coolDownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        // The check keeps a spell with no listed cooldown from dividing by zero.
        if (coolDownFillImage && spellData.Cooldown > 0) coolDownFillImage->fillAmount = left / spellData.Cooldown;
        co_await engine::NextFrame();
    }
    if (coolDownShowable) coolDownShowable->Hide();
    if (IsEnoughMana() && currentSpellId != 0) {
        PlaySpellReadyAnim();
        spellReady = true;
    }
}

void SpellItem::OnUpdateMana(float /*manaCount*/) {
    if (currentSpellId == 0) return;
    const bool enough = IsEnoughMana();
    if (enoughManaImage) enoughManaImage->SetActive(!enough);
    // Without spellReady each mana update would flash the button again. The flag stays set until a
    // tap starts a cast.
    if (enough && !IsCooldowm() && !spellReady) {
        PlaySpellReadyAnim();
        spellReady = true;
    }
}

void SpellItem::OnCompleteQuest(const QuestData& questData, int /*index*/) {
    if (questData.QuestId != tutorialQuestId) return;
    PlayFirstTimeShowSpellAnimAutoCancel();
    // The hint plays once, so the handler takes itself off and clears the flag that WhenDestroyed
    // would otherwise act on.
    QuestManager::OnCompleteQuest.Remove({this, &SpellItem::OnCompleteQuest});
    questSubscribed = false;
}

bool SpellItem::IsShown() const { return showable && showable->IsShow(); }

bool SpellItem::CoolingDownShown() const { return coolDownShowable && coolDownShowable->IsShow(); }

bool SpellItem::ManaShort() const { return enoughManaImage && enoughManaImage->ActiveSelf(); }

// A hidden button is also switched off, so that nothing under it (its lock, the class buttons) is covered.
void SpellItem::Show() {
    GetObject().SetActive(true);
    if (showable) showable->Show();
}

void SpellItem::Hide() {
    if (!showable) {
        GetObject().SetActive(false);
        return;
    }
    // The object goes off only when the fade calls back; switching it off at once would cut the
    // fade short.
    showable->Hide({this, [this] { GetObject().SetActive(false); }}, kHideSeconds);
}

void SpellItem::Flash(engine::CanvasGroup& group) {
    // Stops an earlier flash or a tutorial pulse on the same group, so the new one starts from
    // whatever alpha was reached.
    engine::tween::Kill(group);
    engine::tween::Sequence()
        .Append(engine::tween::Field(group, &engine::CanvasGroup::alpha, 1.0f, kFlashInSeconds)
                    .Ease(engine::Easing::Linear))
        .AppendInterval(kFlashHoldSeconds)
        .Append(engine::tween::Field(group, &engine::CanvasGroup::alpha, 0.0f, kFlashOutSeconds)
                    .Ease(engine::Easing::Linear))
        .SetRealTime();
}

void SpellItem::PlaySpellReadyAnim() {
    if (spellReadyImage) Flash(*spellReadyImage);
    if (spellReadyGlowImage) Flash(*spellReadyGlowImage);
}

void SpellItem::PlayFirstTimeShowSpellAnim() {
    engine::CanvasGroup* group = spellReadyImage.Get();
    if (!group) return;
    engine::tween::Kill(*group);
    group->alpha = 0;
    // Pulses without end: nothing here stops it, but the next ready flash on this image does,
    // since Flash kills the group's tweens.
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, 1.0f, kFlashInSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

void SpellItem::PlayFirstTimeShowSpellAnimAutoCancel() {
    engine::CanvasGroup* group = spellReadyImage.Get();
    if (!group) return;
    engine::tween::Kill(*group);
    group->alpha = 0;
    // Yoyo turns round at each step, so an even number of steps ends back at alpha 0 and an odd
    // number would leave the image lit.
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, 1.0f, kFlashInSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(kAutoCancelSteps, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

// The lock over a slot.

void SpellItemActive::Describe(engine::Type<SpellItemActive>& type) {
    type.Field("showable", &SpellItemActive::showable);
    type.Field("glowComponent", &SpellItemActive::glowComponent);
    type.Field("lockButton", &SpellItemActive::lockButton);
}

// The stock count opens slots from the lowest up: with 2 held, slots 1 and 2 are active and slot 3
// is not.
bool SpellItemActive::IsActiveSlot() const { return Stock::GetCount(SlotId) >= currSpellSlotId; }

// Each flag records one live subscription, or the pair of window ones, so this can run at any
// point, also before the first Init.
void SpellItemActive::DropAll() {
    if (stockSubscribed) Stock::OnAddResource.Remove({this, &SpellItemActive::OnAddResource});
    if (combSubscribed) PlayerSpellManager::OnAddCombSpell.Remove({this, &SpellItemActive::OnAddCombSpell});
    if (changeSubscribed) PlayerSpellManager::OnSpellChange.Remove({this, &SpellItemActive::OnSpellChange});
    if (windowSubscribed) {
        WindowManager::OnOpenWindow.Remove({this, &SpellItemActive::OnOpenWindow});
        WindowManager::OnCloseWindow.Remove({this, &SpellItemActive::OnCloseWindow});
    }
    stockSubscribed = combSubscribed = changeSubscribed = windowSubscribed = false;
}

void SpellItemActive::Init(int spellSlotId) {
    DropAll();
    currSpellSlotId = spellSlotId;
    // Slot 0 has no lock at all, and a slot that already holds a spell needs none; both are
    // uncovered without subscribing to anything.
    if (spellSlotId == 0 || PlayerSpellSaveManager::GetSpellInSlot(spellSlotId) != 0) {
        TurnOnSpell();
        return;
    }
    locked = true;
    GetObject().SetActive(true);
    if (showable) showable->ShowImmediately();
    if (lockButton && !clickWired) lockButton->OnClick.Add({this, &SpellItemActive::OnLockButtonClick});
    clickWired = true;
    // Stock matters only while the slot is out of reach; once it is active, the open question is
    // whether a learned spell could go in.
    if (!IsActiveSlot()) {
        Stock::OnAddResource.Add({this, &SpellItemActive::OnAddResource});
        stockSubscribed = true;
    } else {
        CheckGlowSpellItem();
    }
    // A spell put in the slot uncovers it whether or not the slot looked ready for one.
    if (!changeSubscribed) {
        // When the slot was active, CheckGlowSpellItem above has already taken this subscription;
        // a second one would run the handler twice.
        PlayerSpellManager::OnSpellChange.Add({this, &SpellItemActive::OnSpellChange});
        changeSubscribed = true;
    }
    WindowManager::OnOpenWindow.Add({this, &SpellItemActive::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &SpellItemActive::OnCloseWindow});
    windowSubscribed = true;
}

void SpellItemActive::TurnOnSpell() {
    // Cleared before the fade, so that a spell window closing meanwhile does not start the glow
    // again.
    locked = false;
    if (showable)
        showable->Hide({this, [this] { GetObject().SetActive(false); }}, SpellItem::kHideSeconds);
    else
        GetObject().SetActive(false);
    if (lockButton && clickWired) lockButton->OnClick.Remove({this, &SpellItemActive::OnLockButtonClick});
    // Lets a later Init wire the click again if the slot has to be locked once more.
    clickWired = false;
}

void SpellItemActive::OnAddResource(int id, int /*count*/) {
    // Stays subscribed through other resources and through amounts that are still too small; the
    // first sufficient one ends the listening.
    if (id != SlotId || !IsActiveSlot()) return;
    CheckGlowSpellItem();
    Stock::OnAddResource.Remove({this, &SpellItemActive::OnAddResource});
    stockSubscribed = false;
}

// Glows when as many spells are learned as the slot's number, otherwise waits for the next one
// learned. Slot 3 with two spells learned waits; with three it glows at once.
void SpellItemActive::CheckGlowSpellItem() {
    if (PlayerSpellSaveManager::GetSpellInSlot(currSpellSlotId) != 0) return;
    if (static_cast<int>(PlayerSpellSaveManager::GetLearnedCombSpells().Size()) < currSpellSlotId) {
        if (combSubscribed) PlayerSpellManager::OnAddCombSpell.Remove({this, &SpellItemActive::OnAddCombSpell});
        PlayerSpellManager::OnAddCombSpell.Add({this, &SpellItemActive::OnAddCombSpell});
        combSubscribed = true;
    } else if (glowComponent) {
        glowComponent->PlayGlowAnim();
    }
    // This method runs again each time the spell window closes on an active, locked slot, so the
    // handler is removed before it is added to keep just one.
    if (changeSubscribed) PlayerSpellManager::OnSpellChange.Remove({this, &SpellItemActive::OnSpellChange});
    PlayerSpellManager::OnSpellChange.Add({this, &SpellItemActive::OnSpellChange});
    changeSubscribed = true;
}

void SpellItemActive::OnAddCombSpell(CombId /*id*/, int /*spellId*/) {
    if (PlayerSpellSaveManager::GetSpellInSlot(currSpellSlotId) == 0 && glowComponent) glowComponent->PlayGlowAnim();
    PlayerSpellManager::OnAddCombSpell.Remove({this, &SpellItemActive::OnAddCombSpell});
    combSubscribed = false;
}

void SpellItemActive::OnSpellChange(int slotId, int spellId) {
    // Id 0 means the slot was emptied, which does not uncover it; an already uncovered slot has
    // nothing left to do.
    if (slotId != currSpellSlotId || spellId == 0 || !locked) return;
    StopGlow();
    TurnOnSpell();
    if (changeSubscribed) PlayerSpellManager::OnSpellChange.Remove({this, &SpellItemActive::OnSpellChange});
    if (combSubscribed) PlayerSpellManager::OnAddCombSpell.Remove({this, &SpellItemActive::OnAddCombSpell});
    changeSubscribed = combSubscribed = false;
}

void SpellItemActive::StopGlow() {
    if (glowComponent) glowComponent->StopGlowAnim();
}

void SpellItemActive::OnOpenWindow(WindowType windowType) {
    if (windowType == WindowType::PlayerSpellWindow) StopGlow();
}

// Opening the spell window silences the glow. If the player leaves without filling the slot, it is
// weighed up again here.
void SpellItemActive::OnCloseWindow(WindowType windowType) {
    if (windowType == WindowType::PlayerSpellWindow && locked && IsActiveSlot()) CheckGlowSpellItem();
}

void SpellItemActive::OnLockButtonClick() {
    // A single learned spell is enough to open the window, while the glow waits for as many as the
    // slot's number.
    if (IsActiveSlot() && PlayerSpellSaveManager::GetSpellInSlot(currSpellSlotId) == 0 &&
        !PlayerSpellSaveManager::GetLearnedCombSpells().Empty())
        WindowManager::OpenWindow(WindowType::PlayerSpellWindow);
}

void SpellItemActive::WhenDestroyed() { DropAll(); }

// The panel.

void SpellsPanel::Describe(engine::Type<SpellsPanel>& type) {
    type.Field("spellItems", &SpellsPanel::spellItems);
    type.Field("spellActiveItems", &SpellsPanel::spellActiveItems);
    type.Field("potionSpellItem", &SpellsPanel::potionSpellItem);
    type.Field("classSpellItems", &SpellsPanel::classSpellItems);
    type.Field("spellShowable", &SpellsPanel::spellShowable);
    type.Field("classSpellShowable", &SpellsPanel::classSpellShowable);
    type.Field("mana", &SpellsPanel::mana);
    type.Field("energy", &SpellsPanel::energy);
}

void SpellsPanel::WhenCreated() {
    // Stays subscribed for the panel's whole life, because each new world brings a new hero to
    // bind to.
    WorldManager::OnInitialization.Add({this, &SpellsPanel::Init});
    // The HUD may wake after the world it belongs to has initialised.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) Init();
}

void SpellsPanel::Init() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    engine::Object* body = hero ? &hero->GetObject() : nullptr;
    // Fetched before the steps below, which pass these refs on; stale ones would tie the buttons
    // to the previous hero.
    personageMana = CacheComponents::GetCachedComponent<Mana>(body);
    personageHealth = CacheComponents::GetCachedComponent<Health>(body);
    personageEnergy = CacheComponents::GetCachedComponent<PlayerClassEnergy>(body);
    InitSpells();
    InitMana();
    InitEnergy();
    Subscribe();
    // The class manager starts once a run; a later world's hero gets its class buttons here at once.
    if (PlayerClassesManager::Initialized()) OnInitialization();
    ShowMana();
    ShowEnergy();
}

void SpellsPanel::InitSpells() {
    for (std::size_t i = 0; i < spellItems.size(); ++i) {
        const int slot = static_cast<int>(i);
        // The position in the list is the slot number, for the lock and the saved spell alike, so
        // reordering the items would move spells between buttons.
        if (i < spellActiveItems.size() && spellActiveItems[i]) spellActiveItems[i]->Init(slot);
        SpellItem* item = spellItems[i].Get();
        if (!item) continue;
        item->Init(personageMana.Get(), personageHealth.Get(), mana.Get());
        // Comes after Init, which would wipe the spell again.
        if (const int spell = PlayerSpellSaveManager::GetSpellInSlot(slot); spell != 0) item->SetSpell(spell);
    }
    if (SpellItem* potion = potionSpellItem.Get()) {
        potion->Init(personageMana.Get(), personageHealth.Get(), mana.Get());
        // The potion button takes its spell from the worn item, not from a slot.
        potion->UpdateItem();
    }
}

void SpellsPanel::InitMana() {
    if (ManaItem* view = mana.Get(); view && personageMana) view->Init(*personageMana, personageHealth.Get());
}

void SpellsPanel::InitEnergy() {
    if (EnergyItem* view = energy.Get(); view && personageEnergy) view->Init(*personageEnergy);
}

void SpellsPanel::Subscribe() {
    // Init repeats for each world while these events are static, so a second round would double
    // the handlers.
    if (subscribed) return;
    subscribed = true;
    InventoryEquipmentManager::OnEquipedItem.Add({this, &SpellsPanel::OnEquipedItem});
    InventoryEquipmentManager::OnDequipedItem.Add({this, &SpellsPanel::OnDequipedItem});
    PlayerClassesManager::OnInitialization.Add({this, &SpellsPanel::OnInitialization});
    PlayerSpellManager::OnSpellChange.Add({this, &SpellsPanel::OnSpellChange});
}

// Kept apart from Subscribe because it waits for the class system to be initialised; its own flag
// lets WhenDestroyed undo just what was taken.
void SpellsPanel::SubscribeClasses() {
    if (classesSubscribed) return;
    classesSubscribed = true;
    PlayerClassesManager::OnFormActivateStatus.Add({this, &SpellsPanel::OnFormActivateStatus});
    PlayerClassesManager::OnSetClass.Add({this, &SpellsPanel::OnSetClass});
    PersonageClassUpgradeManager::OnUpdateUpgrades.Add({this, &SpellsPanel::OnUpdateUpgrades});
}

void SpellsPanel::OnInitialization() {
    SubscribeClasses();
    InitClassSpells();
    UpdateClassSpells();
    // Applies the present form by hand, since a change made before subscribing sends no event
    // here.
    OnFormActivateStatus(PlayerClassesManager::IsFormNow());
}

void SpellsPanel::InitClassSpells() {
    for (const auto& item : classSpellItems)
        if (item) item->Init(personageMana.Get(), personageHealth.Get(), mana.Get());
}

void SpellsPanel::UpdateClassSpells() {
    // All buttons are cleared first, so a class with fewer spells leaves no old ones behind: two
    // spells on four buttons leave the last two hidden. Spells beyond the number of buttons are
    // not shown.
    for (const auto& item : classSpellItems)
        if (item) item->ClearSpell();
    const std::vector<int>& spells = PlayerClassesManager::GetCurrentClassSpells();
    for (std::size_t i = 0; i < spells.size() && i < classSpellItems.size(); ++i)
        if (classSpellItems[i]) classSpellItems[i]->SetSpell(spells[i]);
}

void SpellsPanel::OnSpellChange(int slotId, int skillId) {
    // Slots without a button on this panel are ignored; the sign is tested first, as a negative id
    // would turn into a huge index when cast.
    if (slotId < 0 || static_cast<std::size_t>(slotId) >= spellItems.size()) return;
    SpellItem* item = spellItems.at(static_cast<std::size_t>(slotId)).Get();
    if (!item) return;
    if (skillId == 0)
        item->ClearSpell();
    else
        item->SetSpell(skillId);
}

void SpellsPanel::OnSetClass() { UpdateClassSpells(); }

void SpellsPanel::OnUpdateUpgrades(int /*classId*/) { UpdateClassSpells(); }

void SpellsPanel::OnFormActivateStatus(bool isFormNow) {
    ShowableComponent* slots = spellShowable.Get();
    ShowableComponent* classes = classSpellShowable.Get();
    // The group that gives way is switched off once it has faded, so the other one is never covered.
    ShowableComponent* shown = isFormNow ? classes : slots;
    ShowableComponent* gone = isFormNow ? slots : classes;
    if (shown) {
        // Switched on before Show, because the group's last fade-out left the object off.
        shown->GetObject().SetActive(true);
        shown->Show();
    }
    if (gone) gone->Hide({gone, [gone] { gone->GetObject().SetActive(false); }}, SpellItem::kHideSeconds);
}

void SpellsPanel::OnEquipedItem(int /*uniqueId*/, int /*itemId*/) {
    // The event's ids are not needed: UpdateItem asks what is worn now, so equipping something
    // else merely sets the same potion again.
    if (potionSpellItem) potionSpellItem->UpdateItem();
}

void SpellsPanel::OnDequipedItem(int uniqueId, int itemId) {
    // The ids are passed on so that only an item of the button's own type clears it.
    if (potionSpellItem) potionSpellItem->RemoveSpell(uniqueId, itemId);
}

void SpellsPanel::ShowMana() {
    if (mana) mana->Show();
}

void SpellsPanel::ShowEnergy() {
    if (energy) energy->Show();
}

// Counts the slot buttons alone; a visible potion or class button does not make this true.
bool SpellsPanel::NeedMana() const {
    for (const auto& item : spellItems)
        if (item && item->IsShown()) return true;
    return false;
}

void SpellsPanel::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &SpellsPanel::Init});
    if (subscribed) {
        InventoryEquipmentManager::OnEquipedItem.Remove({this, &SpellsPanel::OnEquipedItem});
        InventoryEquipmentManager::OnDequipedItem.Remove({this, &SpellsPanel::OnDequipedItem});
        PlayerClassesManager::OnInitialization.Remove({this, &SpellsPanel::OnInitialization});
        PlayerSpellManager::OnSpellChange.Remove({this, &SpellsPanel::OnSpellChange});
    }
    // False when the panel goes before the class system has started; then there is nothing to
    // remove.
    if (classesSubscribed) {
        PlayerClassesManager::OnFormActivateStatus.Remove({this, &SpellsPanel::OnFormActivateStatus});
        PlayerClassesManager::OnSetClass.Remove({this, &SpellsPanel::OnSetClass});
        PersonageClassUpgradeManager::OnUpdateUpgrades.Remove({this, &SpellsPanel::OnUpdateUpgrades});
    }
}

} // namespace game
