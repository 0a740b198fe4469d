/*
 * Drives the research cards of the lab window, from putting samples in to collecting the reward.
 * LabOffersContent keeps one card per slot and refreshes the cards on lab events, while each
 * LabOfferItem looks its slot up by index and paints itself from the slot's state. Two coroutines
 * keep the research time and the reroll cooldown current. Taking a reward grants it at once and
 * then only plays icon flights, with isTakeRewardNow marking the card as busy until ResetCard. A
 * separate hand hint appears on the first card while the lab has no experience.
 */
#include "game/equipment/lab/LabOfferItem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/lab/LabData.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/equipment/lab/LabWindow.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(OfferCostItem);
ENGINE_REGISTER(LabOffersContent);
ENGINE_REGISTER(LabOfferItem);
ENGINE_REGISTER(LabOfferItemHandTutorial);

namespace {

// The card's colour by the research's rarity.
constexpr engine::Color kRarityColors[] = {
    {180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1},
    {112 / 255.0f, 204 / 255.0f, 67 / 255.0f, 1},
    {122 / 255.0f, 180 / 255.0f, 1, 1},
    {116 / 255.0f, 0, 1, 1},
    {1, 233 / 255.0f, 0, 1},
    {1, 0, 0, 1},
};
constexpr engine::Color kTimerColor{0, 1, 0, 1};

// An empty result stands for "no sprite"; OfferCostItem::UpdateItem then leaves its icon as it
// was.
std::string SpriteOf(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

} // namespace

// One sample icon.

void OfferCostItem::Describe(engine::Type<OfferCostItem>& type) {
    type.Field("iconImage", &OfferCostItem::iconImage);
    type.Field("activeImage", &OfferCostItem::activeImage);
    type.Field("rotationAxis", &OfferCostItem::rotationAxis);
    type.Field("rotationSpeed", &OfferCostItem::rotationSpeed);
}

void OfferCostItem::SetActive(bool filled) {
    // The sense is inverted: activeImage is shown while the sample is still missing and goes away
    // once it is put in.
    if (activeImage) activeImage->SetActive(!filled);
}

void OfferCostItem::UpdateItem(int resourceId) {
    const std::string sprite = SpriteOf(resourceId);
    if (iconImage && !sprite.empty()) iconImage->SetSprite(sprite);
}

void OfferCostItem::PlayAnim() {
    if (!iconImage) return;
    engine::Transform& transform = iconImage->GetTransform();
    // A spin that is already running is left alone; otherwise each call would add another endless
    // rotation.
    if (engine::tween::IsTweening(transform)) return;
    // rotationSpeed is used as the seconds of one full turn, so a larger value spins more slowly.
    // The floor of 0.05 keeps a zero or negative value from giving a turn without duration.
    engine::tween::Rotate(transform, rotationAxis * 360.0f, std::max(rotationSpeed, 0.05f),
                          engine::tween::RotateMode::Beyond360, engine::tween::Space::Local)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Restart);
}

void OfferCostItem::StopAnim() {
    if (!iconImage) return;
    engine::Transform& transform = iconImage->GetTransform();
    engine::tween::Kill(transform);
    // Killing the tween leaves the icon at whatever angle it had reached, so it is set upright
    // again.
    transform.SetLocalEulerAngles(engine::Vec3(0));
}

// The list.

void LabOffersContent::Describe(engine::Type<LabOffersContent>& type) {
    type.Field("itemTemplate", &LabOffersContent::itemTemplate);
    type.Field("items", &LabOffersContent::items);
}

// May be called again: the cards are refreshed each time, but the handlers are added once. The
// window must be set first, since CreateItems dereferences it for each card.
void LabOffersContent::Init(LabWindow& owner) {
    window = owner;
    CreateItems();
    if (subscribed) return;
    subscribed = true;
    LabResearchManager::OnCompleteResearch.Add({this, &LabOffersContent::OnCompleteResearch});
    LabUpgradesManager::OnUpgradeEvent.Add({this, &LabOffersContent::OnUpgrade});
}

void LabOffersContent::WhenDestroyed() {
    if (!subscribed) return;
    LabResearchManager::OnCompleteResearch.Remove({this, &LabOffersContent::OnCompleteResearch});
    LabUpgradesManager::OnUpgradeEvent.Remove({this, &LabOffersContent::OnUpgrade});
}

