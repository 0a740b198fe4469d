// The zone where the hero stands to pay or to use something, as the features that own one see it.
#pragma once

#include "engine/base/Callback.h"

namespace game {

/// Implemented by the hero's trigger zones. Deactivating a zone the hero stands in runs its exit action first.
class IPlayerZone {
public:
    virtual ~IPlayerZone() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Replaces the enter and exit actions; either may be empty.
    virtual void SetActions(engine::Callback<> onEnter, engine::Callback<> onExit) = 0;
};

} // namespace game
