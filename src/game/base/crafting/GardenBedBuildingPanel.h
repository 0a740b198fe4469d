// The panel over a crafting building: what it makes, a countdown with a filling ring, and a mark when it is ready.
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

/// Shows only what its building hands it; every part may be missing.
class GardenBedBuildingPanel final : public engine::Component {
public:
    static void Describe(engine::Type<GardenBedBuildingPanel>& type);

    void SetResourceIcon(const std::string& sprite);
    /// The time left of `craftSeconds`, hidden while `passedSeconds` is 0; the ring fills with the share passed.
    void UpdateTimer(float craftSeconds, float passedSeconds);
    void UpdateMark(bool active);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    engine::Ref<engine::SpriteRenderer> resourceIcon;
    engine::Ref<engine::WorldText> timerText;
    engine::Ref<engine::SpriteRenderer> fillImage;
    engine::Ref<engine::Object> mark;
};

} // namespace game
