// A carriage door that slides open while someone stands in front of it.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class TriggerHolder;

/// Drives the animator's bool "Open" from what stands in its zone: bodies only, since the hero's own reach and the
/// train's aboard zone are zones too. A door fixed open or closed ignores its zone.
class CarriageDoor final : public engine::Component {
public:
    static void Describe(engine::Type<CarriageDoor>& type);

    engine::Ref<TriggerHolder> triggerHolder;
    engine::Ref<engine::Animator> animator;
    bool alwaysOpen = false;
    bool alwaysClosed = false;
    /// Unset, a door that has opened stays open: it gates the closing only. Set, it closes once the last body
    /// in front of it has gone.
    bool CanOpenDoor = true;

    /// What the door last asked its animator for.
    bool IsOpen() const { return open; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Open(engine::Collider&);
    void Close(engine::Collider&);
    void SetOpen(bool value);

    bool open = false;
    std::vector<engine::Ref<engine::Collider>> inside;
};

} // namespace game
