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

class ShowableComponent;
class TilesManager;

/// Silent at the station a run starts at; every station the bed brings afterwards is named.
class TrainLevelNotification final : public engine::Component {
public:
    static void Describe(engine::Type<TrainLevelNotification>& type);

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> stationNameText;
    /// Fades the banner in and, `delay` seconds later, out; without one the banner is written but never shown.
    engine::Ref<ShowableComponent> showable;
    /// Seconds the banner stays.
    float delay = 4;

    /// The name of the station whose scene this level counter loads, in every round of the stations.
    static std::string StationName(int levelCounter);
    void UpdateLevel();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Hook();

    engine::Ref<TilesManager> tiles;
};

} // namespace game
