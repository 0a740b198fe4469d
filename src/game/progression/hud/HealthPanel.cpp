/*
 * Shows the hero's health as hearts, filling, emptying or hiding them as health and its maximum
 * change. HealthPanel gathers the hearts at start and ties itself to the current hero, again on
 * each world initialisation; the hero's health and characteristics events then lead to
 * UpdateHearthCount, which tells each HealthPanelItem what to show. A heal may go through the
 * flying heart first, and the row is then refreshed when that flight calls back. A heart compares
 * the wanted state with its own image and alpha, so a refresh that changes nothing leaves it
 * alone.
 */
#include "game/progression/hud/HealthPanel.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/hints/HearthBoosterAnim.h"

namespace game {

ENGINE_REGISTER(HealthPanelItem);
ENGINE_REGISTER(HealthPanel);

void HealthPanelItem::Describe(engine::Type<HealthPanelItem>& type) {
    type.Field("frontImage", &HealthPanelItem::frontImage).Required();
    type.Field("canvasGroupImage", &HealthPanelItem::canvasGroupImage).Required();
    type.Field("backImage", &HealthPanelItem::backImage);
}

// Reads the image's enabled flag, so a heart still counts as full until its disappearance has run
// to the end.
bool HealthPanelItem::IsFull() const { return frontImage && frontImage->Enabled(); }

void HealthPanelItem::UpdateItem(bool active, bool showAnim) {
    if (!frontImage || !canvasGroupImage) return;
    float alpha = canvasGroupImage->alpha;
    // Settled means that flag and alpha both agree with `active`. A heart caught mid-fade, say
    // enabled at alpha 0.4, gets past this test for either value and starts its animation or snap
    // anew.
    if (frontImage->Enabled() == active && (active ? alpha >= 1 : alpha == 0)) return;
    // Fades run on the canvas group and scaling on the image's transform, so both are stopped; a
    // leftover tween would pull the same values against the new one.
    engine::tween::Kill(*canvasGroupImage);
    engine::tween::Kill(frontImage->GetTransform());
    if (showAnim) {
        active ? AnimateAppearance() : AnimateDisappearance();
        return;
    }
    frontImage->SetEnabled(active);
    canvasGroupImage->alpha = active ? 1.0f : 0.0f;
}

void HealthPanelItem::AnimateAppearance() {
    engine::Transform& front = frontImage->GetTransform();
    front.SetLocalScale(engine::Vec3(0));
    frontImage->SetEnabled(true);
    engine::tween::Field(*canvasGroupImage, &engine::CanvasGroup::alpha, 1.0f, kFadeSeconds)
        .Ease(engine::Easing::Linear);
    engine::tween::Scale(front, 1.0f, kFadeSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         if (!frontImage) return;
                         engine::Transform& grown = frontImage->GetTransform();
                         grown.SetLocalScale(engine::Vec3(1));
                         engine::tween::Punch(grown, engine::tween::Wobble::Scale, engine::Vec3(kPunchScale),
                                              kPunchSeconds);
                     }});
}

void HealthPanelItem::AnimateDisappearance() {
    engine::Transform& front = frontImage->GetTransform();
    front.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(front, engine::tween::Wobble::Scale, engine::Vec3(kPunchScale), kPunchSeconds);
    // The fade and the shrink both wait for the 0.2 s punch and then take 0.5 s, so the heart is
    // gone 0.7 s after the call.
    engine::tween::Field(*canvasGroupImage, &engine::CanvasGroup::alpha, 0.0f, kFadeSeconds)
        .Delay(kPunchSeconds)
        .Ease(engine::Easing::Linear);
    engine::tween::Scale(front, 0.0f, kFadeSeconds)
        .Delay(kPunchSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         if (!frontImage) return;
                         // Back to full size once unseen, because the snap in UpdateItem sets only
                         // the flag and the alpha.
                         frontImage->GetTransform().SetLocalScale(engine::Vec3(1));
                         frontImage->SetEnabled(false);
                     }});
}

