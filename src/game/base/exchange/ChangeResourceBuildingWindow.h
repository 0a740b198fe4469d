// The sign over an exchange: what it takes and what it gives for one exchange unit.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// A world panel; any of its four parts may be absent and is then left alone.
class ChangeResourceBuildingWindow final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeResourceBuildingWindow>& type);

    engine::Ref<engine::SpriteRenderer> needResourceSprite;
    engine::Ref<engine::WorldText> needResourceCount;
    engine::Ref<engine::SpriteRenderer> getResourceSprite;
    engine::Ref<engine::WorldText> getResourceCount;

    /// Icons from the ids' definitions (an unknown id keeps the icon shown), counts in plain decimal.
    void UpdateWindow(int needId, int needCount, int getId, int getCount);
};

} // namespace game
