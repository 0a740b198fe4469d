// The banner naming the new station and its level each time the bed has brought one.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class TilesManager;

class TrainLevelNotification final : public engine::Component {
public:
    static void Describe(engine::Type<TrainLevelNotification>& type);

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> stationNameText;
    /// Seconds the banner stays.
    float delay = 4;

    /// The name of the station at this level counter; past the named ones, a number drawn anew each time.
    static std::string StationName(int levelCounter);
    void UpdateLevel();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Hook();
    engine::Routine HideLater();

    engine::Ref<TilesManager> tiles;
};

} // namespace game
