// A station's choice of the resources that its HUD counters show.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// One in each station; an absent list shows Gold alone, an empty one no counters.
class LevelResource final : public engine::Component {
public:
    static void Describe(engine::Type<LevelResource>& type);

    /// The list as the station gave it, Gold alone when it gave none.
    std::vector<int> GetAvailableWorldPanelResources() const;
    bool IsAvailablePanelResource(int resourceId) const;

protected:
    void WhenStarted() override;

private:
    std::optional<std::vector<int>> AvailableWorldPanelResources;
};

} // namespace game
