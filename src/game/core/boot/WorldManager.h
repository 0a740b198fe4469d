// Turns the world's first finished tile initialisation into the events the rest of the game waits for.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class TilesManager;
enum class WindowType;
ENGINE_ENUM(WorldName, int, Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4);

/// One in each world scene; the events come once per world component, never again on a level reload.
class WorldManager final : public engine::Component {
public:
    static void Describe(engine::Type<WorldManager>& type);

    /// Raised plainly when the world component is created.
    static inline engine::Event<> OnBeforeInitialization;
    /// Raised, each listener on its own, once the world's tiles and units are initialised.
    static inline engine::Event<> OnInitialization;
    static inline engine::Event<> OnAfterAllInitialization;
    /// Raised plainly when the loading window first closes after the world woke.
    static inline engine::Event<> OnAfterLoadingWindowInitialization;

    /// Seconds of game time from initialisation to closing the loading window.
    static constexpr float kLoadingWindowDelay = 1.5f;

    /// The world component of the loaded scenes, or null.
    static WorldManager* Instance();

    /// True once this world has raised OnInitialization; late components then finish their set-up at once.
    bool IsInitialization() const { return isInitialization; }
    const std::vector<int>& GetAvailableWorldPanelResources() const { return AvailableWorldPanelResources; }
    bool IsAvailablePanelResource(int resourceType) const;

    std::vector<int> AvailableWorldPanelResources;
    int worldId = 0;
    WorldName worldName = WorldName::Level0;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void HookTilesManager();
    void OnFirstTilesManagerInitialize();
    void OnCloseWindow(WindowType windowType);
    void FinishLoading();

    bool isInitialization = false;
    engine::Ref<TilesManager> tilesManager;
};

} // namespace game
