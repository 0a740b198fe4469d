// A building whose use is a window: standing in its zone opens it, and may pop up labels above it.
#pragma once

#include "game/base/buildings/BuildingBase.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

class ShowWorldElements;

/// Does nothing of its own until built; the window must be one the window manager knows.
class WindowBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<WindowBuilding>& type);

    static constexpr const char* kOpenSound = "WindowOpen";
    static constexpr float kOpenVolume = 0.8f;

    /// None opens no window.
    WindowType windowToOpen = WindowType::None;
    /// Shown while the hero stands in the zone; may be none.
    engine::Ref<ShowWorldElements> showable;

protected:
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;
};

} // namespace game
