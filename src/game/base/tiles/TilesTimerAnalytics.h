// How long the player plays between two tile openings, outside the train; the count survives restarts.
#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// The count is shared by every instance and kept for the whole run; it grows one second per game-time tick.
class TilesTimerAnalytics final : public engine::Component {
public:
    static void Describe(engine::Type<TilesTimerAnalytics>& type);

    static constexpr const char* SAVE_KEY = "TilesTimerAnalytics";

    /// Seconds counted since the last opening.
    static float Timer();
    /// Back to 0; for tests.
    static void ResetForTests();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void OnTrainChanged();
    void OnOpenNewTile(const std::string& tileKey);
    void Save();

    /// Off while the hero rides the train.
    bool needTimer = true;
};

} // namespace game
