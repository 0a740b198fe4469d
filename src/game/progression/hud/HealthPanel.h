// The row of hearts on the HUD: one heart per point of the hero's health.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Object;
class Image;
class CanvasGroup;
} // namespace engine

namespace game {

class HearthBoosterAnim;

class Characteristics;
class Health;

/// One heart. The filled front image sits over a background that never changes.
class HealthPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<HealthPanelItem>& type);

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kPunchScale = 0.2f;

    /// Nothing when the heart already shows `active`; otherwise animates or snaps to it.
    void UpdateItem(bool active, bool showAnim);
    void AnimateAppearance();
    void AnimateDisappearance();
    bool IsFull() const;

    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::CanvasGroup> canvasGroupImage;
    engine::Ref<engine::Image> backImage;
};

/// The HUD lives for the whole run while world travel makes new heroes, so every world initialisation takes the
/// current hero anew; the panel listens to one hero at a time.
class HealthPanel final : public engine::Component {
public:
    static void Describe(engine::Type<HealthPanel>& type);

    /// The characteristic whose value is the number of hearts.
    static constexpr int HearthCharacteristicId = 1;

    /// Fills heart i when health is above i and shows it when maximum health is; hearts beyond the panel's
    /// objects do not exist.
    void UpdateHearthCount(bool showAnim);
    /// The world position of the last full heart, clamped to the hearts the panel has; the panel's own
    /// position when it has none.
    engine::Vec3 GetPosItem() const;
    /// Drops the old hero's subscriptions, takes the current one and refreshes.
    void TakeHero();

    const std::vector<engine::Ref<HealthPanelItem>>& Items() const { return items; }

    /// The heart that flies to the row on a heal; found beside the row when not given.
    engine::Ref<HearthBoosterAnim> anim;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnChangeHealth(float change, engine::Object& target, engine::Object* source);
    void OnUpdate(const std::vector<int>& characteristics);
    void Unsubscribe();

    std::vector<engine::Ref<HealthPanelItem>> items;
    engine::Ref<Health> playerHealth;
    engine::Ref<Characteristics> playerCharacteristics;
};

} // namespace game
