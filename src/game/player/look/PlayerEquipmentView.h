// What the hero wears shows on him: each worn item's mesh takes the place of its body part's own.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// On a body part's renderer. An empty default mesh draws nothing until an item is worn there.
class PlayerEquipmentSlotView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerEquipmentSlotView>& type);

    InventoryEquipmentSlotType slotType = InventoryEquipmentSlotType::Head;
    engine::Ref<engine::MeshRenderer> renderer;

    /// Empty shows the part's own mesh again.
    void SetView(const std::string& mesh);
    const std::string& DefaultMesh() const { return defaultMesh; }

private:
    void WhenCreated() override;

    std::string defaultMesh;
};

/// On the hero. Follows every change of the worn items and every new world.
class PlayerEquipmentView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerEquipmentView>& type);

    /// Applied in this order; a slot listed twice is applied twice.
    std::vector<engine::Ref<PlayerEquipmentSlotView>> views;
    /// The hero's body renderer, whose outline every worn piece takes on.
    engine::Ref<engine::MeshRenderer> playerOutline;

    static constexpr float kOutlineWidth = 0.03f;

    /// Brings every slot in line with what is worn; a slot already showing its item is left alone.
    void CheckViews();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    /// A new mesh is ringed in black like the rest of the hero, so the look reads as one figure.
    void RebuildOutline();

    engine::OrderedMap<InventoryEquipmentSlotType, int> equipedView;
};

} // namespace game
