// A place in the world that remembers the hero: touching it saves it and lists it as a teleport target.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// A trigger volume on its object; only the hero's colliders count as entering it.
class CheckPoint final : public engine::Component {
public:
    static void Describe(engine::Type<CheckPoint>& type);

    /// Unique among the check-points that are neither dungeon nor arena triggers; 0 is the start base.
    int Id = 0;
    /// Shown by the map.
    std::string Name;
    /// The dungeon area it lies in; 0 in the open world.
    int DungeonArea = 0;
    bool baseTrigger = false;
    /// Arena and dungeon check-points only move the respawn point; they are never saved.
    bool ArenaTrigger = false;
    bool DungeonTrigger = false;
    bool NotIncludeMap = false;

    /// Raised when the hero enters the volume.
    engine::Event<CheckPoint&> OnEnter;

private:
    void WhenStarted() override;
    void WhenTriggerEntered(engine::Collider& other) override;
};

} // namespace game
