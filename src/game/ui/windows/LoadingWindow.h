// The loading screen that covers the start and every tracked scene load.
#pragma once

namespace engine {
class SceneOperation;
}

namespace game {

class LoadingWindow {
public:
    /// Tracks `operation` and stays up at least `minimumCycles` bar refills (3 s each).
    static void OpenWindowData(engine::SceneOperation& operation, int minimumCycles);
};

} // namespace game
