// A door that bars a way while it is shut: it carves the navigation mesh and shows its closed look.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class NavObstacle;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Takes its authored state when created; after that it only changes through SetState. The look hangs on the
/// scene events: the door itself only switches its obstacle.
class BlockDoor final : public engine::Component {
public:
    static void Describe(engine::Type<BlockDoor>& type);

    /// The state the door takes when it is created.
    bool defaultIsOpen = true;
    /// Enabled exactly while the door is shut.
    engine::Ref<engine::NavObstacle> obstacle;
    engine::SceneEvent<> onOpen;
    engine::SceneEvent<> onClosed;

    /// Raised after every change of state, with the new state.
    engine::Event<bool> OnSetState;

    bool IsOpen() const { return isOpen; }
    /// Nothing when the door already is in that state.
    void SetState(bool open);

protected:
    void WhenCreated() override;

private:
    void Apply();

    bool isOpen = true;
};

} // namespace game
