// "Need 3 lvl" floating up where the hero tried something his tool is too weak for.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/prefabs/ViewPoolObject.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// Pooled; each copy rises, fades on game time and goes back to its pool on its own.
class TipView final : public ViewPoolObject {
public:
    static void Describe(engine::Type<TipView>& type);

    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFadeDelay = 0.2f;
    static constexpr float kFadeSeconds = 2;

    using ViewPoolObject::StartAnimation;
    /// `upgradeType` names the tool ("Axe"); its sprite for `level` is that name and level − 1 ("Axe2" for 3).
    void StartAnimation(engine::Vec3 position, int level, const std::string& upgradeType);

    engine::Ref<engine::WorldText> countText;
    /// Nothing writes it; kept for a second line.
    engine::Ref<engine::WorldText> lvlText;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vec3 upOffset{0, 3, 0};

private:
    void Finish();
};

} // namespace game
