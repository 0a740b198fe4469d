// The country along the line takes on the colours of the station the train is bound for: green woods toward
// Deadwood, grey stone toward Ironvale, snow toward Ashen Falls, red earth toward Red Rock.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// On the parent of the line's country pieces. Each station's scene number picks a tint (multiplied into every
/// piece's colours) and a glow (added over them, alpha its strength, which is how snow whitens green hills); a
/// number past the lists keeps the last entry.
class LineCountryColours final : public engine::Component {
public:
    static void Describe(engine::Type<LineCountryColours>& type);

    std::vector<engine::Color> tints;
    std::vector<engine::Color> glows;

    /// The scene number whose colours show now; -1 before the first frame.
    int Shown() const { return shown; }

protected:
    void AfterFrame() override;

private:
    void Paint(int levelId);

    int shown = -1;
};

} // namespace game
