// The counter over a workers building: the resource's icon and what its warehouse holds against its capacity.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// Shows only what its building hands it. Its pops run on real time, so they play while the game is paused.
class WorkerBuildingWarehouseView final : public engine::Component {
public:
    static void Describe(engine::Type<WorkerBuildingWarehouseView>& type);

    /// The pop's peak as a share of the counter's size, and its seconds.
    static constexpr float kPopPeak = 1.2f;
    static constexpr float kShowSwellSeconds = 0.3f;
    static constexpr float kShowSettleSeconds = 0.15f;
    static constexpr float kHideSwellSeconds = 0.15f;
    static constexpr float kHideShrinkSeconds = 0.2f;

    /// The icon of the resource definition `resourceType`.
    void Initialization(int resourceType);
    /// "count/maxCount", each shortened past a thousand (999/1K).
    void UpdateView(int count, int maxCount);
    /// A show stops a running hide and ends at the counter's own size.
    void Show();
    void Hide();
    bool IsShowNow() const { return isShowNow; }
    int ResourceId() const { return resourceId; }

    engine::Ref<engine::Object> container;
    engine::Ref<engine::SpriteRenderer> resourceSprite;
    engine::Ref<engine::WorldText> resourceCount;

private:
    void WhenCreated() override;
    void KillPop();

    float defaultSize = 1;
    int resourceId = 0;
    bool isShowNow = false;
};

} // namespace game
