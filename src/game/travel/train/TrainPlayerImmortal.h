// Whether the hero is aboard: aboard, the hero holds fire, the roof opens and the camera comes close.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

namespace game {

class PlayerCamera;
class Health;
class PlayerShooting;

/// On the train's trigger zone; it counts the hero's body only. Nothing of it is saved: the hero's place decides.
class TrainPlayerImmortal final : public engine::Component {
public:
    static void Describe(engine::Type<TrainPlayerImmortal>& type);

    /// The hero is aboard.
    static inline bool IsInTrain = false;
    /// Raised plainly when the first collider enters and when the last leaves.
    static inline engine::Event<> OnEnterTrain;
    static inline engine::Event<> OnExitTrain;

    engine::Ref<PlayerCamera> playerCamera;
    /// Drawn while the hero is outside.
    std::vector<engine::Ref<engine::MeshRenderer>> enabledWithRoof;
    /// Drawn while the hero is inside.
    std::vector<engine::Ref<engine::MeshRenderer>> disabledWithRoof;
    /// Metres from this object within which the close camera is used.
    float cabinDistance = 3;

    int TriggersCount() const { return triggersCount; }
    bool InsideCarriage() const { return insideCarriage; }

    /// The zone's contacts, callable for a hero that is put inside without physics.
    void Enter();
    void Exit();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void SetRoof(bool inside);
    static bool IsHero(const engine::Collider& other);
    void Leave(bool restoreHero);
    void FindHero();

    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<Health> playerHealth;
    engine::Ref<engine::Object> hero;
    int triggersCount = 0;
    /// The hero's colliders inside the zone. One that is switched off inside hears no exit, so it is let go here.
    std::vector<engine::Ref<engine::Collider>> heroCollidersInside;
    bool isTriggered = false;
    bool insideCarriage = false;
};

} // namespace game
