/*
 * Measures the frame rate once something enters a zone, and reads the battery charge. An entry
 * raises a flag and starts a routine that begins an FPSDisplay measurement, waits, and passes the
 * mean to Analytics; clearing the flag then lets the zone sample again. The receipt types only
 * register their fields for reflection.
 */
#include "game/core/analytics/DeviceTelemetry.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/device/FPSDisplay.h"

namespace game {

ENGINE_REGISTER(CheckDeviceFpsTrigger);
ENGINE_REGISTER(Receipt);
ENGINE_REGISTER(PayloadAndroid);

namespace {
constexpr float kPercent = 100;
}

void CheckDeviceFpsTrigger::Describe(engine::Type<CheckDeviceFpsTrigger>& type) {
    type.Field("time", &CheckDeviceFpsTrigger::time);
    type.Action("OnEnter", &CheckDeviceFpsTrigger::OnEnter);
}

void CheckDeviceFpsTrigger::WhenTriggerEntered(engine::Collider&) { OnEnter(); }

void CheckDeviceFpsTrigger::OnEnter() {
    if (isAlreadyTrigger) return;
    // Raised before the routine starts, so an entry during the wait stops at the check above.
    isAlreadyTrigger = true;
    StopAllRoutines();
    StartRoutine(Sample());
}

engine::Routine CheckDeviceFpsTrigger::Sample() {
    FPSDisplay::StartWriteFPS();
    co_await engine::Seconds(time);
    Analytics::CheckDeviceFps(GetObject().Name(), FPSDisplay::GetFPS().mean);
    isAlreadyTrigger = false;
}

// The device level is scaled as a fraction: 0.5 becomes 50.
float DeviceParametrs::GetBatteryLevel() { return engine::Device::BatteryLevel() * kPercent; }

void Receipt::Describe(engine::Type<Receipt>& type) {
    type.Field("Store", &Receipt::Store);
    type.Field("TransactionID", &Receipt::TransactionID);
    type.Field("Payload", &Receipt::Payload);
}

void PayloadAndroid::Describe(engine::Type<PayloadAndroid>& type) {
    type.Field("json", &PayloadAndroid::json);
    type.Field("signature", &PayloadAndroid::signature);
}

} // namespace game
