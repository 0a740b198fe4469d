/*
 * Describes an entity definition's fields to the reflection layer under fixed text names and
 * builds its short label.
 */
#include "game/core/data/EntityData.h"

namespace game {

ENGINE_REGISTER(EntityData);

void EntityData::Describe(engine::Type<EntityData>& type) {
    type.Field("Sprite", &EntityData::Sprite);
    type.Field("Enabled", &EntityData::Enabled);
    type.Field("Type", &EntityData::Type);
    type.Field("ItemNameShort", &EntityData::ItemNameShort);
    type.Field("LocaleName", &EntityData::LocaleName);
    type.Field("LocaleDescription", &EntityData::LocaleDescription);
    // Required, because the default 0 would otherwise stand for a missing id.
    type.Field("Id", &EntityData::Id).Required();
    type.Field("ItemDescrition", &EntityData::ItemDescrition);
    type.Field("Components", &EntityData::Components);
}

// An Id of 12 with ItemNameShort "axe" gives "12:axe".
std::string EntityData::ItemName() const { return std::to_string(Id) + ":" + ItemNameShort; }

} // namespace game
