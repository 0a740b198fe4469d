// One cell of the culling grid and the objects registered in it.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"

namespace game {

class OptimizationCellComponentBase;

/// Made shown; lives for the run. A smooth pass shows or hides one object a frame.
class OptimizationCellZone final : public engine::Tracked {
public:
    explicit OptimizationCellZone(engine::IVec2 position) : position(position) {}
    ~OptimizationCellZone() override;

    /// At once, or one object a frame with `smooth`; nothing when the zone is already in that state.
    void Show(bool smooth);
    void Hide(bool smooth);
    /// A new object takes the zone's state; during a pass the pass starts over so that it is covered.
    void AddObject(OptimizationCellComponentBase& component);
    void RemoveObject(OptimizationCellComponentBase& component);

    bool IsShowNow() const { return isShowNow; }
    bool IsSmoothActionNow() const { return isSmoothActionNow; }
    engine::IVec2 Position() const { return position; }
    std::size_t ObjectCount() const { return objects.size(); }
    /// Objects of the zone the grid has taken out of the picture.
    std::size_t HiddenCount() const;
    std::string DebugName() const override;

private:
    void StartSmoothAction();
    void StopSmoothAction();
    void SmoothAction();
    void Apply(OptimizationCellComponentBase& component) const;

    engine::IVec2 position;
    std::vector<engine::Ref<OptimizationCellComponentBase>> objects;
    std::size_t next = 0;
    bool isSmoothActionNow = false;
    bool isShowNow = true;
};

} // namespace game
