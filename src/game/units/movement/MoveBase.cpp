/*
 * Holds the state that movers share, the moving flag and the follow offset, and passes speed
 * changes on to the derived class.
 */
#include "game/units/movement/MoveBase.h"

#include <algorithm>

#include "game/combat/characteristics/Characteristics.h"

namespace game {

void MoveBase::Describe(engine::Type<MoveBase>& type) { type.Field("targetOffset", &MoveBase::targetOffset); }

void MoveBase::WhenCreated() {
    characteristics = Get<game::Characteristics>();
    if (characteristics) characteristics->OnUpdate.Add({this, &MoveBase::OnCharacteristicsUpdate});
}

void MoveBase::WhenDestroyed() {
    if (characteristics) characteristics->OnUpdate.Remove({this, &MoveBase::OnCharacteristicsUpdate});
}

// The update lists the changed characteristics; those without CHARACTERISTIC_ID do not touch the
// speed.
void MoveBase::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), CHARACTERISTIC_ID) != ids.end()) OnSpeedChange();
}

float MoveBase::Speed() const { return characteristics ? characteristics->GetCharacteristic(CHARACTERISTIC_ID) : 0; }

// Both forms only record the order. The derived mover does the moving and calls them last, once it
// has accepted the order.
void MoveBase::MoveTo(engine::Vec3 position) {
    (void)position;
    isMoveNow = true;
}

void MoveBase::MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset) {
    (void)tr;
    (void)updatePosition;
    targetOffset = offset;
    isMoveNow = true;
}

void MoveBase::Stop() { isMoveNow = false; }

} // namespace game
