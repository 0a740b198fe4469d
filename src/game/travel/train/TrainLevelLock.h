// Any object of the train that stays hidden behind a lock sign until the train level reaches its own.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class TrainLevelLockView;

/// Unlocks once for good: a later lower level leaves the object shown.
class TrainLevelLock final : public engine::Component {
public:
    static void Describe(engine::Type<TrainLevelLock>& type);
    /// Metres above the offset where the sign floats.
    static constexpr float kLockAbove = 0.1f;

    int needLevel = 0;
    /// Metres from the object's position to the sign.
    engine::Vec3 offset{0};
    engine::Vec3 scale{1};

    void CheckUnlock();
    bool IsUnlocked() const { return unlocked; }
    TrainLevelLockView* LockView() const { return lockViewInstance.Get(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;

    engine::Ref<TrainLevelLockView> lockViewInstance;
    bool initialized = false;
    bool unlocked = false;
};

} // namespace game
