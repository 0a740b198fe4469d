// World travel: which worlds there are, which one the hero is in, and the journey from one to another.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "game/core/boot/WorldManager.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// The world the hero is in, kept across restarts.
struct TravelSave {
    static void Describe(engine::Type<TravelSave>& type);

    static constexpr const char* SaveKey = "ResourcePanel";

    /// A `WorldName`, written as its number.
    int worldName = int(WorldName::Level0);
};

/// Static; starts itself on first use. A world's scene id is its place in `WorldNames`, and "Level" followed by it
/// is the name of a single load of that world, which the scene catalogue turns into the world's main scene.
class TravelManager {
public:
    /// Seconds of game time between the loading window opening and the world loading.
    static constexpr float DelayForLoadingWindow = 1.0f;

    /// Raised as a journey begins, before the loading delay.
    static inline engine::Event<> OnTravelStart;
    /// Raised plainly when a journey has ended and the new world plays.
    static inline engine::Event<> OnTravelEnd;

    /// Once, before anything else of the manager: joins the save event, reads the record and routes every world's
    /// single load to its main scene. Later calls do nothing.
    static void Initialization();
    /// Reads "ResourcePanel"; a missing or damaged record becomes world 0 and is written back at once.
    static void LoadSave();
    static void Save();
    /// Forgets the record and the listed worlds; the next use reads them again. For tests.
    static void ResetForTests();

    /// The travellable worlds in order.
    static const std::vector<WorldName>& WorldNames();
    /// The current world's place in `WorldNames`, or -1 when it is not one of them.
    static int GetCurrentSceneId();
    static WorldName GetCurrentWorld();
    /// "Level0", "Level1": the name a single load of the world asks for; empty for a world that is not listed.
    static std::string GetSceneName(WorldName world);
    /// The world's place in `WorldNames`, or -1.
    static int GetSceneId(WorldName world);
    static bool ContainsWorld(WorldName world);
    /// False for the islands that are still locked.
    static bool IsOpenWorld(WorldName world);

    /// The scene that holds a world's hero, camera and managers; empty for a world that is not listed.
    static std::string GetMainSceneName(WorldName world);
    /// Whether the world is played station by station on top of its main scene; the others are whole in it.
    static bool HasStations(WorldName world);
    /// The world whose main scene has this name, if any.
    static std::optional<WorldName> WorldOfMainScene(std::string_view sceneName);

    /// Opens the loading window and, `DelayForLoadingWindow` later, saves and loads the world. Ignored for the
    /// current world, an unlisted one and a locked one.
    static void TravelStart(WorldName world);
    /// From the world initialisation, at its end: raises `OnTravelEnd`.
    static void TravelEnd();

private:
    static void Travel(WorldName world);
};

} // namespace game
