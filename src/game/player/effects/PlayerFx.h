// The hero's named particle effects: teleport, poof, level-up and rage, played and stopped on request.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

ENGINE_ENUM(PlayerFxType, int, Teleport = 0, Poof = 1, LevelUp = 2, Rage = 3);

/// One effect object below the hero.
class PlayerFxItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerFxItem>& type);

    PlayerFxType Type = PlayerFxType::Teleport;
    engine::Ref<engine::ParticleSystem> Fx;
    /// Raised when the particles have stopped; a looping effect only stops when told to.
    engine::Event<> OnComplete;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnStopped(engine::ParticleSystem& system);
};

/// On the hero. An effect he does not carry is quietly skipped: not every look has every effect.
class PlayerFx final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerFx>& type);

    /// Restarts the effect and shows its object; `onComplete` runs once it stops, when given.
    void Play(PlayerFxType type, engine::Callback<> onComplete = {});
    /// Play without a completion, for content.
    void PlayFx(PlayerFxType type);
    /// Stops the effect and hides its object.
    void Stop(PlayerFxType type);
    /// Only effects below the hero when he was created count.
    bool IsContains(PlayerFxType type) const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnClassLevelUp();
    PlayerFxItem* Item(PlayerFxType type) const;

    engine::OrderedMap<PlayerFxType, engine::Ref<PlayerFxItem>> playerFxItems;
};

} // namespace game
