/*
 * Animates one pooled damage or heal number from a broadcast hit to its return to the pool. Health
 * announces each number together with the view made for it, and the copy that recognises itself
 * starts the animation. StartAnimation resets whatever an earlier use left behind, then runs a
 * fade beside a rise and fall whose last step calls Finish.
 */
#include "game/ui/feedback/DamageView.h"

#include <cstdlib>
#include <string>

#include "engine/base/Random.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"

namespace game {

ENGINE_REGISTER(DamageView);

namespace {
constexpr float kFadeInSeconds = 0.1f;
constexpr float kLowestStart = 3;
constexpr float kHighestStart = 4;
} // namespace

void DamageView::Describe(engine::Type<DamageView>& type) {
    type.Base<ViewPoolObject>();
    type.Field("countText", &DamageView::countText);
    type.Field("healColor", &DamageView::healColor);
    type.Field("physicDamageColor", &DamageView::physicDamageColor);
    type.Field("magicDamageColor", &DamageView::magicDamageColor);
    type.Field("critDamageColor", &DamageView::critDamageColor);
    type.Field("moveUpDuration", &DamageView::moveUpDuration);
    type.Field("moveDownDuration", &DamageView::moveDownDuration);
    type.Field("moveUpOffset", &DamageView::moveUpOffset);
    type.Field("moveDownOffset", &DamageView::moveDownOffset);
}

void DamageView::WhenCreated() {
    // Drawn once per copy, not per hit, so a reused copy keeps its height.
    upOffset = {0, engine::Random::Global().Range(kLowestStart, kHighestStart), 0};
    Health::OnDamageNumber.Add({this, &DamageView::OnDamageNumber});
}

void DamageView::OnDamageNumber(engine::Object& view, int count, bool isCrit, DamageType damageType) {
    // The event is shared by all copies, so each compares addresses and ignores numbers meant for
    // another. The pool has already placed the view, hence its own position serves as the start.
    if (&view == &GetObject()) StartAnimation(count, GetTransform().Position(), isCrit, damageType);
}

void DamageView::StartAnimation(int count, engine::Vec3 position, bool isCrit, DamageType damageType) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vec3(1));
    transform.SetPosition(position + upOffset);
    // A copy taken from the pool again must not be pulled about by tweens from its last use.
    engine::tween::Kill(transform);
    if (count == 0) count = 1;

    if (engine::WorldText* text = countText.Get()) {
        engine::tween::Kill(*text);
        text->text = std::to_string(std::abs(count));
        // The order of the tests matters: a heal keeps its colour even when critical, and a
        // critical magic hit of -12 shows "12" in the critical colour, not the magic one.
        text->color = count > 0                         ? healColor
                      : isCrit                          ? critDamageColor
                      : damageType == DamageType::Magic ? magicDamageColor
                                                        : physicDamageColor;
        // The colours above bring their own alpha, so it is cleared here for the fade to start
        // from invisible.
        text->color.a = 0;
        // A critical hit gives 9 * 0.09 = 0.81 metres of text, any other 6 * 0.09 = 0.54.
        text->size = (isCrit ? kCritFontSize : kFontSize) * kMetresPerPoint;
        engine::tween::Alpha(*text, &engine::WorldText::color, 1.0f, kFadeInSeconds);
    }

    // Read after upOffset is applied, and both legs are measured from it. With a start at 3.5 and
    // the default offsets the number rises to 4.5 and then falls to 2.5, so the second leg covers
    // twice the distance in the same half second.
    const float startY = transform.Position().y;
    engine::tween::Sequence()
        .Append(engine::tween::MoveY(transform, startY + moveUpOffset.y, moveUpDuration).Ease(engine::Easing::Linear))
        .Append(
            engine::tween::MoveY(transform, startY + moveDownOffset.y, moveDownDuration).Ease(engine::Easing::Linear))
        .AppendCallback({this, &DamageView::Finish});

    // Later numbers draw over earlier ones; the sibling order is only settled once the pool has placed the view.
    DelayCallManager::DelayCall({this,
                                 [this] {
                                     // Looked up again because the label may be gone by the time
                                     // the delayed call runs.
                                     if (engine::WorldText* text = countText.Get())
                                         text->sortingOrder = GetObject().SiblingIndex();
                                 }},
                                0);
}

// Reached only through the sequence's callback. Routines are stopped first so that none goes on
// running on a copy that waits in the pool.
void DamageView::Finish() {
    StopAllRoutines();
    PrefabsManager::Destroy(&GetObject());
}

} // namespace game
