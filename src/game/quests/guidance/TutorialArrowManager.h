// The one 3D guide arrow of the game: it hovers over the current quest's target and follows it.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace game {

/// Static. The arrow stands in world space, not under the object it follows; it is placed after all per-frame
/// movement.
class TutorialArrowManager {
public:
    /// The arrow's template key.
    static constexpr std::string_view PrefabId = "2351689372160";
    /// How far above its point the arrow hovers, in world units.
    static constexpr engine::Vec3 kOffset{0, 4, 0};

    /// Shows the arrow at `point` (world space), keeping that point's place relative to `parent` from now on.
    /// Moves the arrow that exists; an unknown template gives none, and the next call tries again.
    static void CreateArrow(engine::Object& parent, engine::Vec3 point);
    /// Hands the arrow back to its pool; nothing when there is none.
    static void DeleteArrow();
    /// The arrow, or null.
    static engine::Object* Arrow();
    /// Forgets the arrow without touching it; for tests.
    static void Reset();

private:
    static void OnUpdate();
};

} // namespace game
