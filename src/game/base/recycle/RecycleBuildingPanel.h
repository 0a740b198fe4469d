// The panel over a recycler: the queue as "queued/most" with the running craft's progress, and what waits in its
// store.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
class WorldText;
} // namespace engine

namespace game {

struct RecycleBuildingDataComponent;

/// Shows only what its building hands it; every part may be missing. Its bumps run on real time.
class RecycleBuildingPanel final : public engine::Component {
public:
    static void Describe(engine::Type<RecycleBuildingPanel>& type);

    /// A bump swells by this share of the resting scale.
    static constexpr float kBumpShare = 0.25f;
    static constexpr float kBumpSeconds = 0.25f;

    /// Only the first call counts: the store's icon is that of the produced resource.
    void Initialization(const RecycleBuildingDataComponent& data);
    /// `fillAmount` is the running craft's share done, 0..1.
    void UpdateQueue(float fillAmount, int countInQueue, int maxCountInQueue);
    void PlayQueueAnimation();
    /// Sets the count and bumps the counter.
    void UpdateWarehouseCount(int count);
    void PlayWarehouseAnim();
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    engine::Ref<engine::WorldText> warehouseCountText;
    engine::Ref<engine::WorldText> queueCountText;
    engine::Ref<engine::SpriteRenderer> queueFillImage;
    engine::Ref<engine::SpriteRenderer> warehouseResourceIcon;

private:
    void WhenCreated() override;
    /// Starts from the resting scale, so that bumps in quick succession never drift.
    static void BumpTransform(engine::Transform& tr, engine::Vec3 defaultScale);
    engine::Transform* WarehouseCounter() const;

    bool isInitialized = false;
    engine::Vec3 warehouseDefaultScale{1};
    engine::Vec3 queueDefaultScale{1};
};

} // namespace game
