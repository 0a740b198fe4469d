// Riding: the wizard sits on an animal's back, rides with other animations and goes half as fast again.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/player/look/PlayerSkin.h"
#include "game/player/mounts/PlayerStableManager.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class Health;
class PlayerController;

/// One animal under the hero's mounts parent, switched off until ridden.
class Mount final : public engine::Component {
public:
    static void Describe(engine::Type<Mount>& type);

    MountType mountType = MountType::Wolf;
    /// What carries the rider; follows the animal's animation.
    engine::Ref<engine::Transform> body;
    /// The rider's place on `body`, metres.
    engine::Vec3 playerModelPosition{0};
    engine::Ref<engine::Animator> animator;

    /// Seats `model` on the body.
    void SetPlayerModelParent(engine::Transform& model) const;
};

/// On the player object. Riding is never saved: every scene starts on foot. Death, a journey and a new look put the
/// hero on foot.
class PlayerMount final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMount>& type);

    /// The hero's speed factor while riding.
    float speedMulty = 1.5f;
    /// Its children are the Mounts, in the order the first is taken for an unknown kind.
    engine::Ref<engine::Object> mountsParent;
    /// Where the model sits on foot.
    engine::Ref<engine::Transform> playerView;
    engine::Ref<engine::Transform> playerModel;
    engine::Ref<engine::ParticleSystem> mountPoof;
    /// Animator controllers of the model on foot and in the saddle.
    std::string defaultController = "Hero";
    std::string mountController = "HeroRide";

    /// Raised after the hero gets on and after it gets off.
    static inline engine::Event<> OnMount;
    static inline engine::Event<> OnDisMount;

    /// The hero's mounting component, or null when none lives.
    static PlayerMount* Instance();
    /// None on foot.
    static MountType GetCurrentMount();

    /// Nothing while riding or dead; a kind without an animal rides the first one.
    void Mount(MountType type);
    /// Nothing on foot.
    void DisMount();
    bool IsActiveNow() const { return isActiveNow; }
    /// For a look with a model of its own: gets off, then rides with `model` and its controller from now on.
    void ChangePlayerModel(engine::Transform& model, const std::string& controller);

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void OnDeath(Health& health);
    void OnSkinChanged(PlayerSkinType skin);
    engine::Animator* ModelAnimator() const;

    engine::OrderedMap<MountType, engine::Ref<game::Mount>> mounts;
    engine::Ref<game::Mount> ridden;
    engine::Ref<Health> health;
    engine::Ref<PlayerController> playerController;
    bool isActiveNow = false;
};

/// Scene-wired grants of the stable: a reward, a quest step or a found saddle calls these.
class StableGrant final : public engine::Component {
public:
    static void Describe(engine::Type<StableGrant>& type);

    /// Switched off once this kind is owned, say the saddle on its post.
    engine::Ref<engine::Object> hideWhenOwned;
    MountType mountType = MountType::Wolf;

    void UnlockMount(MountType type);
    void SetCurrentMount(MountType type);
    /// Unlocks and chooses mountType.
    void Grant();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();
};

} // namespace game