// Reuses the cards in items, makes the ones that are lacking and switches off the spare ones. With
// 2 cards and 3 slots a third is instantiated; with 2 cards and 1 slot the second is hidden but
// kept for later.
void LabOffersContent::CreateItems() {
    const int count = LabResearchManager::MaxSlotsCount();
    for (int slot = 0; slot < count; ++slot) {
        if (static_cast<std::size_t>(slot) >= items.size()) {
            // Without a template the list cannot grow, so the remaining slots get no card.
            if (itemTemplate.empty()) break;
            auto* made = engine::Templates::Instantiate(itemTemplate, &GetObject()).Get<LabOfferItem>();
            if (!made) break;
            items.emplace_back(*made);
        }
        LabOfferItem* card = items[static_cast<std::size_t>(slot)].Get();
        if (!card) continue;
        // The card may have been switched off as a spare when there were fewer slots.
        card->GetObject().SetActive(true);
        card->Init(*window, slot);
        itemsDva[slot] = *card;
        card->UpdateItem(slot);
    }
    // A negative count is clamped before the cast; it would otherwise wrap to a huge index and no
    // spare card would be hidden.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < items.size(); ++i)
        if (LabOfferItem* spare = items[i].Get()) spare->GetObject().SetActive(false);
    UpdateContentSize();
}

// The cards are laid out in the template; the list only keeps their order.
void LabOffersContent::UpdateContentSize() {}

void LabOffersContent::UpdateItems() {
    for (const auto& [slot, card] : itemsDva) {
        if (!card) continue;
        // While a reward flies, TakeReward has already run on the slot, so a full repaint would
        // show the slot's next state under the icons. ResetCard does that repaint at the end.
        if (!card->IsTakeRewardNow()) card->UpdateItem(slot);
        card->UpdateItemStatus();
        // Both starts can be repeated on each refresh, because they keep a routine that is already
        // running.
        card->StartRerollTimer();
        card->StartResearchTimer();
    }
}

// A slot without a card is ignored, and so is a card whose reward is still flying.
void LabOffersContent::OnCompleteResearch(LabResearchSlot& slot) {
    if (const engine::Ref<LabOfferItem>* card = itemsDva.Find(slot.SlotId());
        card && *card && !(*card)->IsTakeRewardNow())
        (*card)->UpdateItem(slot.SlotId());
}

void LabOffersContent::OnUpgrade(int upgradeId) {
    if (LabUpgradesManager::GetUpgradeType(upgradeId) != LabUpgradeType::LabResearchUpgrade) return;
    // An open-slot upgrade may have opened a slot beyond the cards made so far.
    CreateItems();
}

// One card.

void LabOfferItem::Describe(engine::Type<LabOfferItem>& type) {
    type.Field("lockShowable", &LabOfferItem::lockShowable);
    type.Field("takeRewardShowable", &LabOfferItem::takeRewardShowable);
    type.Field("needSlootsShowable", &LabOfferItem::needSlootsShowable);
    type.Field("takeRewardButton", &LabOfferItem::takeRewardButton);
    type.Field("takeRewardButtonActive", &LabOfferItem::takeRewardButtonActive);
    type.Field("rerollButton", &LabOfferItem::rerollButton);
    type.Field("rerollButtonImage", &LabOfferItem::rerollButtonImage);
    type.Field("rerollButtonActive", &LabOfferItem::rerollButtonActive);
    type.Field("pullButton", &LabOfferItem::pullButton);
    type.Field("speedUpButton", &LabOfferItem::speedUpButton);
    type.Field("rarityBackImage", &LabOfferItem::rarityBackImage);
    type.Field("timerText", &LabOfferItem::timerText);
    type.Field("rerollCooldownText", &LabOfferItem::rerollCooldownText);
    type.Field("timerCloseImage", &LabOfferItem::timerCloseImage);
    type.Field("pullSlider", &LabOfferItem::pullSlider);
    type.Field("randomMutagenSprite", &LabOfferItem::randomMutagenSprite);
    type.Field("rerollAnim", &LabOfferItem::rerollAnim);
    type.Field("offerCostItems", &LabOfferItem::offerCostItems);
    type.Field("resourceItems", &LabOfferItem::resourceItems);
}

// The window events are followed for the card's whole life, not just while the window is open,
// since opening and closing is what starts and stops the timers. Each Add here needs its matching
// Remove in WhenDestroyed.
void LabOfferItem::WhenCreated() {
    if (pullButton) pullButton->OnClick.Add({this, &LabOfferItem::OnPullButtonClick});
    if (rerollButton) rerollButton->OnClick.Add({this, &LabOfferItem::OnRerollButtonClick});
    if (speedUpButton) speedUpButton->OnClick.Add({this, &LabOfferItem::OnSpeedUpButton});
    if (takeRewardButton) takeRewardButton->OnClick.Add({this, &LabOfferItem::OnTakeRewardButtonClick});
    WindowManager::OnOpenWindow.Add({this, &LabOfferItem::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &LabOfferItem::OnCloseWindow});
}

