// A unit's legs: callers say where to go or whom to follow, the mover decides how.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Characteristics;

/// The mover never detects arrival: IsMoveNow stays true until Stop, and callers check their own distance.
/// Orders to a disabled mover are ignored.
class MoveBase : public engine::Component {
public:
    static void Describe(engine::Type<MoveBase>& type);

    /// The movement-speed characteristic, in metres a second.
    static constexpr int CHARACTERISTIC_ID = 2002;

    virtual void MoveTo(engine::Vec3 position);
    /// Follows `tr` plus `offset`; with `updatePosition` it re-aims as the object moves.
    virtual void MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset = engine::Vec3(0));
    virtual void Stop();
    /// Scales the speed; patrols walk at 0.2.
    virtual void SetSpeedMulty(float speedMulty) = 0;
    virtual void ResetSpeedMulty() = 0;

    bool IsMoveNow() const { return isMoveNow; }
    /// Characteristic 2002 of the object's characteristics; 0 without them.
    float Speed() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    virtual void OnSpeedChange() = 0;

    engine::Vec3 targetOffset{0};
    bool isMoveNow = false;

private:
    void OnCharacteristicsUpdate(const std::vector<int>& ids);

    engine::Ref<game::Characteristics> characteristics;
};

} // namespace game
