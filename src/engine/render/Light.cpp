/*
 * Joins and leaves the registry of lights as the component is switched on and off, and opens its
 * settings to reflection by name.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Type.h"
#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(Light);

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("castShadows", &Light::castShadows);
    type.Field("shadowStrength", &Light::shadowStrength);
}

Light* Light::Sun() {
    auto all = Registry<Light>::All();
    // Latest enabled wins, provided the registry keeps the order of adding.
    return all.empty() ? nullptr : all.back();
}

Vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::WhenEnabled() { Registry<Light>::Add(*this); }
void Light::WhenDisabled() { Registry<Light>::Remove(*this); }

} // namespace engine
