// The arena's level, wave and progress on the HUD with the result banner, and the board in the world that shows
// the next level and what winning it pays.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Object;
class Text;
class WorldText;
} // namespace engine

namespace game {

class ShowableComponent;

/// Shown only during an attempt; the banner stays 2 s after it.
class FastArenaPanel final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaPanel>& type);

    static constexpr float kRefreshSeconds = 1;
    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kResultSeconds = 2;

    engine::Ref<engine::Object> container;
    engine::Ref<engine::Text> arenaLevelText;
    engine::Ref<engine::Text> wavesText;
    engine::Ref<engine::Image> waveCompleteFillImage;
    engine::Ref<ShowableComponent> result;
    engine::Ref<engine::Text> resultText;
    /// The banner's text colour for each result.
    engine::Color victoryTextMaterial{1, 0.84f, 0.29f, 1};
    engine::Color loseTextMaterial{0.9f, 0.3f, 0.3f, 1};

    void Refresh();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnArenaStart();
    void OnArenaEnd(bool won);
    engine::Routine RefreshLoop();
    engine::Routine ShowResult();

    engine::RoutineId refreshRoutine{};
    engine::RoutineId resultRoutine{};
};

/// Refreshes every 4 s for as long as it stands, the first time 4 s after it starts.
class FastArenaTablo final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaTablo>& type);

    static constexpr float kRefreshSeconds = 4;

    engine::Ref<engine::WorldText> arenaLevelText;
    engine::Ref<engine::WorldText> rewardCountText;

private:
    /// Deactivating the board ends its loop (the arena's gate is hidden until its quest is done), so every
    /// activation starts it again.
    void WhenEnabled() override;
    engine::Routine RefreshLoop();

    engine::RoutineId refresh{};
};

} // namespace game
