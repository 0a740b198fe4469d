// Calls after a delay, with a number to cancel them by; the waits survive ordinary scene loads.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// The handle of one delayed call; 0 is no call, so a default one is safe to cancel.
struct DelayCallData {
    /// Never reused within a run.
    int Id = 0;
    /// Cancels the call unless the id is 0; the id itself stays.
    void Cancel() const;
};

/// Runs each wait as a routine of one lasting object; a callback whose owner is gone is skipped.
class DelayCallManager final : public engine::Component {
public:
    static void Describe(engine::Type<DelayCallManager>& type);

    /// The running manager: found in the loaded scenes or made (kept across loads).
    static DelayCallManager& Instance();
    /// Calls `callback` after `delayTime` seconds of game time (`scaledTime`) or of real time, never sooner than
    /// the next frame. Ids count up from 1 for the whole run, also across StopAll.
    static DelayCallData DelayCall(engine::Callback<> callback, float delayTime, bool scaledTime = true);
    /// The call with this id is skipped when its wait ends; cancelling twice is the same as once.
    static void Cancel(int id);
    /// Drops every waiting call and destroys the manager's object at once; safe from inside a delayed call, whose
    /// own callback runs on to its end.
    static void StopAll();
    /// Calls still waiting, for tests and the developer tools.
    static int PendingCount();

private:
    void WhenDestroyed() override;
    engine::Routine Wait(engine::Callback<> callback, float delayTime, bool scaledTime, int id);
};

} // namespace game
