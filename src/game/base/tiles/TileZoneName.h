// The name of a group of tiles, as the opening of one of them reports it.
#pragma once

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Sits on the parent object of the tiles it names.
class TileZoneName final : public engine::Component {
public:
    static void Describe(engine::Type<TileZoneName>& type);

    std::string ZoneName;
};

} // namespace game
