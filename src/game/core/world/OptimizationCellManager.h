// The culling grid: around the followed target only the 3 x 3 block of 17-unit cells is shown.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class OptimizationCellComponentBase;
class OptimizationCellZone;

/// A static service; cells are made on demand and never removed, objects come and go with their scenes.
class OptimizationCellManager {
public:
    /// World units along x and z.
    static constexpr float CellSize = 17;
    /// Added to the target's z before its cell is taken: the camera looks ahead of the hero.
    static constexpr float Z_OFFSET = 3;

    /// The cell of a registered object at `position`.
    static engine::IVec2 CellOf(engine::Vec3 position);
    /// The cell of the followed target at `position`.
    static engine::IVec2 TargetCellOf(engine::Vec3 position);

    /// Follows `target` from the next 1 s tick on; with `firstCheck` the first update hides every cell outside
    /// the target's block.
    static void StartWork(engine::Transform* target, bool firstCheck);
    /// Shows everything again, one object a frame, and stops following.
    static void StopWork();
    static bool IsWork();
    /// Re-evaluates the target's cell now, or 0.01 s of game time later; nothing while the grid is off.
    static void FastUpdatePosition(bool nextFrame);

    /// Registers a component in the cell of `position`, making the cell (shown) when it is new.
    static engine::IVec2 AddObject(engine::Vec3 position, OptimizationCellComponentBase& component);
    static void RemoveObject(engine::IVec2 cell, OptimizationCellComponentBase& component);
    /// The cell's zone, or null when nothing ever registered there.
    static OptimizationCellZone* Zone(engine::IVec2 cell);
    static std::vector<OptimizationCellZone*> Zones();

private:
    static void UpdatePosition(bool smooth);
    static void SmoothFastUpdatePosition();
    static void UpdateNow();
};

} // namespace game