void LabOfferItem::WhenDestroyed() {
    if (pullButton) pullButton->OnClick.Remove({this, &LabOfferItem::OnPullButtonClick});
    if (rerollButton) rerollButton->OnClick.Remove({this, &LabOfferItem::OnRerollButtonClick});
    if (speedUpButton) speedUpButton->OnClick.Remove({this, &LabOfferItem::OnSpeedUpButton});
    if (takeRewardButton) takeRewardButton->OnClick.Remove({this, &LabOfferItem::OnTakeRewardButtonClick});
    WindowManager::OnOpenWindow.Remove({this, &LabOfferItem::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &LabOfferItem::OnCloseWindow});
}

void LabOfferItem::Init(LabWindow& owner, int slotIndex) {
    window = owner;
    currSlot = slotIndex;
}

// Looked up on each use instead of being stored, so the card holds no pointer that could go stale.
// It can be null, and the callers test for that.
LabResearchSlot* LabOfferItem::Slot() const { return LabResearchManager::GetSlot(currSlot); }

void LabOfferItem::OnOpenWindow(WindowType type) {
    if (type != WindowType::LabWindow) return;
    // The times are read from the slot, so whatever ran down while the window was closed shows at
    // once.
    StartRerollTimer();
    StartResearchTimer();
}

void LabOfferItem::OnCloseWindow(WindowType type) {
    if (type != WindowType::LabWindow) return;
    StopAllRoutines();
    StopResearchTimer();
    // StopAllRoutines has ended the routine but not cleared this handle. Left set, it could keep
    // StartRerollTimer from starting a new one at the next opening.
    rerollTimer = {};
    // A reward is granted at the tap; its icons only show it, so a window closed mid-flight just ends them.
    if (isTakeRewardNow) {
        // The icons are children of the window, not of the card, and are found by the name
        // LaunchIcon gives them, so the two strings must stay the same.
        if (window)
            for (engine::Object* child : window->GetObject().Children())
                if (child->Name() == "Flying reward") engine::Object::Destroy(*child);
        // Clearing isTakeRewardNow also stops the launches still waiting in their sequences, as
        // LaunchIcon tests it first.
        ResetCard();
    }
}

// A panel over the card is switched off while hidden, so that it covers nothing a finger wants.
void LabOfferItem::SetPanel(ShowableComponent* panel, bool shown, bool immediately) {
    if (!panel) return;
    if (shown) {
        panel->GetObject().SetActive(true);
        if (immediately)
            panel->ShowImmediately();
        else
            panel->Show();
        return;
    }
    // A panel that is already off has nothing to hide, so no animation is started on it.
    if (!panel->GetObject().ActiveSelf()) return;
    if (immediately) {
        panel->HideImmediately();
        panel->GetObject().SetActive(false);
        return;
    }
    // The hide ends later, when the panel may be gone, so the callback holds a Ref and tests it.
    engine::Ref<ShowableComponent> kept = *panel;
    // The panel may have been shown again during the hide; IsShow then keeps it from being
    // switched off.
    panel->Hide({this, [kept] {
                     if (kept && !kept->IsShow()) kept->GetObject().SetActive(false);
                 }});
}

// Writes only the timer text. An open slot that is neither complete nor running keeps its text
// here; UpdateItem fills in the full duration for it.
void LabOfferItem::UpdateItemStatus() {
    const LabResearchSlot* slot = Slot();
    if (!timerText || !slot) return;
    timerText->color = kTimerColor;
    if (!slot->IsOpen())
        timerText->SetText("");
    else if (slot->IsComplete())
        timerText->SetText(LocalesManager::Locale(kCompleteText));
    else if (slot->IsResearchNow())
        timerText->SetText(TextFormater::SecondsFormaterSmart(std::max(slot->ResearchTime(), 0.0f)));
}

