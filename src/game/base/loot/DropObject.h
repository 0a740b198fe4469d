// A piece of loot in the world: pops out, waits for the hero, flies into him and counts what it brought.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
class BoxCollider;
class Object;
class Rigidbody;
class Transform;
class WorldText;
} // namespace engine

namespace game {

class Outline;

/// On every loot piece template. Pieces are pooled: every spawn goes through Spawned, which makes a reused piece
/// whole again. All waits and flights are on game time, so loot stands still while the game is paused.
class DropObject final : public engine::Component {
public:
    /// Radius of the scatter around the spawn point of a pack piece, in metres.
    static constexpr float kDropRadius = 1.0f;
    /// Distance from the hero within which a waiting piece is taken, in metres.
    static constexpr float kTakeDistance = 2.5f;
    /// The take wait of pieces whose data set none, in seconds.
    static constexpr float kDefaultTakeDelay = 0.1f;

    /// Switched on once the piece has popped to full size; may be absent.
    engine::Ref<engine::Object> fx;
    /// The rim coloured by rarity; may be absent.
    engine::Ref<Outline> outline;
    /// The floating name, shown with its parent object when a name is set; may be absent.
    engine::Ref<engine::WorldText> nameText;

    /// Where pieces fly when taken; pieces wait while nobody is set.
    static void SetHero(engine::Transform* hero);

    /// Makes a fresh or reused piece ready: collider on, not taken, no listeners, no name, and data only when
    /// given, so a piece reused from a granting drop never grants again.
    void Spawned(int unitId, int count, std::optional<DropObjectData> data);
    /// As Spawned, for a piece that carries countPack of the drop (the whole count when countPack is 0), then
    /// parented to parent when one is given.
    void Init(int unitId, int count, int countPack, std::optional<DropObjectData> data, engine::Object* parent);
    /// The glint keeps its own colour whatever the rarity; the rim (SetOutline) is what shows rarity.
    void SetParticleColor(RarityType rarity);

    /// Falls out where it stands; then waits to be taken (autoTake) or lies for lifetime seconds.
    void PlayDropAnimation(float lifetime, bool autoTake);
    /// One piece of a pack standing for packCount: scatters, falls out and waits to be taken.
    void PlayDropAnimationPack(int packCount);
    /// Bursts up, and after a delay staggered by `index` flies into the hero; the piece that shows the count
    /// passes `resView`. Grants nothing: the caller has.
    void PlayDropAndTakeAnimation(float index, bool resView);
    /// Pops out on the spot and is taken at once.
    void DropAndTakeClearAnimation();
    /// Bursts up, then after a staggered delay falls out again and stays where it lands.
    void PlayDropToPlaceAntTakeAnim(float index);
    /// Flies from the hero to the point above where it was spawned and vanishes there.
    void PlayDropToPlaceAnim(float index);
    /// Sets the id and waits for the hero again.
    void StartTakeCoro(int id);

    /// The rim by rarity: grey, green, blue, violet, yellow, red.
    void SetOutline(RarityType rarity);
    void SetOutline(const engine::Color& color);
    void SetText(const std::string& name);
    /// A resource whose gain the HUD's resource panel shows itself: its pickup shows no number.
    bool IsResourceFromPanel() const;
    static bool IsResourceFromPanel(int id);
    static engine::Color BorderColor(RarityType rarity);

    /// Flies the piece into the hero, then ends the take: the pickup sound and number, the hand-back, the
    /// listeners and, when its data say so, the grant. Does nothing the second time.
    void PlayTakeAnimation();
    /// Ends the take at once, without the flight. Does nothing the second time, so a piece is never taken twice.
    void Take();

    int UnitId() const { return unitId; }
    int Count() const { return count; }
    bool Taken() const { return taken; }
    /// From the start of the flight to the hero until the take ends.
    bool Taking() const { return taking; }

    /// Raised with the unit id at the end of every take, after the piece has been handed back.
    engine::Event<int> OnTakeAction;

    static void Describe(engine::Type<DropObject>& type);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void FallOut();
    /// Makes the body dynamic and pushes it by whole numbers picked from lowest to highest, both included.
    void Burst(engine::Vec3 impulseLowest, engine::Vec3 impulseHighest);
    void Freeze();
    void FlyToHero(float shrinkSeconds, engine::Callback<> arrived);
    void OnBurstArrived();
    engine::Routine WaitAndTake();
    engine::Routine LifetimeWait(float lifetime);
    void CleanUp();
    /// A call for later that is dropped when the piece has been handed back and spawned again meanwhile.
    void After(float seconds, void (DropObject::*step)());
    void BurstFlight();
    void DropToPlaceLand();
    void DropToPlaceFly();

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> boxCollider;
    std::optional<DropObjectData> dropObjectData;
    int unitId = 0;
    int count = 0;
    bool taken = false;
    bool taking = false;
    bool showCount = false;
    /// Counts the piece's lives, so that a late call of an earlier life does nothing.
    int life = 0;
    engine::Vec3 placeTarget{0};
    engine::Vec3 countAt{0};
};

} // namespace game
