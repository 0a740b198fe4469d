// The task of an active event: what must happen between the countdown and the end of the time.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace game {

class Health;

/// Told by its event when the countdown starts, when the time starts and when the event ends either way.
class ActiveEventBase : public engine::Component {
public:
    static void Describe(engine::Type<ActiveEventBase>& type);

    virtual void Init(engine::Callback<> onFinish, engine::Callback<> onFailed);
    virtual void Prepare() {}
    virtual void StartWork() {}
    virtual void StopWork() {}

protected:
    engine::Callback<> onFinishEventAction;
    engine::Callback<> onFailedEventAction;
};

/// Every death but the hero's counts from the countdown on, whoever died and whoever killed; the hero's fails.
class ActiveEventKillThemAll final : public ActiveEventBase {
public:
    static void Describe(engine::Type<ActiveEventKillThemAll>& type);

    int needKillCount = 10;
    /// Scene hooks to the spawner's start and stop.
    engine::SceneEvent<> onStartWork;
    engine::SceneEvent<> onStopWork;

    void Prepare() override;
    void StartWork() override;
    void StopWork() override;

    int NeedKillCount() const { return needKillCount; }
    int KillCount() const { return killCount; }
    bool IsWork() const { return isWork; }
    /// Kills still needed, not below 0.
    int LeftKills() const;

private:
    void WhenDestroyed() override;
    void OnSomeDeath(Health& health, int id);
    void ShowKills();

    int killCount = 0;
    bool isWork = false;
    bool listening = false;
};

} // namespace game
