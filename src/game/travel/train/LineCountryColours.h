// The country along the line takes on the colours of the station the train is bound for: green woods toward
// Deadwood, grey stone toward Ironvale, snow toward Ashen Falls, red earth toward Red Rock. As the ride goes on the
// station's own landmarks rise on the far side and the haze takes its colour, so the place ahead is seen coming.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class TrainMoveManager;

/// On the parent of the line's country pieces. Each station's scene number picks a tint (multiplied into every
/// piece's colours) and a glow (added over them, alpha its strength, which is how snow whitens green hills); a
/// number past the lists keeps the last entry.
///
/// `looks` names, per station, the pieces' children that carry its landmarks (empty: none). Over the first
/// `nearing` metres of a ride the fog and the light from the horizon turn from the station left's to the station
/// ahead's `hazes` entry (alpha 0: they are left alone); from half way on, that station's landmarks come up on every
/// stretch still out of sight ahead (its centre more than `sightAhead` metres before the train), in their own colours,
/// so that none pops up in view. At rest, and toward other stations, they are hidden.
class LineCountryColours final : public engine::Component {
public:
    static void Describe(engine::Type<LineCountryColours>& type);

    std::vector<engine::Color> tints;
    std::vector<engine::Color> glows;
    std::vector<std::string> looks;
    std::vector<engine::Color> hazes;
    float nearing = 100;
    float sightAhead = 40;
    engine::Ref<TrainMoveManager> train;

    /// The scene number whose colours show now; -1 before the first frame.
    int Shown() const { return shown; }
    /// 0 at the station left, 1 once the ride has come `nearing` metres.
    float Nearness() const { return std::max(nearness, 0.0f); }

protected:
    void AfterFrame() override;

private:
    void Paint(int levelId);
    void Near(float share, const engine::Transform& trainAt);
    bool InALook(const engine::Object& object) const;

    int shown = -1;
    float nearness = -1;
    bool rolling = false;
    engine::Ambient left;
    std::vector<engine::Object*> aheadLooks;
};

} // namespace game
