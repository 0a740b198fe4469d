// The drops set on one tile enemy in its scene.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/loot/DropRecords.h"

namespace game {

class Health;

/// Beside a TileEnemy. Its identity carries the enemy's tile and the level, so the same enemy at another level
/// drops again. A technical death drops nothing.
class UnitDropComponent final : public engine::Component {
public:
    static void Describe(engine::Type<UnitDropComponent>& type);

    static constexpr const char* DropSaveKey = "DropSave";

    /// Drops the whole list at every death instead of once for the game.
    bool unlimited = false;
    std::vector<DropLootData> dropLootDatas;

    const std::vector<DropLootData>& DropLootDatas() const { return dropLootDatas; }
    /// Empty until the component has started.
    const std::string& UniqueId() const { return uniqueId; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnDeath(game::Health& enemyHealth);

    engine::Ref<game::Health> health;
    std::string uniqueId;
};

} // namespace game
