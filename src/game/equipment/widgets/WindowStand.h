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

private:
    void WhenStarted() override;
    void OnEnter();
    void OnExit();
};

} // namespace game