// Paints the card for one of three states, tested in this order: complete, open, closed. The first
// two return early, so the lines at the end run only for a closed slot.
void LabOfferItem::UpdateItem(int slotIndex) {
    currSlot = slotIndex;
    UpdateItemStatus();
    const LabResearchSlot* slot = Slot();
    if (!slot) return;
    // The rarity is clamped to the six colours: 7 takes the last one and -1 the first.
    if (rarityBackImage)
        rarityBackImage->color =
            kRarityColors[std::clamp(slot->RareType(), 0, static_cast<int>(std::size(kRarityColors)) - 1)];
    // Rerolling and adding samples make sense only before a research starts, so both buttons hang
    // on this one condition.
    const bool offered = slot->IsOpen() && !slot->IsResearchNow() && !slot->IsComplete();
    if (rerollButton) rerollButton->GetObject().SetActive(offered);
    if (speedUpButton) speedUpButton->GetObject().SetActive(slot->IsResearchNow());
    if (pullButton) pullButton->GetObject().SetActive(offered);
    if (timerCloseImage) timerCloseImage->SetActive(!slot->IsOpen());

    if (slot->IsComplete()) {
        if (timerText) timerText->SetText(LocalesManager::Locale(kCompleteText));
        UpdateRewardItems();
        SetPanel(takeRewardShowable.Get(), true, false);
        if (needSlootsShowable) needSlootsShowable->Hide();
        TweenSlider(0, kSliderSeconds);
        return;
    }
    if (slot->IsOpen()) {
        if (timerText) timerText->SetText(TextFormater::SecondsFormaterSmart(std::max(slot->ResearchTime(), 0.0f)));
        SetPanel(lockShowable.Get(), false, false);
        // During a reward flight these panels stay as they are. ResetCard clears the flag before
        // it calls UpdateItem, so they are put right then.
        if (!isTakeRewardNow) {
            SetPanel(takeRewardShowable.Get(), false, true);
            if (needSlootsShowable && !needSlootsShowable->IsShow()) needSlootsShowable->ShowImmediately();
        }
        StartRerollTimer();
        // Does nothing unless the slot is researching, so an idle open slot keeps the text written
        // above.
        StartResearchTimer();
        UpdateRewardItems();
        UpdateOfferCostItems();
        return;
    }
    // A closed bench shows only its lock.
    if (timerText) timerText->SetText("");
    for (const auto& widget : resourceItems)
        if (widget) widget->GetObject().SetActive(false);
    if (needSlootsShowable) needSlootsShowable->HideImmediately();
    SetPanel(lockShowable.Get(), true, false);
}

// Widget i shows reward entry i, so an entry with count 0 leaves a gap instead of moving the
// others up. For a random reward a mutagen entry shows the sum of all mutagens under a shared
// sprite, which hides the kind: counts of 3 and 0 give one widget showing 3.
void LabOfferItem::UpdateRewardItems() {
    const LabResearchSlot* slot = Slot();
    if (!slot) return;
    const std::vector<Cost>& reward = slot->Reward().Cost;
    const std::vector<int>& mutagens = LabUpgradesManager::GetAvailableMutagensList();
    const auto isMutagen = [&](int id) { return std::find(mutagens.begin(), mutagens.end(), id) != mutagens.end(); };
    int mutagenSum = 0;
    for (const Cost& entry : reward)
        if (isMutagen(entry.ResourceType)) mutagenSum += entry.Count;
    for (std::size_t i = 0; i < resourceItems.size(); ++i) {
        CostItem* widget = resourceItems[i].Get();
        if (!widget) continue;
        const bool shown = i < reward.size() && reward[i].Count != 0;
        widget->GetObject().SetActive(shown);
        if (!shown) continue;
        const Cost& entry = reward[i];
        // Without a shared sprite the true kind and its own count are shown.
        if (slot->IsRandomMutagens() && isMutagen(entry.ResourceType) && !randomMutagenSprite.empty())
            widget->UpdateItem(mutagenSum, randomMutagenSprite);
        else
            widget->UpdateItem(entry.Count, SpriteOf(entry.ResourceType));
    }
}

// A sample's Count above 0 means it has been put in. The slider shows the share of filled entries,
// so 2 of 4 gives 0.5.
void LabOfferItem::UpdateOfferCostItems() {
    const LabResearchSlot* slot = Slot();
    if (!slot) return;
    const std::vector<Cost>& samples = slot->SamplesCost().Cost;
    int putIn = 0;
    for (std::size_t i = 0; i < offerCostItems.size(); ++i) {
        OfferCostItem* icon = offerCostItems[i].Get();
        if (!icon) continue;
        const bool shown = i < samples.size();
        icon->GetObject().SetActive(shown);
        if (!shown) continue;
        icon->UpdateItem(samples[i].ResourceType);
        icon->SetActive(samples[i].Count > 0);
    }
    for (const Cost& sample : samples)
        if (sample.Count > 0) ++putIn;
    // During a research the slider shows the time left and belongs to WriteRemaining; setting it
    // here would pull it the other way.
    if (slot->IsResearchNow()) return;
    // The empty list is handled apart to avoid dividing by zero.
    TweenSlider(samples.empty() ? 0 : static_cast<float>(putIn) / static_cast<float>(samples.size()), kSliderSeconds);
}

void LabOfferItem::TweenSlider(float value, float seconds) {
    if (engine::Image* slider = pullSlider.Get())
        engine::tween::Field(*slider, &engine::Image::fillAmount, value, seconds).Ease(engine::Easing::Linear);
}

// Timers.

void LabOfferItem::StartResearchTimer() {
    const LabResearchSlot* slot = Slot();
    if (!slot || !slot->IsResearchNow()) return;
    // The handle doubles as the "running" mark, so repeated calls do not start a second routine.
    // Each place that ends the routine must clear it.
    if (static_cast<bool>(researchTimer)) return;
    currResearchTime = slot->ResearchTime();
    WriteRemaining();
    researchTimer = StartRoutine(ResearchTimer());
    for (const auto& icon : offerCostItems)
        if (icon && icon->GetObject().ActiveSelf()) icon->PlayAnim();
}

