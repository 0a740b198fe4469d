/*
 * Shrinks the listed items to zero, then gives each a pop with its own delay, so that they appear
 * in list order. The pops are independent tweens on the items' transforms, and Reset and Hide
 * cancel them by killing whatever runs there. An item's show event hangs on the end of its pop, so
 * a cancelled pop does not raise it.
 */
#include "game/ui/presentation/ShowOneByOneAnim.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/ui/presentation/PopTween.h"

namespace game {

ENGINE_REGISTER(ShowOneByOneItem);
ENGINE_REGISTER(ShowOneByOneAnim);

namespace {
constexpr float kOvershoot = 1.2f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.2f;
} // namespace

void ShowOneByOneItem::Describe(engine::Type<ShowOneByOneItem>& type) {
    type.Field("OnShow", &ShowOneByOneItem::OnShow);
    type.Field("OnHide", &ShowOneByOneItem::OnHide);
    type.Action("Show", &ShowOneByOneItem::Show);
    type.Action("Hide", &ShowOneByOneItem::Hide);
}

void ShowOneByOneAnim::Describe(engine::Type<ShowOneByOneAnim>& type) {
    type.Field("containers", &ShowOneByOneAnim::containers);
    type.Field("delay", &ShowOneByOneAnim::delay);
    type.Action("Show", &ShowOneByOneAnim::Show);
    type.Action("Hide", &ShowOneByOneAnim::Hide);
}

void ShowOneByOneAnim::Reset() {
    for (const engine::Ref<ShowOneByOneItem>& item : containers) {
        if (!item) continue;
        engine::tween::Kill(item->GetTransform());
        item->GetTransform().SetLocalScale(engine::Vec3(0));
    }
}

void ShowOneByOneAnim::Show() {
    // Showing again restarts the whole reveal: pending pops are dropped and visible items go back
    // to zero.
    Reset();
    for (std::size_t i = 0; i < containers.size(); ++i) {
        ShowOneByOneItem* item = containers[i].Get();
        // An empty entry is skipped but its turn still passes, leaving a gap of one `delay`.
        if (!item) continue;
        engine::Transform& transform = item->GetTransform();
        // With a delay of 0.1, the third item starts at 0.3 s, reaches 1.2 at 0.6 s and settles at
        // 0.75 s, when its event is raised. Growing takes longer than the delay, so neighbours
        // overlap.
        PopScale(transform, engine::Vec3(kOvershoot), engine::Vec3(1), kGrowSeconds, kSettleSeconds,
                 delay * static_cast<float>(i + 1))
            .AppendCallback({item, &ShowOneByOneItem::Show});
    }
}

void ShowOneByOneAnim::Hide() {
    for (const engine::Ref<ShowOneByOneItem>& ref : containers) {
        ShowOneByOneItem* item = ref.Get();
        if (!item) continue;
        engine::Transform& transform = item->GetTransform();
        // Also stops pops still waiting out their delay, which would otherwise bring items back
        // after the hide.
        engine::tween::Kill(transform);
        PopScale(transform, engine::Vec3(kOvershoot), engine::Vec3(0), kSwellSeconds, kShrinkSeconds);
    }
}

} // namespace game
