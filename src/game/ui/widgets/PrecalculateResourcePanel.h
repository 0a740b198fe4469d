// The floating row over a unit that shows the loot it will drop.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class PrecalculateResourceItem;

/// Made from its template through PrefabsManager and handed back with Destroy. It follows its target in world
/// space rather than being parented to it, so a unit's turning does not swing the row.
class PrecalculateResourcePanel final : public engine::Component {
public:
    static void Describe(engine::Type<PrecalculateResourcePanel>& type);

    static constexpr std::string_view PREFAB_ID = "1761716396416";
    /// Metres between two items' centres.
    static constexpr float ITEM_SPACING = 0.5f;

    /// Fills the items in the map's order, as many as there are items, hides the rest and centres the row.
    void UpdateView(const engine::OrderedMap<int, int>& resources, engine::Vec3 offset, engine::Transform* target);
    /// Back to the pool.
    void Destroy();

    std::vector<engine::Ref<PrecalculateResourceItem>> items;
    engine::Ref<engine::Object> itemsContainer;

protected:
    void AfterFrame() override;

private:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0};
};

} // namespace game