void LabOfferItem::StopResearchTimer() {
    if (static_cast<bool>(researchTimer)) StopRoutine(researchTimer);
    researchTimer = {};
    // Goes over hidden icons too, so one hidden while spinning is upright when it comes back.
    for (const auto& icon : offerCostItems)
        if (icon) icon->StopAnim();
}

void LabOfferItem::WriteRemaining() {
    const LabResearchSlot* slot = Slot();
    if (!slot) return;
    currResearchTime = slot->ResearchTime();
    if (timerText) timerText->SetText(TextFormater::SecondsFormaterSmart(std::max(currResearchTime, 0.0f)));
    // The slider drains as time passes: with 30 of 120 seconds left it goes to 0.25. A full time
    // of 0 gives an empty slider instead of a division by zero.
    const float full = slot->FullResearchTime();
    TweenSlider(full > 0 ? std::clamp(currResearchTime / full, 0.0f, 1.0f) : 0, kTimerSliderSeconds);
}

engine::Routine LabOfferItem::ResearchTimer() {
    for (;;) {
        // The slot is fetched again each frame, because the research may end or the slot may
        // vanish while the routine sleeps.
        const LabResearchSlot* slot = Slot();
        if (!slot || !slot->IsResearchNow()) break;
        WriteRemaining();
        co_await engine::NextFrame();
    }
    // The routine clears its own handle, so that the next research on this slot can start a new
    // one.
    researchTimer = {};
    for (const auto& icon : offerCostItems)
        if (icon) icon->StopAnim();
}

// Serves as start and as refresh. With no cooldown left it hands over to StopRerollTimer, which
// brings the button back; otherwise it dims the button, writes the time and starts the routine if
// none is running.
void LabOfferItem::StartRerollTimer() {
    const LabResearchSlot* slot = Slot();
    if (!slot || slot->ReRollTime() <= 0) {
        StopRerollTimer();
        return;
    }
    if (rerollCooldownText) {
        rerollCooldownText->GetObject().SetActive(true);
        rerollCooldownText->SetText(TextFormater::SecondsFormaterSmart(slot->ReRollTime()));
    }
    if (rerollButtonImage) rerollButtonImage->SetActive(false);
    if (rerollButtonActive) rerollButtonActive->ActiveButton(false);
    if (!static_cast<bool>(rerollTimer)) rerollTimer = StartRoutine(RerollTimer());
}

engine::Routine LabOfferItem::RerollTimer() {
    for (;;) {
        // Waits first, since StartRerollTimer has just written the text. The button can therefore
        // come back up to about a second after the cooldown ends.
        co_await engine::Seconds(1);
        const LabResearchSlot* slot = Slot();
        if (!slot || slot->ReRollTime() <= 0) break;
        if (rerollCooldownText) rerollCooldownText->SetText(TextFormater::SecondsFormaterSmart(slot->ReRollTime()));
    }
    // Cleared before the call below, so that StopRerollTimer does not try to stop the routine it
    // is being called from.
    rerollTimer = {};
    StopRerollTimer();
}

// Also works when no routine is running, which is how StartRerollTimer restores the ready look.
void LabOfferItem::StopRerollTimer() {
    if (static_cast<bool>(rerollTimer)) StopRoutine(rerollTimer);
    rerollTimer = {};
    if (rerollCooldownText) rerollCooldownText->GetObject().SetActive(false);
    if (rerollButtonImage) rerollButtonImage->SetActive(true);
    if (rerollButtonActive) rerollButtonActive->ActiveButton(true);
}

void LabOfferItem::UpdateButtonStatus() {
    StartRerollTimer();
    StartResearchTimer();
}

// Buttons.

void LabOfferItem::OnPullButtonClick() {
    LabResearchSlot* slot = Slot();
    if (!slot || slot->IsResearchNow()) return;
    // The pull button collects as well when a reward is waiting.
    if (slot->IsComplete()) {
        OnTakeRewardButtonClick();
        return;
    }
    if (isTakeRewardNow) return;
    if (slot->CanAddSample()) {
        slot->AddSample();
        UpdateOfferCostItems();
    }
    // Tested after adding, not instead of it, so the tap that puts in the last sample also starts
    // the research.
    if (slot->IsResearchReadyToStart()) {
        slot->StartResearch();
        // The slot no longer waits for the player, so the notice flag has to be worked out again.
        LabNotifications::CheckResearch();
        StartResearchTimer();
        UpdateItem(currSlot);
    }
}

void LabOfferItem::OnSpeedUpButton() {
    if (LabResearchSlot* slot = Slot(); slot && slot->IsResearchNow()) slot->SpeedUp();
}

