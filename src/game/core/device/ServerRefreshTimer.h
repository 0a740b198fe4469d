// The daily refresh at 20:00 UTC of daily offers such as the wheel's free spin.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

/// Kept under "ServerRefreshTime".
struct ServerRefreshTimeSave {
    static void Describe(engine::Type<ServerRefreshTimeSave>& type);
    static constexpr const char* SaveKey = "ServerRefreshTime";
    /// Unix seconds (UTC) of the next refresh; 0 counts as long passed.
    double NextRefreshTime = 0;
};

/// A static service, ready from the boot; its record is saved with every save.
class ServerRefreshTimer {
public:
    /// The refresh hour, UTC.
    static constexpr int AdminServerRefreshTime = 20;

    /// Raised plainly once each time the refresh hour passes, also when the game was closed over it.
    static inline engine::Event<> OnRefreshTime;

    /// From the boot: loads the record, joins the save event and the 1 s tick.
    static void Init();
    /// Whole seconds from now (UTC) to the next refresh; negative only until the next tick refreshes.
    static int RemainingTimeSeconds();
    static int GetRefreshTime() { return AdminServerRefreshTime; }
    static double NextRefreshTime();
    /// The next `atHours`:00:00 UTC strictly after now, in Unix seconds.
    static double GetNextServerRefreshDateTime(int atHours);

private:
    static void LoadSave();
    static void Save();
    static void RefreshTimer();
    static void OnSecondTick();
};

} // namespace game
