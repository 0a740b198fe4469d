/*
 * Registers NavBox's fields for reflection and measures a path along its corners.
 */
#include "engine/navigation/NavTypes.h"

namespace engine {

ENGINE_REGISTER(NavBox);

void NavBox::Describe(Type<NavBox>& type) {
    type.Field("center", &NavBox::center);
    type.Field("size", &NavBox::size);
}

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so none or one gives 0.
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace engine
