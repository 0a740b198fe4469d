/*
 * Runs the heart through a chain of tweens: PlayAnim starts the curved flight with one full spin,
 * the end of the spin calls Arrive for the pop and the punch, and the settling move calls Land,
 * which returns the heart and runs the callback. `heart` and `onCompleteAction` hold the single
 * flight in progress, so a new PlayAnim first lands the old one. Undisturbed, the callback comes
 * 1.95 s after the start.
 */
#include "game/ui/hints/HearthBoosterAnim.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/hud/HealthPanel.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(HearthBoosterAnim);

void HearthBoosterAnim::Describe(engine::Type<HearthBoosterAnim>& type) {
    type.Field("prefab", &HearthBoosterAnim::prefab);
    type.Field("healthPanel", &HearthBoosterAnim::healthPanel).Required();
    type.Action("PlayTest", &HearthBoosterAnim::PlayTest);
}

engine::Object* HearthBoosterAnim::Heart() const { return heart.Get(); }

// The heart of the current health, as an offset from the overlay's centre in canvas units.
engine::Vec3 HearthBoosterAnim::Target() const {
    const auto* own = Get<engine::RectTransform>();
    const auto& items = healthPanel->Items();
    if (!own || items.empty()) return engine::Vec3(0);
    // Without a hero or a Health the last heart of the row is the aim.
    int health = static_cast<int>(items.size());
    if (const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (const Health* of = hero->Get<Health>()) health = static_cast<int>(of->CurrentHealth());
    // Health 3 in a row of 5 gives index 2. Health 0 is held at index 0 and health 8 at index 4,
    // so the index stays inside the row.
    const std::size_t index = static_cast<std::size_t>(std::clamp(health - 1, 0, static_cast<int>(items.size()) - 1));
    const HealthPanelItem* item = items[index].Get();
    const auto* rect = item ? item->Get<engine::RectTransform>() : nullptr;
    if (!rect) return engine::Vec3(0);
    const engine::Vec2 offset = rect->CanvasRect().Center() - own->CanvasRect().Center();
    return {offset.x, offset.y, 0};
}

void HearthBoosterAnim::PlayAnim(engine::Callback<> onComplete) {
    // Ends the earlier flight early, so its callback still runs before it is replaced.
    if (heart) Land();
    onCompleteAction = std::move(onComplete);
    PrefabComponent* made = PrefabsManager::Instantiate(prefab, &GetObject());
    if (!made) return;
    heart = &made->GetObject();
    heart->SetActive(true);
    engine::Transform& transform = heart->GetTransform();
    transform.SetLocalPosition(kStart);
    transform.SetLocalEulerAngles({0, 0, 0});
    const engine::Vec3 target = Target();
    // The middle point is halfway, raised by the bow: for a target at (400, 800) it is (200, -80)
    // plus 700 up, so (200, 620).
    const engine::Vec3 points[] = {(kStart + target) * 0.5f + kBow, target};
    engine::tween::Path(transform, points, kFlightSeconds, {.space = engine::tween::Space::Local})
        .Ease(engine::Easing::InOutQuad);
    engine::tween::Rotate(transform, {0, 0, 360}, kFlightSeconds, engine::tween::RotateMode::Beyond360)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &HearthBoosterAnim::Arrive});
}

void HearthBoosterAnim::Arrive() {
    if (!heart) return;
    engine::Transform& transform = heart->GetTransform();
    // Path and spin have the same length, and this is called by the spin; whatever is left of the
    // path must not fight the settling move.
    engine::tween::Kill(transform);
    SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.01f, engine::Vec3(0), {0.1f, 1});
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, engine::Vec3(kPunch), kPunchSeconds, 10, 1);
    // The aim is worked out afresh, as the health or the row may have changed during the flight.
    // The delay lets the punch finish first.
    engine::tween::Move(transform, Target(), kSettleSeconds, engine::tween::Space::Local)
        .Delay(kPunchSeconds)
        .Ease(engine::Easing::InCubic)
        .OnComplete({this, &HearthBoosterAnim::Land});
}

void HearthBoosterAnim::Land() {
    if (engine::Object* flying = heart.Get()) {
        engine::tween::Kill(flying->GetTransform());
        // A punch cut short can leave an odd scale, which the pooled heart would bring into its
        // next flight.
        flying->GetTransform().SetLocalScale(engine::Vec3(1));
        PrefabsManager::Destroy(flying);
        flying->SetActive(false);
    }
    heart.Reset();
    // Taken out and cleared before the call, so a callback that starts another PlayAnim does not
    // have its new action wiped.
    engine::Callback<> done = std::move(onCompleteAction);
    onCompleteAction = {};
    done();
}

} // namespace game