// The slot changes at once, but the card shows the new offer only in AfterReroll, when the curtain
// has finished sliding in. Without a curtain the card is repainted straight away.
void LabOfferItem::OnRerollButtonClick() {
    LabResearchSlot* slot = Slot();
    if (!slot || slot->ReRollTime() > 0 || isTakeRewardNow) return;
    slot->Reroll();
    StartRerollTimer();
    engine::RectTransform* curtain = rerollAnim.Get();
    if (!curtain) {
        UpdateItem(currSlot);
        return;
    }
    curtain->GetObject().SetActive(true);
    // The slide starts from the rest height, wherever an earlier animation left the curtain.
    curtain->anchoredPosition.y = kRerollRestY;
    engine::tween::Field(*curtain, &engine::RectTransform::anchoredPosition,
                         engine::Vec2(curtain->anchoredPosition.x, 0), kRerollSlideSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &LabOfferItem::AfterReroll});
}

// Runs with the curtain at height 0. It repaints the card, waits kRerollBackDelay, slides the
// curtain back to its rest height and switches it off there.
void LabOfferItem::AfterReroll() {
    UpdateItem(currSlot);
    engine::RectTransform* curtain = rerollAnim.Get();
    if (!curtain) return;
    engine::tween::Field(*curtain, &engine::RectTransform::anchoredPosition,
                         engine::Vec2(curtain->anchoredPosition.x, kRerollRestY), kRerollSlideSeconds)
        .Delay(kRerollBackDelay)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [curtain] { curtain->GetObject().SetActive(false); }});
}

// Order matters here: mark the card busy, copy the reward, grant it, add the bonus, then fly the
// icons. Everything is granted before the first icon starts, so the animation can be cut short
// without losing anything.
void LabOfferItem::OnTakeRewardButtonClick() {
    LabResearchSlot* slot = Slot();
    if (isTakeRewardNow || !slot || !slot->IsComplete()) return;
    if (takeRewardButtonActive) takeRewardButtonActive->ActiveButton(false);
    // Set before TakeReward, so that a refresh caused by its events already finds the card busy.
    isTakeRewardNow = true;
    StopRerollTimer();

    const float roll = engine::Random::Global().Value();
    const auto* applier =
        LabUpgradesManager::GetUpgradeApplier<LabUpgradeResearchApplier>(LabUpgradeType::LabResearchUpgrade);
    // A chance of 0.25 wins with a roll of 0.2 and loses with 0.3. The test for a roll above 0
    // keeps a chance of 0 from winning on a roll of exactly 0.
    bonusWon = applier && applier->DoubleMutagensChance >= roll && roll > 0;
    // Copied before TakeReward, because the bonus and both flights still need the amounts
    // afterwards. Entries of the same resource are added up: 2 and 3 of one id become a single
    // flight of 5.
    keptReward.Clear();
    for (const Cost& entry : slot->Reward().Cost)
        if (entry.Count > 0) keptReward[entry.ResourceType] += entry.Count;

    slot->TakeReward();
    // The bonus doubles the reward itself: a second grant, its DNA counted as experience as the first was.
    if (bonusWon) {
        for (const auto& [id, count] : keptReward) Stock::Add(id, count, GameAnalResType::Lab, {}, true);
        // Find gives null when the reward held none of the main resource; then there is no extra
        // experience to add.
        if (const int* dna = keptReward.Find(LabResearchManager::Data().LabMainResource))
            LabUpgradesManager::AddExperience(*dna);
    }
    FlyReward({this, &LabOfferItem::OnRewardFlown});
}

void LabOfferItem::OnRewardFlown() {
    // The flag is already down if the window closed during the flight; the card has been reset by
    // then.
    if (!isTakeRewardNow) return;
    if (bonusWon) {
        TakeBonusReward();
        return;
    }
    ResetCard();
}

// Only shows the bonus, by flying the kept amounts a second time under the bonus text. The
// resources were added in OnTakeRewardButtonClick.
void LabOfferItem::TakeBonusReward() {
    if (timerText) timerText->SetText(LocalesManager::Locale(kBonusText));
    FlyReward({this, &LabOfferItem::OnBonusFlown});
}

void LabOfferItem::OnBonusFlown() {
    if (isTakeRewardNow) ResetCard();
}

void LabOfferItem::ResetCard() {
    // Must come before UpdateItem, which leaves the reward panel alone while the flag is set.
    isTakeRewardNow = false;
    bonusWon = false;
    UpdateItem(currSlot);
    SetPanel(takeRewardShowable.Get(), false, false);
    if (needSlootsShowable) needSlootsShowable->Show();
    if (takeRewardButtonActive) takeRewardButtonActive->ActiveButton(true);
    if (window) window->UpdateWindow();
}

