// A closed part of the world (a dungeon, the base, the arena) with its way in and its way out.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class DungeonTeleport;

ENGINE_ENUM(DungeonAreaType, int, None = 0, World = 1, Dungeon = 2, Base = 3, FastArena = 4);

/// On the area's root object; whatever lies below it is inside.
class DungeonArea final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonArea>& type);

    DungeonAreaType Type = DungeonAreaType::None;
    /// Where the open world leads in; null when the area has none.
    engine::Ref<engine::Object> enterObject;
    /// Where the area leads out.
    engine::Ref<engine::Object> exitObject;
    /// The gate one comes in by, and the gate one leaves by.
    engine::Ref<DungeonTeleport> enter;
    engine::Ref<DungeonTeleport> exit;

    /// From inside this area (`current` is this area) the way out; from anywhere else the way in. Null when the
    /// gate is not set.
    DungeonTeleport* GetTeleport(const DungeonArea* current) const;
};

} // namespace game
