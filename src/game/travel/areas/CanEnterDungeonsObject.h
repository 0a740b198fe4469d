// A unit that may pass between areas through their gates: the hero, summons, workers and fighters.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class NavAgent;
}

namespace game {

class DungeonArea;
class DungeonTeleport;

class CanEnterDungeonsObject final : public engine::Component {
public:
    static void Describe(engine::Type<CanEnterDungeonsObject>& type);

    /// Gates take the unit now.
    bool CanUseDungeons = false;
    /// While set, no gate moves the unit; its owner's to set.
    bool BlockTeleportation = false;
    /// Gates take the unit whenever it faces them, and it may use them again right after.
    bool autoTeleportation = false;

    /// Raised plainly before a gate moves the unit; its mover stops.
    engine::Event<> OnBeforeTeleport;
    /// Raised plainly with the area the unit arrived in.
    engine::Event<DungeonArea*> OnUseDungeonTeleport;
    engine::SceneEvent<> OnTeleportEvent;

    /// The area the unit is in; null for the open world.
    DungeonArea* CurrentDungeon() const { return currentDungeon.Get(); }
    /// Records the area a tile or a master puts the unit in.
    void SetDungeon(DungeonArea* area);
    /// The gate that leads toward `area` (null: out of the current one); null when there is none.
    DungeonTeleport* GetNeedTeleportPosition(DungeonArea* area) const;
    void BeforeTeleport();
    void OnTeleport(DungeonArea* area);

private:
    void WhenCreated() override;

    engine::Ref<DungeonArea> currentDungeon;
    engine::Ref<engine::NavAgent> agent;
};

} // namespace game
