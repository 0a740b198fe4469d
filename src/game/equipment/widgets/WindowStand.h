// A stand in the world whose ring opens a window: the fortune wheel, the weapon rack. Walking away closes it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;

class WindowStand final : public engine::Component {
public:
    static void Describe(engine::Type<WindowStand>& type);

    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;
    WindowType windowToOpen = WindowType::None;

    /// Whether a stand that opens `type` stands in play now: one in a carriage still boarded up does not count.
    static bool AnyOpens(WindowType type);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnEnter();
    void OnExit();
};

} // namespace game
