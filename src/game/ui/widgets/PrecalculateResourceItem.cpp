/*
 * Writes a sprite name and a number into the two renderers it is wired to.
 */
#include "game/ui/widgets/PrecalculateResourceItem.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace game {

ENGINE_REGISTER(PrecalculateResourceItem);

void PrecalculateResourceItem::Describe(engine::Type<PrecalculateResourceItem>& type) {
    type.Field("icon", &PrecalculateResourceItem::icon);
    type.Field("countText", &PrecalculateResourceItem::countText);
}

void PrecalculateResourceItem::UpdateView(const std::string& iconSprite, int count) {
    // Either reference may be unset and is then skipped. The name can be empty, as the panel
    // passes for an unknown id.
    if (icon) icon->sprite = iconSprite;
    if (countText) countText->text = std::to_string(count);
}

} // namespace game
