/*
 * Plays one pass of the floating tip: reset, rise and grow, fade, return to the pool.
 * StartAnimation sets everything a former use may have changed and then starts the tweens side by
 * side. Finish hangs on the fade of the text, because `countText` is required while `sprite` may
 * be missing.
 */
#include "game/ui/feedback/TipView.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(TipView);

void TipView::Describe(engine::Type<TipView>& type) {
    type.Base<ViewPoolObject>();
    type.Field("countText", &TipView::countText).Required();
    type.Field("lvlText", &TipView::lvlText);
    type.Field("sprite", &TipView::sprite);
    type.Field("upOffset", &TipView::upOffset);
}

void TipView::StartAnimation(engine::Vec3 position, int level, const std::string& upgradeType) {
    engine::Transform& transform = GetTransform();
    // Tweens left from an earlier use would go on writing over the values set below.
    engine::tween::Kill(GetObject());
    transform.SetLocalScale(engine::Vec3(0));
    transform.SetPosition(position);
    countText->text = "Need " + std::to_string(level) + " lvl";
    // Also restores the alpha, which the last fade took down to 0.
    countText->color = engine::Color::FromHex(0xFFFFFF);
    if (sprite) {
        sprite->sprite = upgradeType + std::to_string(level - 1);
        sprite->tint = engine::Color::FromHex(0xFFFFFF);
    }

    engine::tween::Move(transform, position + upOffset, kGrowSeconds);
    engine::tween::Scale(transform, 1.0f, kGrowSeconds);
    // The fade starts at 0.2 s, just before the growth ends at 0.3 s, and is over at 2.2 s, when
    // the copy goes back.
    engine::tween::Alpha(*countText, &engine::WorldText::color, 0.0f, kFadeSeconds)
        .Delay(kFadeDelay)
        .Ease(engine::Easing::OutCubic)
        .OnComplete({this, &TipView::Finish});
    if (sprite)
        engine::tween::Alpha(*sprite, &engine::SpriteRenderer::tint, 0.0f, kFadeSeconds)
            .Delay(kFadeDelay)
            .Ease(engine::Easing::OutCubic);
}

void TipView::Finish() { PrefabsManager::Destroy(&GetObject()); }

} // namespace game
