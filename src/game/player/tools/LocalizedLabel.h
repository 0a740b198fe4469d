// A sign in the world whose words come from the language table, so the shrine and the saddle post read in Ukrainian
// too.
#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Writes the text of `key` into the WorldText on its object when it starts and whenever the language changes; a
/// key the table lacks shows as itself. The sign is hidden while the HUD is, and while a cut-scene has the game.
class LocalizedLabel final : public engine::Component {
public:
    static void Describe(engine::Type<LocalizedLabel>& type);

    std::string key;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void Refresh();
};

} // namespace game
