/*
 * Keeps the Unix time of the next daily refresh and raises OnRefreshTime once that time is
 * reached. Init loads the stored time, or works one out on a first start, and from then on the
 * second tick compares it with the clock. Loading, saving, ticking and the getters share one
 * lazily created State.
 */
#include "game/core/device/ServerRefreshTimer.h"

#include <cmath>

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"

namespace game {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600;

struct State {
    ServerRefreshTimeSave save;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(ServerRefreshTimeSave);

void ServerRefreshTimeSave::Describe(engine::Type<ServerRefreshTimeSave>& type) {
    type.Field("NextRefreshTime", &ServerRefreshTimeSave::NextRefreshTime);
}

void ServerRefreshTimer::Init() {
    // Loaded before the tick is joined: the default 0 would count as passed and raise a refresh at
    // once.
    LoadSave();
    ApplicationLoader::SaveEvent.Add(&ServerRefreshTimer::Save);
    FrameUpdateEvent::OnSecondTick.Add(&ServerRefreshTimer::OnSecondTick);
}

void ServerRefreshTimer::LoadSave() {
    const auto stored = SaveLoadDataManager::TryLoadValue<ServerRefreshTimeSave>(ServerRefreshTimeSave::SaveKey);
    if (stored) {
        S().save = *stored;
        return;
    }
    S().save.NextRefreshTime = GetNextServerRefreshDateTime(AdminServerRefreshTime);
}

void ServerRefreshTimer::Save() { SaveLoadDataManager::SaveValue(ServerRefreshTimeSave::SaveKey, S().save); }

double ServerRefreshTimer::NextRefreshTime() { return S().save.NextRefreshTime; }

// At 1000000 s with hour 20 the day began at 950400, so the result is 1022400; asked at exactly
// 1022400 it gives 1108800, because the comparison is strict.
double ServerRefreshTimer::GetNextServerRefreshDateTime(int atHours) {
    const double now = UnixTime::TimeSecondsUtc();
    const double today = std::floor(now / kSecondsPerDay) * kSecondsPerDay + atHours * kSecondsPerHour;
    return now < today ? today : today + kSecondsPerDay;
}

int ServerRefreshTimer::RemainingTimeSeconds() {
    return int(std::trunc(std::trunc(S().save.NextRefreshTime) - UnixTime::TimeSecondsUtc()));
}

// The new time is stored before the event, so handlers already read the next refresh; several
// missed days still raise it once.
void ServerRefreshTimer::RefreshTimer() {
    S().save.NextRefreshTime = GetNextServerRefreshDateTime(AdminServerRefreshTime);
    OnRefreshTime.Raise();
}

// The refresh time may have passed while the game was closed: the first tick after it refreshes once.
void ServerRefreshTimer::OnSecondTick() {
    if (UnixTime::TimeSecondsUtc() >= S().save.NextRefreshTime) RefreshTimer();
}

} // namespace game