// Reward flights.

int LabOfferItem::IconCount(int count) {
    // Small counts get one icon each and large ones are scaled down: 5 gives 5, 50 gives 9, 1500
    // gives 15 and 5000 gives 20. At 900 the division also gives 9, so the number does not jump
    // there.
    if (count <= 0) return 0;
    if (count <= 9) return count;
    if (count < 900) return 9;
    if (count <= 2099) return count / 100;
    return 20;
}

void LabOfferItem::FlyReward(engine::Callback<> onAllLanded) {
    // All flights are counted before the first starts, so one that ends early cannot bring the
    // counter to 0 while others are still to come. Resources that get no icon are left out, as
    // they would never report back.
    flightsLeft = 0;
    for (const auto& [id, count] : keptReward)
        if (IconCount(count) > 0) ++flightsLeft;
    if (flightsLeft == 0) {
        // With nothing to fly the callback must still run, or the card would stay busy.
        onAllLanded();
        return;
    }
    for (const auto& [id, count] : keptReward)
        PlayAnimTakeReward(id, count, {this, [this, onAllLanded] {
                                           if (--flightsLeft == 0) onAllLanded();
                                       }});
}

// The first icon starts at once and icon i follows i times kIconInterval later. Each icon carries
// onEndAnim, but only the last one calls it, so it runs once per resource.
void LabOfferItem::PlayAnimTakeReward(int id, int count, engine::Callback<> onEndAnim) {
    const int icons = IconCount(count);
    for (int i = 0; i < icons; ++i) {
        if (i == 0) {
            LaunchIcon(id, i, icons, onEndAnim);
            continue;
        }
        engine::tween::Sequence()
            .AppendInterval(kIconInterval * static_cast<float>(i))
            .AppendCallback({this, [this, id, i, icons, onEndAnim] { LaunchIcon(id, i, icons, onEndAnim); }});
    }
}

void LabOfferItem::LaunchIcon(int id, int index, int count, engine::Callback<> onEndAnim) {
    // A delayed launch can come after the window has closed and the card was reset.
    if (!window || !isTakeRewardNow) return;
    engine::Object& icon = engine::Templates::Instantiate(kFlyingIconTemplate, &window->GetObject());
    icon.SetName("Flying reward");
    if (auto* image = icon.Get<engine::Image>()) image->SetSprite(SpriteOf(id));
    // From the card's reward row, as an offset from the window's centre.
    engine::Vec3 start(0);
    const auto* own = window->Get<engine::RectTransform>();
    const CostItem* first = resourceItems.empty() ? nullptr : resourceItems.front().Get();
    const engine::Object* row = first ? first->GetObject().Parent() : nullptr;
    // If the row or either rectangle is missing, the icon starts from the window's centre.
    if (const auto* rect = row ? row->Get<engine::RectTransform>() : nullptr; rect && own) {
        const engine::Vec2 offset = rect->CanvasRect().Center() - own->CanvasRect().Center();
        start = {offset.x, offset.y, 0};
    }
    engine::Transform& transform = icon.GetTransform();
    transform.SetLocalPosition(start);
    // Down towards the window's foot, then back up to one side of its middle, alternating sides icon by icon.
    const int side = engine::Random::Global().Range(70, 200) * (index % 2 == 0 ? 1 : -1);
    // The second point rises by half of the sideways distance: a draw of 120 on an odd index gives
    // -120 across and 60 up.
    const engine::Vec3 points[] = {engine::Vec3(0, kFlightDip, 0),
                                   engine::Vec3(static_cast<float>(side), static_cast<float>(std::abs(side) / 2), 0)};
    engine::tween::Path(transform, points, kIconTurnSeconds, {.space = engine::tween::Space::Local})
        .Ease(engine::Easing::OutQuad);
    // Every icon takes the same time from its launch, so the one launched last is also the last to
    // land.
    const bool last = index == count - 1;
    engine::Object* flying = &icon;
    // The turn lasts as long as the path, so its completion also marks the end of the first leg.
    // The flight to the tab follows after a delay of kIconPunchSeconds, which leaves time for the
    // punch on the scale.
    engine::tween::Rotate(transform, {0, 0, 360}, kIconTurnSeconds, engine::tween::RotateMode::Beyond360,
                          engine::tween::Space::Local)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this, flying, last, onEndAnim] {
                         OnIconTurned(flying);
                         if (!flying->IsAlive()) return;
                         engine::Transform& at = flying->GetTransform();
                         engine::tween::Move(at, window ? window->GetTabPos() : engine::Vec3(0), kIconHomeSeconds,
                                             engine::tween::Space::Local)
                             .Delay(kIconPunchSeconds)
                             .Ease(engine::Easing::InCubic)
                             .OnComplete(
                                 {this, [this, flying, last, onEndAnim] { OnIconHome(flying, last, onEndAnim); }});
                     }});
}

