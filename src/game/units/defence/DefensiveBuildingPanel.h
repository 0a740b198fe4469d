// The little board over a defence: its price while it can be built, then its stock or its cooldown as a ring.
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

struct Cost;

/// What the ring and count stand for.
ENGINE_ENUM(DefensiveBuildingPanelType, int, Cooldown = 0, Resource = 1);

/// Every part is optional; a missing one is simply not drawn.
class DefensiveBuildingPanel final : public engine::Component {
public:
    static void Describe(engine::Type<DefensiveBuildingPanel>& type);

    /// The price group.
    engine::Ref<engine::Object> needResourceParent;
    /// The stock or cooldown group.
    engine::Ref<engine::Object> buildingPanel;
    engine::Ref<engine::WorldText> needCountText;
    engine::Ref<engine::WorldText> countText;
    engine::Ref<engine::SpriteRenderer> needResourceIcon;
    engine::Ref<engine::SpriteRenderer> mainIcon;
    engine::Ref<engine::SpriteRenderer> coolDownIcon;
    engine::Ref<engine::SpriteRenderer> barIcon;

    void ShowBuildingPanel();
    void HideBuildingPanel();
    /// Nothing for an empty slot (resource 0).
    void ShowNeedResource(const Cost& cost);
    void ShowNeedResource(int resourceId, int count);
    void HideNeedResource();
    void SetMainIconSprite(const std::string& sprite);
    /// The ring empties as `current` falls towards 0; a `maximum` of 0 draws it empty.
    void UpdateValue(DefensiveBuildingPanelType type, float current, float maximum);

    bool IsBuildingPanelShown() const;
    bool IsNeedResourceShown() const;
};

} // namespace game