void HealthPanel::Describe(engine::Type<HealthPanel>& type) { type.Field("anim", &HealthPanel::anim); }

void HealthPanel::WhenStarted() {
    std::vector<HealthPanelItem*> found;
    GetObject().GetAllInChildren(found, true);
    // The order found here becomes the heart's index, which UpdateHearthCount compares with
    // health.
    items.assign(found.begin(), found.end());
    // The flight lives on its own overlay beside the row, since the row lays out every child it has.
    if (!anim) anim = Get<HearthBoosterAnim>();
    if (!anim)
        if (engine::Object* parent = GetObject().Parent()) anim = parent->GetInChildren<HearthBoosterAnim>(true);
    WorldManager::OnInitialization.Add({this, &HealthPanel::TakeHero});
    TakeHero();
}

void HealthPanel::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &HealthPanel::TakeHero});
    Unsubscribe();
}

// Must run while the refs still point at the old hero, which is why TakeHero calls it before
// looking for the new one.
void HealthPanel::Unsubscribe() {
    if (Health* health = playerHealth.Get()) health->OnChangeHealth.Remove({this, &HealthPanel::OnChangeHealth});
    if (Characteristics* stats = playerCharacteristics.Get()) stats->OnUpdate.Remove({this, &HealthPanel::OnUpdate});
    playerHealth = nullptr;
    playerCharacteristics = nullptr;
}

void HealthPanel::TakeHero() {
    Unsubscribe();
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    playerHealth = hero->GetObject().Get<Health>();
    playerCharacteristics = hero->GetObject().Get<Characteristics>();
    if (Health* health = playerHealth.Get()) health->OnChangeHealth.Add({this, &HealthPanel::OnChangeHealth});
    if (Characteristics* stats = playerCharacteristics.Get()) stats->OnUpdate.Add({this, &HealthPanel::OnUpdate});
    UpdateHearthCount(true);
}

// With health 2.5 of 4 and six hearts, hearts 0 to 2 are full (2.5 > 2), heart 3 is shown empty,
// and hearts 4 and 5 are switched off.
void HealthPanel::UpdateHearthCount(bool showAnim) {
    Health* health = playerHealth.Get();
    if (!health) return;
    float current = health->CurrentHealth();
    float maximum = health->MaxHealth();
    for (std::size_t i = 0; i < items.size(); ++i) {
        HealthPanelItem* heart = items[i].Get();
        if (!heart) continue;
        float index = static_cast<float>(i);
        heart->GetObject().SetActive(maximum > index);
        heart->UpdateItem(current > index, showAnim);
    }
}

engine::Vec3 HealthPanel::GetPosItem() const {
    Health* health = playerHealth.Get();
    // An empty row has to leave here: the clamp below would otherwise get an upper bound of -1.
    if (items.empty() || !health) return GetTransform().Position();
    // Health may exceed the hearts the panel has; the last one stands in for the rest.
    int index = std::clamp(static_cast<int>(health->CurrentHealth()) - 1, 0, static_cast<int>(items.size()) - 1);
    HealthPanelItem* heart = items[static_cast<std::size_t>(index)].Get();
    return heart ? heart->GetTransform().Position() : GetTransform().Position();
}

void HealthPanel::OnChangeHealth(float change, engine::Object&, engine::Object*) {
    const Health* health = playerHealth.Get();
    HearthBoosterAnim* flight = anim.Get();
    // A heal sends a heart flying to the row first; the new heart grows in as it lands.
    if (change > 0 && health && health->CurrentHealth() > 1 && flight) {
        // The count is read when the flight calls back, so health lost in the meantime is already
        // taken into account.
        flight->PlayAnim({this, [this] { UpdateHearthCount(true); }});
        return;
    }
    UpdateHearthCount(true);
}

// The list goes unread: health and maximum are both read again, and the hearts snap instead of
// animating.
void HealthPanel::OnUpdate(const std::vector<int>&) { UpdateHearthCount(false); }

} // namespace game