void LabOfferItem::OnIconTurned(engine::Object* icon) {
    SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f);
    engine::tween::Punch(icon->GetTransform(), engine::tween::Wobble::Scale, engine::Vec3(kIconPunch),
                         kIconPunchSeconds, 10, 1);
}

void LabOfferItem::OnIconHome(engine::Object* icon, bool last, engine::Callback<> onEndAnim) {
    if (window) window->PlayPump();
    // Tweens are ended before the icon is destroyed, so that none goes on working on its
    // transform.
    engine::tween::Kill(icon->GetTransform());
    engine::Object::Destroy(*icon);
    // Earlier icons only pump the window; the flight counts as finished with the last one.
    if (!last) return;
    onEndAnim();
    if (window) window->UpdateWindow();
}

// The hand.

void LabOfferItemHandTutorial::Describe(engine::Type<LabOfferItemHandTutorial>& type) {
    type.Field("pullButton", &LabOfferItemHandTutorial::pullButton);
    type.Field("handImage", &LabOfferItemHandTutorial::handImage);
    type.Field("currSlot", &LabOfferItemHandTutorial::currSlot);
}

// Each hand starts invisible, but only the one on the first card of a lab without any progress
// subscribes. The rest leave active false, so WhenDestroyed has nothing to remove for them.
void LabOfferItemHandTutorial::WhenStarted() {
    if (handImage) handImage->alpha = 0;
    // Only on the first card of the list.
    const engine::Object* card = GetObject().Parent();
    while (card && !card->Get<LabOfferItem>()) card = card->Parent();
    if (!card || card->SiblingIndex() != 0) return;
    if (LabUpgradesManager::LabLevel() != 0 || LabUpgradesManager::LabExperience().first != 0) return;
    active = true;
    if (pullButton) pullButton->OnClick.Add({this, &LabOfferItemHandTutorial::OnPull});
    WindowManager::OnOpenWindow.Add({this, &LabOfferItemHandTutorial::OnOpenWindow});
    // The card may be created while the window is already open, in which case no open event will
    // follow.
    if (WindowManager::IsWindowOpen(WindowType::LabWindow)) OnOpenWindow(WindowType::LabWindow);
}

void LabOfferItemHandTutorial::WhenDestroyed() {
    if (!active) return;
    if (pullButton) pullButton->OnClick.Remove({this, &LabOfferItemHandTutorial::OnPull});
    WindowManager::OnOpenWindow.Remove({this, &LabOfferItemHandTutorial::OnOpenWindow});
}

void LabOfferItemHandTutorial::OnOpenWindow(WindowType type) {
    if (type != WindowType::LabWindow) return;
    // Asked again at each opening, since experience may have been gained after the start.
    if (LabUpgradesManager::LabLevel() != 0 || LabUpgradesManager::LabExperience().first != 0) return;
    const LabResearchSlot* slot = LabResearchManager::GetSlot(currSlot);
    if (slot && slot->CanAddSample()) ShowHand();
}

void LabOfferItemHandTutorial::OnPull() {
    const LabResearchSlot* slot = LabResearchManager::GetSlot(currSlot);
    // A pull that adds a sample without starting the research leaves the hand in place, because
    // more pulls are needed.
    if (slot && slot->IsResearchNow()) HideHand();
}

void LabOfferItemHandTutorial::ShowHand() {
    if (!handImage) return;
    engine::Transform& transform = handImage->GetTransform();
    // The fade runs on the canvas group and the pulse on the transform, so both are ended before
    // new ones start.
    engine::tween::Kill(*handImage);
    engine::tween::Kill(transform);
    engine::tween::Field(*handImage, &engine::CanvasGroup::alpha, 1.0f, kFadeSeconds).SetRealTime();
    transform.SetLocalScale(engine::Vec3(1));
    // The three scale steps take 0.25 + 0.15 + 0.15 = 0.55 seconds and the pause fills the rest of
    // kCycleSeconds, so changing a step means changing the 0.55 too.
    engine::tween::Sequence()
        .Append(engine::tween::Scale(transform, 1.1f, 0.25f).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, 0.8f, 0.15f).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, 1.0f, 0.15f).Ease(engine::Easing::Linear))
        .AppendInterval(kCycleSeconds - 0.55f)
        .Loops(-1)
        .SetRealTime();
}

void LabOfferItemHandTutorial::HideHand() {
    if (!handImage) return;
    // The endless pulse is ended here and may leave an odd scale; ShowHand sets it back to 1 the
    // next time.
    engine::tween::Kill(handImage->GetTransform());
    engine::tween::Field(*handImage, &engine::CanvasGroup::alpha, 0.0f, 0.25f).SetRealTime();
}

} // namespace game
