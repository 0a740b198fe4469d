// The world's tiles: which are open, restored from the save, and handed to the world loader.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Tile;

/// One in the main scene and in each world scene.
class TilesManager final : public engine::Component {
public:
    static void Describe(engine::Type<TilesManager>& type);

    /// Seconds of game time from a level load to initialising the open tiles.
    static constexpr float kInitializeDelay = 1;

    /// The tiles manager of the loaded scenes, or null.
    static TilesManager* Instance();

    /// Sets the world id, opens the tiles and, a second later, initialises the open ones and raises OnInitialize.
    void Initialize();
    /// Raised, each listener on its own, at the end of every initialisation.
    engine::Event<> OnInitialize;

    bool Initialized() const { return initialized; }
    /// Every tile of the loaded scenes, in scene order.
    std::vector<Tile*> AllTiles() const;

    int worldId = 0;

private:
    void WhenStarted() override;
    void FinishInitialize();

    bool initialized = false;
};

} // namespace game
