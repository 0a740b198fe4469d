/*
 * Plays the visuals of a spell craft: bars that fill for each rune, pulsing slots and backdrop, a
 * bobbing orb, the finished spell's icon, and a result panel with its own buttons.
 * PlayerSpellCraftAnim drives the bench: Init comes first, as it records the orb's rest position
 * and the rune pictures, then PlayProgressAnim, PlayFinishAnim and Cleanup. A rune's picture goes
 * to a PlayerSpellCraftAnimItem, which passes it to its AnimMagicBar children. The pulses, the bob
 * and the turning light loop without end, so they run until a method here kills them.
 */
#include "game/progression/spells/PlayerSpellCraftAnim.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/spells/PlayerSpellWindow.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(AnimMagicBar);
ENGINE_REGISTER(PlayerSpellCraftAnimItem);
ENGINE_REGISTER(PlayerSpellCraftFinalSpell);
ENGINE_REGISTER(PlayerSpellCraftComplete);
ENGINE_REGISTER(PlayerSpellCraftAnim);

namespace {

// One leg of a pulse: with the Yoyo loop, there and back takes 2 seconds.
constexpr float kPulseSeconds = 1;
constexpr float kSlotPulseAlpha = 0.5f;
constexpr float kBackdropPulseAlpha = 0.85f;
// The four bob times run in this order and make one round of 1.25 + 1.5 + 1.75 + 3 = 7.5 seconds.
constexpr float kBobSettleSeconds = 1.25f;
constexpr float kBobRiseSeconds = 1.5f;
constexpr float kBobSinkSeconds = 1.75f;
constexpr float kBobPauseSeconds = 3;
constexpr float kBobRise = 10;
constexpr float kResetSeconds = 0.1f;
constexpr float kHideSeconds = 0.25f;

// Gives an empty string when the id has no sprite, so callers need no null check of their own.
std::string SpriteName(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

void Pulse(engine::CanvasGroup& group, float from, float to) {
    // An endless tween never finishes by itself, so the old one must go before a new one writes
    // the same alpha. Setting alpha to `from` then makes each call start at the same point of the
    // pulse.
    engine::tween::Kill(group);
    group.alpha = from;
    engine::tween::Field(group, &engine::CanvasGroup::alpha, to, kPulseSeconds)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

} // namespace

void AnimMagicBar::Describe(engine::Type<AnimMagicBar>& type) {
    type.Field("barMaskRectTransform", &AnimMagicBar::barMaskRectTransform).Required();
    type.Field("barRawImage", &AnimMagicBar::barRawImage).Required();
    type.Field("speed", &AnimMagicBar::speed);
    type.Field("delay", &AnimMagicBar::delay);
    type.Field("barDuration", &AnimMagicBar::barDuration);
}

void AnimMagicBar::WhenCreated() {
    // The full width is taken from the picture, not from the mask, because the mask's width is
    // what the tweens change.
    if (engine::Image* picture = barRawImage.Get())
        if (auto* rect = picture->GetObject().Get<engine::RectTransform>()) barWidth = rect->sizeDelta.x;
}

void AnimMagicBar::EveryFrame() {
    if (!isWork) return;
    // The remainder keeps the offset between -1 and 1 however long the bar runs. At speed 0.5 and
    // a frame of 0.02 seconds the step is -0.01, so -0.995 becomes -1.005 and wraps to -0.005,
    // which shows the same part of a repeating picture.
    if (engine::Image* picture = barRawImage.Get())
        picture->uvOffset.x = std::fmod(picture->uvOffset.x - speed * engine::Time::Delta(), 1.0f);
}

void AnimMagicBar::UpdateBarImage(const std::string& sprite) {
    // An empty name keeps the picture the bar already has.
    if (barRawImage && !sprite.empty()) barRawImage->SetSprite(sprite);
}

void AnimMagicBar::TweenWidth(float width, float seconds, float after) {
    engine::RectTransform* mask = barMaskRectTransform.Get();
    if (!mask) return;
    // Also drops a fill that is still waiting out its delay; otherwise it would widen the bar
    // again after a reset.
    engine::tween::Kill(*mask);
    const engine::Vec2 size{width, mask->sizeDelta.y};
    // With no time and no delay the width is set within this call, so no frame shows the bar at
    // its old width.
    if (seconds <= 0 && after <= 0) {
        mask->sizeDelta = size;
        return;
    }
    engine::tween::Field(*mask, &engine::RectTransform::sizeDelta, size, seconds)
        .Delay(after)
        .Ease(engine::Easing::Linear);
}

// With needDuration the bar grows over barDuration after its delay; without it the bar is full at
// once, as for a craft that is shown already under way.
void AnimMagicBar::FillBar(bool needDuration) {
    if (needDuration)
        TweenWidth(barWidth, barDuration, delay);
    else
        TweenWidth(barWidth, 0, 0);
}

void AnimMagicBar::ResetBar() { TweenWidth(0, kResetSeconds, 0); }

void PlayerSpellCraftAnimItem::Describe(engine::Type<PlayerSpellCraftAnimItem>& type) { (void)type; }

void PlayerSpellCraftAnimItem::Init(int slotId) {
    currSlotId = slotId;
    // The list is rebuilt on each Init, so calling it again does not enter a bar twice.
    animBars.clear();
    for (AnimMagicBar* bar : GetObject().GetAllInChildren<AnimMagicBar>(true)) animBars.emplace_back(bar);
}

void PlayerSpellCraftAnimItem::PlayBar(const std::string& sprite, bool fromStart) {
    for (const auto& bar : animBars) {
        if (!bar) continue;
        bar->UpdateBarImage(sprite);
        bar->FillBar(fromStart);
        // Lets EveryFrame scroll the picture; the scrolling starts now, even if the fill still
        // waits for its delay.
        bar->isWork = true;
    }
}

void PlayerSpellCraftAnimItem::ResetBar() {
    for (const auto& bar : animBars) {
        if (!bar) continue;
        bar->ResetBar();
        // Scrolling stops at once, while the width still takes 0.1 seconds to shrink to 0.
        bar->isWork = false;
    }
}

void PlayerSpellCraftFinalSpell::Describe(engine::Type<PlayerSpellCraftFinalSpell>& type) {
    type.Field("showable", &PlayerSpellCraftFinalSpell::showable);
    type.Field("iconImage", &PlayerSpellCraftFinalSpell::iconImage);
    type.Field("button", &PlayerSpellCraftFinalSpell::button);
}

void PlayerSpellCraftFinalSpell::Init(engine::Callback<int> onClick) {
    onSpellItemButtonClickAction = std::move(onClick);
    // A later Init replaces the callback but must not add the click handler again, or one click
    // would report the spell twice.
    if (button && !wired) button->OnClick.Add({this, &PlayerSpellCraftFinalSpell::OnClick});
    wired = true;
}

void PlayerSpellCraftFinalSpell::OnClick() {
    // Id 0 means no spell has been set yet, and a click then reports nothing.
    if (currSpellId != 0 && onSpellItemButtonClickAction) onSpellItemButtonClickAction(currSpellId);
}

void PlayerSpellCraftFinalSpell::UpdateItem(int spellId) {
    currSpellId = spellId;
    if (iconImage) iconImage->SetSprite(SpriteName(spellId));
}

void PlayerSpellCraftFinalSpell::Show() {
    if (showable) showable->Show();
}

void PlayerSpellCraftFinalSpell::Hide() {
    if (showable) showable->Hide({}, kHideSeconds);
}

void PlayerSpellCraftComplete::Describe(engine::Type<PlayerSpellCraftComplete>& type) {
    type.Field("showable", &PlayerSpellCraftComplete::showable);
    type.Field("selectButton", &PlayerSpellCraftComplete::selectButton);
    type.Field("continueButton", &PlayerSpellCraftComplete::continueButton);
    type.Field("closeButton", &PlayerSpellCraftComplete::closeButton);
    type.Field("spellImage", &PlayerSpellCraftComplete::spellImage);
    type.Field("titleText", &PlayerSpellCraftComplete::titleText);
    type.Field("descriptionText", &PlayerSpellCraftComplete::descriptionText);
    type.Field("animImage", &PlayerSpellCraftComplete::animImage);
}

void PlayerSpellCraftComplete::Init(engine::Callback<> onContinue) {
    onContinueButtonClickAction = std::move(onContinue);
    if (wired) return;
    wired = true;
    // The close button counts as continue: both run the same handler, and only the select button
    // leads to the spell book.
    for (const auto& button : {closeButton, continueButton})
        if (button) button->OnClick.Add({this, &PlayerSpellCraftComplete::OnContinueButtonClick});
    if (selectButton) selectButton->OnClick.Add({this, &PlayerSpellCraftComplete::OnSelectButtonClick});
}

void PlayerSpellCraftComplete::UpdateContent(int spellId) {
    currSpellId = spellId;
    if (spellImage) spellImage->SetSprite(SpriteName(spellId));
    if (titleText) titleText->SetText(LocalesManager::LocaleNameEntity(spellId).value_or(""));
    if (descriptionText) descriptionText->SetText(LocalesManager::LocaleDescriptionEntity(spellId).value_or(""));
}

bool PlayerSpellCraftComplete::IsShown() const { return showable && showable->IsShow(); }

// Switched off while hidden, so that it never lies over the bench's own buttons.
void PlayerSpellCraftComplete::Show() {
    // The object is switched on before the light and the showable start, since Hide leaves it
    // inactive.
    GetObject().SetActive(true);
    PlayAnim();
    if (showable) showable->Show();
}

void PlayerSpellCraftComplete::Hide() {
    if (showable)
        showable->Hide({this, [this] { GetObject().SetActive(false); }}, kHideSeconds);
    else
        GetObject().SetActive(false);
    StopAnim();
    // Forgotten on every hide, so UpdateContent has to be called again before the next Show.
    currSpellId = 0;
}

void PlayerSpellCraftComplete::PlayAnim() {
    if (!animImage) return;
    engine::Transform& light = animImage->GetTransform();
    engine::tween::Kill(light);
    // Each loop adds a further -360 degrees to the angle already reached, so the light keeps
    // turning one way without a jump back. The kill above stops a repeated Show from stacking two
    // turns.
    engine::tween::Rotate(light, engine::Vec3(0, 0, -360), kTurnSeconds, engine::tween::RotateMode::Relative)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Incremental)
        .SetRealTime();
}

void PlayerSpellCraftComplete::StopAnim() {
    if (animImage) engine::tween::Kill(animImage->GetTransform());
}

void PlayerSpellCraftComplete::OnSelectButtonClick() {
    // Copied first because Hide resets currSpellId to 0, and the book would then be opened for no
    // spell.
    const int spell = currSpellId;
    Hide();
    WindowManager::CloseWindow(WindowType::PlayerSpellCraftWindow);
    if (PlayerSpellWindow* window = PlayerSpellWindow::Instance()) window->OpenWindowData(spell);
}

void PlayerSpellCraftComplete::OnContinueButtonClick() {
    // The callback runs before Hide, while the panel is still up and still holds its spell.
    if (onContinueButtonClickAction) onContinueButtonClickAction();
    Hide();
}

void PlayerSpellCraftAnim::Describe(engine::Type<PlayerSpellCraftAnim>& type) {
    type.Field("animItems", &PlayerSpellCraftAnim::animItems);
    type.Field("slotsFrontImage", &PlayerSpellCraftAnim::slotsFrontImage);
    type.Field("fadeImage", &PlayerSpellCraftAnim::fadeImage);
    type.Field("levitationItemTransform", &PlayerSpellCraftAnim::levitationItemTransform);
    type.Field("spellCanvasGroup", &PlayerSpellCraftAnim::spellCanvasGroup);
    type.Field("finalSpell", &PlayerSpellCraftAnim::finalSpell);
    type.Field("bakBarTransform", &PlayerSpellCraftAnim::bakBarTransform);
    type.Field("defaultSprite", &PlayerSpellCraftAnim::defaultSprite);
    type.Field("fireSprite", &PlayerSpellCraftAnim::fireSprite);
    type.Field("frostSprite", &PlayerSpellCraftAnim::frostSprite);
    type.Field("lifeSprite", &PlayerSpellCraftAnim::lifeSprite);
    type.Field("lightingSprite", &PlayerSpellCraftAnim::lightingSprite);
    type.Field("buffSprite", &PlayerSpellCraftAnim::buffSprite);
    type.Field("windSprite", &PlayerSpellCraftAnim::windSprite);
    type.Field("darkSprite", &PlayerSpellCraftAnim::darkSprite);
}

void PlayerSpellCraftAnim::Init(engine::Callback<> onAnimFinishEnd) {
    onAnimFinishEndAction = std::move(onAnimFinishEnd);
    // Taken as the orb's rest position, so Init must run while the orb is at rest: called in
    // mid-bob, it would record a raised position, and Bob and Cleanup would return the orb there.
    if (levitationItemTransform) startPos = levitationItemTransform->anchoredPosition;
    for (std::size_t i = 0; i < animItems.size(); ++i)
        if (animItems[i]) animItems[i]->Init(static_cast<int>(i));
    runeSprites = {};
    // The sprite names are copied into the table, so a change to one of the fields takes effect
    // only after another Init.
    runeSprites[391] = frostSprite;
    runeSprites[2130] = windSprite;
    runeSprites[390] = fireSprite;
    runeSprites[392] = lifeSprite;
    runeSprites[2129] = buffSprite;
    runeSprites[2128] = lightingSprite;
    runeSprites[2171] = darkSprite;
    initialized = true;
}

std::string PlayerSpellCraftAnim::RuneSprite(int runeId) const {
    const std::string* sprite = runeSprites.Find(runeId);
    // Both an id missing from the table and a rune whose sprite field was left empty fall back to
    // defaultSprite.
    return sprite && !sprite->empty() ? *sprite : defaultSprite;
}

void PlayerSpellCraftAnim::PlayProgressAnim(const std::vector<int>& runeIds, int slotCount, bool fromStart) {
    // Runes and items are matched by position, and the shorter list sets the limit: three runes on
    // five items start items 0 to 2 and leave the others as they were.
    for (std::size_t i = 0; i < runeIds.size() && i < animItems.size(); ++i)
        if (animItems[i]) animItems[i]->PlayBar(RuneSprite(runeIds[i]), fromStart);
    // The slots that pulse depend on slotCount and not on the runes, so a slot can pulse without a
    // bar running to it.
    for (int slot = 0; slot < slotCount && slot < static_cast<int>(slotsFrontImage.size()); ++slot)
        if (engine::CanvasGroup* front = slotsFrontImage[static_cast<std::size_t>(slot)].Get())
            Pulse(*front, 0, kSlotPulseAlpha);
    if (engine::CanvasGroup* back = fadeImage.Get()) Pulse(*back, 1, kBackdropPulseAlpha);
    Bob();
}

void PlayerSpellCraftAnim::Bob() {
    engine::RectTransform* orb = levitationItemTransform.Get();
    if (!orb) return;
    engine::tween::Kill(*orb);
    const engine::Vec2 low = startPos;
    const engine::Vec2 high = startPos + engine::Vec2(0, kBobRise);
    // The first leg brings the orb down from wherever it was stopped. When it already stands at
    // startPos that leg is a still wait, so the orb rests for 1.25 seconds before it rises by 10,
    // sinks, and pauses for 3 more.
    engine::tween::Sequence()
        .Append(engine::tween::Field(*orb, &engine::RectTransform::anchoredPosition, low, kBobSettleSeconds)
                    .Ease(engine::Easing::Linear))
        .Append(engine::tween::Field(*orb, &engine::RectTransform::anchoredPosition, high, kBobRiseSeconds)
                    .Ease(engine::Easing::Linear))
        .Append(engine::tween::Field(*orb, &engine::RectTransform::anchoredPosition, low, kBobSinkSeconds)
                    .Ease(engine::Easing::Linear))
        .AppendInterval(kBobPauseSeconds)
        .Loops(-1)
        .SetRealTime();
}

void PlayerSpellCraftAnim::PlayFinishAnim(int spellId) {
    // The orb stays at the height it had reached; Cleanup is what puts it back at startPos.
    if (levitationItemTransform) engine::tween::Kill(*levitationItemTransform);
    if (PlayerSpellCraftFinalSpell* icon = finalSpell.Get()) {
        // The icon gets its spell before it is shown, so the previous spell's picture does not
        // appear first.
        icon->UpdateItem(spellId);
        icon->Show();
    }
    if (engine::CanvasGroup* group = spellCanvasGroup.Get()) {
        engine::tween::Kill(*group);
        group->alpha = 0;
        engine::tween::Field(*group, &engine::CanvasGroup::alpha, 1.0f, 1.0f).Ease(engine::Easing::Linear);
    }
    // A repeated call replaces the pending end, so the finish callback fires once, counted from
    // the last call.
    animEndDelay.Cancel();
    animEndDelay = DelayCallManager::DelayCall({this, &PlayerSpellCraftAnim::OnFinishEnd}, kFinishSeconds);
}

void PlayerSpellCraftAnim::OnFinishEnd() {
    if (onAnimFinishEndAction) onAnimFinishEndAction();
}

// Returns the bench to rest, whatever stage it had reached. With keepSpell the finished spell's
// group is left alone, including a fade-in still running, so the result stays visible while
// everything around it resets.
void PlayerSpellCraftAnim::Cleanup(bool keepSpell) {
    for (const auto& item : animItems)
        if (item) item->ResetBar();
    if (engine::CanvasGroup* group = spellCanvasGroup.Get(); group && !keepSpell) {
        engine::tween::Kill(*group);
        group->alpha = 0;
    }
    for (const auto& front : slotsFrontImage)
        if (front) {
            // Killed before the alpha is set, or the endless pulse would overwrite the value on
            // its next step. The slots rest at 0 and the backdrop at 1, the same values their
            // pulses start from.
            engine::tween::Kill(*front);
            front->alpha = 0;
        }
    if (engine::CanvasGroup* back = fadeImage.Get()) {
        engine::tween::Kill(*back);
        back->alpha = 1;
    }
    if (engine::Transform* back = bakBarTransform.Get()) {
        engine::tween::Kill(*back);
        back->SetLocalEulerAngles(engine::Vec3(0));
        back->SetLocalScale(engine::Vec3(1));
    }
    if (engine::RectTransform* orb = levitationItemTransform.Get()) {
        engine::tween::Kill(*orb);
        orb->anchoredPosition = startPos;
    }
}

} // namespace game
