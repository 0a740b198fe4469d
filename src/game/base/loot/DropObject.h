// A piece of loot lying in the world: falls out, waits for the hero, and is taken once.
#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/data/FrameworkRecords.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

/// On every loot piece template. Pieces are pooled: every spawn goes through Spawned, which makes a reused piece
/// whole again. All waits are on game time.
class DropObject final : public engine::Component {
public:
    /// Radius of the scatter around the spawn point of a pack piece, in metres.
    static constexpr float kDropRadius = 1.0f;
    /// Distance from the hero within which a waiting piece is taken, in metres.
    static constexpr float kTakeDistance = 2.5f;
    /// The take wait of pieces whose data set none, in seconds.
    static constexpr float kDefaultTakeDelay = 0.1f;

    /// Where pieces fly when taken; pieces wait while nobody is set.
    static void SetHero(engine::Transform* hero);

    /// Makes a fresh or reused piece ready: collider on, not taken, no listeners, and data only when given, so a
    /// piece reused from a granting drop never grants again.
    void Spawned(int unitId, int count, std::optional<DropObjectData> data);

    /// Falls out where it stands; then waits to be taken (autoTake) or lies for lifetime seconds.
    void PlayDropAnimation(float lifetime, bool autoTake);
    /// One piece of a pack standing for packCount; always waits to be taken.
    void PlayDropAnimationPack(int packCount);
    /// Taken at once.
    void DropAndTakeClearAnimation();

    /// Hands the piece back, then raises OnTakeAction and grants when its data say so. Does nothing the second
    /// time, so a piece is never taken twice.
    void Take();

    int UnitId() const { return unitId; }
    int Count() const { return count; }
    bool Taken() const { return taken; }

    /// Raised with the unit id at the end of every take, after the piece has been handed back.
    engine::Event<int> OnTakeAction;

    static void Describe(engine::Type<DropObject>& type);

protected:
    void WhenCreated() override;

private:
    void FallOut();
    engine::Routine WaitAndTake();
    engine::Routine LifetimeWait(float lifetime);
    void CleanUp();

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> boxCollider;
    std::optional<DropObjectData> dropObjectData;
    int unitId = 0;
    int count = 0;
    bool taken = false;
};

} // namespace game
