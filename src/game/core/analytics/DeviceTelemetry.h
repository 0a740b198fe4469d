// Small measurements of the device for analytics, and the shapes of a store receipt.
#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// A zone in a level: the first thing to enter starts a frame-rate sample of `time` seconds of game time, reported
/// as "CheckDeviceFps" with the zone's name. Entries during a sample are ignored.
class CheckDeviceFpsTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<CheckDeviceFpsTrigger>& type);

    static constexpr float kDefaultSampleSeconds = 20;

    float time = kDefaultSampleSeconds;

    /// What an entry into the zone does; the zone's collider calls it.
    void OnEnter();
    bool IsSampling() const { return isAlreadyTrigger; }

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    engine::Routine Sample();

    bool isAlreadyTrigger = false;
};

class DeviceParametrs {
public:
    /// Battery charge in percent; 100 on a machine without a battery.
    static float GetBatteryLevel();
};

/// A store receipt; nothing in the game makes or reads one yet.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    static void Describe(engine::Type<Receipt>& type);
};

struct PayloadAndroid {
    std::string json;
    std::string signature;

    static void Describe(engine::Type<PayloadAndroid>& type);
};

} // namespace game
