// The map's rules: the map, the teleport stone and the map parts are plain stock resources, and owning them opens
// the map, its teleports and the regions it shows. The block zones that forbid the map live here too.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class MagicTeleportBlockZone;
class PlayerTeleport;
class TriggerObserver;

/// Starts on first use and lasts for the run; only the block flag and a few references are kept, nothing saved.
class MapUse {
public:
    static constexpr int TeleportStoneId = 1037;
    /// The map itself.
    static constexpr int FirstMapPartId = 1045;
    /// The resources whose arrival counts as something new on the map.
    static constexpr std::array<int, 4> MapPartIds = {1045, 1046, 1047, 1048};
    /// What the map tells the quests, as `{FirstName: Map, SecondName: ..., EventName: ...}`: the window opened
    /// (Window, Open), and the quest's mark brought into view from the window's quest button (QuestMark, Find).
    static constexpr std::string_view QuestName = "Map";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view OpenEvent = "Open";
    static constexpr std::string_view QuestMarkName = "QuestMark";
    static constexpr std::string_view FindEvent = "Find";

    static inline engine::Event<> OnMapFound;
    static inline engine::Event<> OnTeleportStoneFound;
    static inline engine::Event<> OnSomeNewOnMapFound;

    /// Subscribes to the stock and the world once; every other call does nothing.
    static void EnsureStarted();
    /// The stock holds the map.
    static bool CanWork();
    /// A teleport stone is held and the hero may teleport now (not attacking, no boss fight).
    static bool CanTeleport();
    /// False while the hero stands in a block zone.
    static bool CanUseMapByTriggerZone();
    static bool SomeNewOnMap(int id);
    /// Listens to a zone that came with a station after the world was ready; nothing for one already heard.
    static void Watch(MagicTeleportBlockZone& zone);
    /// The hero's teleport, found again when the cached one has gone.
    static PlayerTeleport* Teleport();

    /// Forgets the flag, the references and every listener; for a fresh test.
    static void Reset();

private:
    static void Init();
    static void OnAddResource(int id, int count);
    static void OnTriggerBlockZone(bool entered);
    static void OnQuestMapMarker(engine::Vec3 position, bool atBase);
};

/// Where the map may not be opened: a trigger volume that reports the hero's interaction collider entering and
/// leaving. One flag serves every zone, so the last report wins. A zone that goes away with the hero inside (its
/// station unloaded) reports him gone, so the map is never left blocked.
class MagicTeleportBlockZone final : public engine::Component {
public:
    static void Describe(engine::Type<MagicTeleportBlockZone>& type);

    /// The relay of the volume; the one on this object when not set.
    engine::Ref<TriggerObserver> triggerObserver;
    /// True as the hero enters, false as he leaves.
    engine::Event<bool> OnTriggerBlockZone;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEnter(engine::Collider& other);
    void OnExit(engine::Collider& other);
    static bool IsHero(const engine::Collider& other);

    bool subscribed = false;
    bool heroInside = false;
};

} // namespace game
