// A weapon case, the prize of an event: it opens when the hero comes near and hands over a weapon he lacks.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace game {

class DropContainerAnimator;
class PlayerActionWithProgressBarController;
class PrefabComponent;

/// Keeps no record: the event that owns it remembers that its prize was taken.
class DropWeaponContainer final : public engine::Component {
public:
    static void Describe(engine::Type<DropWeaponContainer>& type);

    /// Metres from the hero at which a watching case opens, edge included.
    static constexpr float distanceToCase = 7;
    /// Seconds of game time between looks at the hero.
    static constexpr float kWatchStep = 1;
    /// Seconds from the take to the lid closing, and again to the case vanishing.
    static constexpr float kCloseDelay = 2;

    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    engine::Ref<DropContainerAnimator> animator;
    engine::Ref<engine::Object> fx;
    engine::Ref<engine::Transform> weaponSpawn;

    /// The action run once the prize has been granted; replaces any earlier one.
    void Init(engine::Callback<> onTakeWeapon);
    /// Starts watching for the hero; a second call restarts the watch.
    void StartOpenContainer();
    /// Shows the prize inside the case.
    void SpawnWeapon();

    /// The bar has filled: grants the prize, then closes and hides the case. Does nothing unless open and full.
    void OnTakeWeapon();

    /// Open with the prize still inside.
    bool CanTake() const { return canTake; }

private:
    void WhenStarted() override;
    engine::Routine WatchHero();
    engine::Routine CloseAndHide();
    void OpenContainer();
    void OnOpenContainer();

    engine::Ref<PrefabComponent> weaponModel;
    engine::Callback<> onTakeWeaponAction;
    bool canTake = false;
};

} // namespace game
