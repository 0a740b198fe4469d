// What a death asks of the hero's revive offer; the HUD's offer implements it and registers itself with Health.
#pragma once

#include "engine/base/Callback.h"

namespace game {

/// The implementer is a tracked component, so that Health can hold it by Ref.
class IRevivePopUp {
public:
    virtual ~IRevivePopUp() = default;
    /// Whether an offer may open now.
    virtual bool CanRevive() = 0;
    /// True while an offer is open.
    virtual bool IsReviveNow() const = 0;
    /// Opens the offer; `onAnswer` gets true when the hero is revived and false when the offer was declined or ran out.
    virtual void OpenReward(engine::Callback<bool> onAnswer) = 0;
};

} // namespace game
