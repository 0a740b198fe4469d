// Story objects set themselves up once the world is ready: at the world's last initialisation event, or, when they
// come later (a station reached by the bed raises no world event), at the next initialisation of the tiles.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"

namespace game {

class TilesManager;

/// Runs its action once; a member of the component it serves, so it ends with it.
class WorldSetUp final : public engine::Tracked {
public:
    WorldSetUp() = default;
    WorldSetUp(const WorldSetUp&) = delete;
    WorldSetUp& operator=(const WorldSetUp&) = delete;
    ~WorldSetUp() override;

    void Arm(engine::Callback<> action);
    void Disarm();
    bool IsArmed() const { return armed; }

private:
    void Fire();

    engine::Callback<> action;
    engine::Ref<TilesManager> tiles;
    bool armed = false;
    bool onWorld = false;
};

} // namespace game
