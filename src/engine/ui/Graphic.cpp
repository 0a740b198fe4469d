#include "engine/ui/Graphic.h"

#include "engine/reflect/Type.h"

namespace engine {

// Described for the fields it gives images and texts; never placed in content by itself, so not registered.
void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace engine
