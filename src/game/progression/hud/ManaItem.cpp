/*
 * Mirrors a Mana component as a rounded-up number and a fill bar that glides to its new share.
 * Init binds the view to one Mana, whose update event then drives OnUpdateMana; the amount in the
 * event is ignored, since the values are read afresh from the component. The shortage flash runs
 * apart from this, whenever a caller asks for it.
 */
#include "game/progression/hud/ManaItem.h"

#include <cmath>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(ManaItem);

void ManaItem::Describe(engine::Type<ManaItem>& type) {
    type.Field("showable", &ManaItem::showable);
    type.Field("countText", &ManaItem::countText).Required();
    type.Field("countManaFillImage", &ManaItem::countManaFillImage).Required();
    type.Field("enoughManaImage", &ManaItem::enoughManaImage);
}

void ManaItem::Init(Mana& mana, Health* health) {
    // The old subscription goes first, so calling Init again with the same mana does not leave two
    // handlers on it.
    if (Mana* old = personageMana.Get()) old->OnUpdate.Remove({this, &ManaItem::OnUpdateMana});
    personageMana = mana;
    personageHealth = health;
    mana.OnUpdate.Add({this, &ManaItem::OnUpdateMana});
    OnUpdateMana(0);
}

void ManaItem::WhenDestroyed() {
    if (Mana* mana = personageMana.Get()) mana->OnUpdate.Remove({this, &ManaItem::OnUpdateMana});
}

void ManaItem::OnUpdateMana(float) {
    Mana* mana = personageMana.Get();
    if (!mana) return;
    if (countText) countText->SetText(std::to_string(static_cast<int>(std::ceil(mana->CurrentMana()))));
    if (!countManaFillImage) return;
    float maximum = mana->MaxMana();
    // A maximum of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    float share = maximum > 0 ? mana->CurrentMana() / maximum : 0;
    // Updates can come faster than the 0.1 s glide, so the running one is dropped and the new one
    // starts from the fill reached so far.
    engine::tween::Kill(*countManaFillImage);
    engine::tween::Field(*countManaFillImage, &engine::Image::fillAmount, share, kFillSeconds)
        .Ease(engine::Easing::Linear);
}

void ManaItem::PlayNotEnoughManaAnim() {
    if (!enoughManaImage) return;
    // A repeated request restarts the flash from the present alpha. Left alone it lasts 0.55 s:
    // 0.3 in, 0.1 held, 0.15 out.
    engine::tween::Kill(*enoughManaImage);
    engine::tween::Field(*enoughManaImage, &engine::CanvasGroup::alpha, 1.0f, kFlashInSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         if (!enoughManaImage) return;
                         engine::tween::Field(*enoughManaImage, &engine::CanvasGroup::alpha, 0.0f, kFlashOutSeconds)
                             .Delay(kFlashHoldSeconds)
                             .Ease(engine::Easing::Linear);
                     }});
}

void ManaItem::Show() {
    if (showable) showable->Show();
}

void ManaItem::Hide() {
    if (showable) showable->Hide();
}

} // namespace game
