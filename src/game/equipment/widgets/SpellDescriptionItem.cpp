/*
 * Copies one spell's texts, icon and two numbers into whichever parts are set, holding no state of
 * its own beyond those references.
 */
#include "game/equipment/widgets/SpellDescriptionItem.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/widgets/CharacteristicItem.h"

namespace game {

ENGINE_REGISTER(SpellDescriptionItem);

void SpellDescriptionItem::Describe(engine::Type<SpellDescriptionItem>& type) {
    type.Field("iconImage", &SpellDescriptionItem::iconImage);
    type.Field("nameText", &SpellDescriptionItem::nameText);
    type.Field("descriptionText", &SpellDescriptionItem::descriptionText);
    type.Field("manacostText", &SpellDescriptionItem::manacostText);
    type.Field("cooldownText", &SpellDescriptionItem::cooldownText);
}

// Mana and cooldown go through CharacteristicItem::FormatNumber, so they read like the
// characteristic rows: a cooldown of 1.5 shows "1.5" and one of 8 shows "8", with no unit added. A
// change to that format shows here too.
void SpellDescriptionItem::UpdateItem(const std::string& title, const std::string& description,
                                      const std::string& sprite, float manaCost, float cooldown) {
    if (nameText) nameText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
    if (iconImage) iconImage->SetSprite(sprite);
    if (manacostText) manacostText->SetText(CharacteristicItem::FormatNumber(manaCost));
    if (cooldownText) cooldownText->SetText(CharacteristicItem::FormatNumber(cooldown));
}

} // namespace game
