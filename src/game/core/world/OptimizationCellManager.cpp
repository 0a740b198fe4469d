/*
 * Divides the ground plane into cells and shows objects only around a followed target. Components
 * register through AddObject, which files them in a zone made on demand, and StartWork hooks a
 * check to the one-second tick. A check turns the target's position into a cell and, when that
 * changed, compares the old and new blocks so that only zones that left or entered are touched.
 * All of it shares one lazily made state, whose remembered cell stands for the block of the last
 * update.
 */
#include "game/core/world/OptimizationCellManager.h"

#include <cmath>
#include <memory>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Transform.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/world/OptimizationCellZone.h"

namespace game {
namespace {

// Re-evaluating after a teleport waits this long so that the new position has settled.
constexpr float kFastUpdateDelay = 0.01f;

// Packs x into the upper 32 bits and y into the lower. The cast to uint32 keeps a negative y from
// spreading its sign over x: (1, -1) becomes 0x1FFFFFFFF.
struct CellHash {
    std::size_t operator()(engine::IVec2 cell) const noexcept {
        return std::hash<std::int64_t>()((std::int64_t(cell.x) << 32) ^ std::uint32_t(cell.y));
    }
};

struct State {
    engine::OrderedMap<engine::IVec2, std::unique_ptr<OptimizationCellZone>, CellHash> zones;
    engine::IVec2 lastTargetPosition{0, 0};
    engine::Ref<engine::Transform> mainTarget;
    bool isFirstCheckPosition = false;
    bool isWork = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Floor keeps cells equally wide across zero: -1 falls in cell -1 and 16 in cell 0, where a bare
// cast would put both in 0.
int FloorCell(float coordinate) { return int(std::floor(coordinate / OptimizationCellManager::CellSize)); }

// At most nine zones; neighbours in which nothing ever registered are left out.
std::vector<OptimizationCellZone*> Block(engine::IVec2 centre) {
    std::vector<OptimizationCellZone*> block;
    for (int x = centre.x - 1; x <= centre.x + 1; ++x)
        for (int y = centre.y - 1; y <= centre.y + 1; ++y)
            if (OptimizationCellZone* zone = OptimizationCellManager::Zone({x, y})) block.push_back(zone);
    return block;
}

bool Holds(const std::vector<OptimizationCellZone*>& zones, const OptimizationCellZone* zone) {
    return std::find(zones.begin(), zones.end(), zone) != zones.end();
}

} // namespace

engine::IVec2 OptimizationCellManager::CellOf(engine::Vec3 position) {
    return {FloorCell(position.x), FloorCell(position.z)};
}

// At z = 15 the target counts as 18 and is already in cell 1, while an object at the same spot
// belongs to cell 0.
engine::IVec2 OptimizationCellManager::TargetCellOf(engine::Vec3 position) {
    return {FloorCell(position.x), FloorCell(position.z + Z_OFFSET)};
}

void OptimizationCellManager::StartWork(engine::Transform* target, bool firstCheck) {
    State& s = S();
    s.mainTarget = target;
    if (firstCheck) s.isFirstCheckPosition = true;
    // Subscribed once only, or a repeated StartWork would run the check twice per tick.
    if (!s.isWork) FrameUpdateEvent::OnSecondTick.Add(&OptimizationCellManager::SmoothFastUpdatePosition);
    s.isWork = true;
}

void OptimizationCellManager::StopWork() {
    State& s = S();
    for (auto& [cell, zone] : s.zones) zone->Show(true);
    FrameUpdateEvent::OnSecondTick.Remove(&OptimizationCellManager::SmoothFastUpdatePosition);
    s.isWork = false;
}

bool OptimizationCellManager::IsWork() { return S().isWork; }

void OptimizationCellManager::FastUpdatePosition(bool nextFrame) {
    if (!IsWork()) return;
    if (nextFrame)
        DelayCallManager::DelayCall(&OptimizationCellManager::UpdateNow, kFastUpdateDelay);
    else
        UpdatePosition(false);
}

void OptimizationCellManager::UpdateNow() { UpdatePosition(false); }

void OptimizationCellManager::SmoothFastUpdatePosition() { UpdatePosition(true); }

void OptimizationCellManager::UpdatePosition(bool smooth) {
    State& s = S();
    if (!s.mainTarget) return;
    const engine::IVec2 cell = TargetCellOf(s.mainTarget->Position());
    // The first check must run even when the target starts in the remembered cell, or nothing would be hidden.
    if (cell == s.lastTargetPosition && !s.isFirstCheckPosition) return;
    std::vector<OptimizationCellZone*> last;
    if (s.isFirstCheckPosition) {
        s.isFirstCheckPosition = false;
        // Zones are made shown, so the first pass treats all of them as the old block and hides
        // those outside the new one.
        for (auto& [key, zone] : s.zones) last.push_back(zone.get());
    } else {
        last = Block(s.lastTargetPosition);
    }
    const std::vector<OptimizationCellZone*> next = Block(cell);
    // Moving from cell (0, 0) to (1, 0) hides column x = -1 and shows column x = 2; columns 0 and
    // 1 are left alone. Hiding is spread over frames in both modes, showing only when smooth.
    for (OptimizationCellZone* zone : last)
        if (!Holds(next, zone)) zone->Hide(true);
    for (OptimizationCellZone* zone : next)
        if (!Holds(last, zone)) zone->Show(smooth);
    s.lastTargetPosition = cell;
}

engine::IVec2 OptimizationCellManager::AddObject(engine::Vec3 position, OptimizationCellComponentBase& component) {
    const engine::IVec2 cell = CellOf(position);
    // A new key yields an empty pointer, filled at once so that loops over the map can use each
    // zone unchecked.
    auto& zone = S().zones[cell];
    if (!zone) zone = std::make_unique<OptimizationCellZone>(cell);
    zone->AddObject(component);
    return cell;
}

void OptimizationCellManager::RemoveObject(engine::IVec2 cell, OptimizationCellComponentBase& component) {
    if (OptimizationCellZone* zone = Zone(cell)) zone->RemoveObject(component);
}

OptimizationCellZone* OptimizationCellManager::Zone(engine::IVec2 cell) {
    auto* zone = S().zones.Find(cell);
    return zone ? zone->get() : nullptr;
}

std::vector<OptimizationCellZone*> OptimizationCellManager::Zones() {
    std::vector<OptimizationCellZone*> zones;
    for (auto& [cell, zone] : S().zones) zones.push_back(zone.get());
    return zones;
}

} // namespace game
