/*
 * Holds two independent components: one turns a list of objects off and a random one back on, the
 * other restores a recorded world rotation after each frame.
 */
#include "game/ui/presentation/ObjectSwitcher.h"

#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(ObjectSwitcher);
ENGINE_REGISTER(IgnoreRotate);

void ObjectSwitcher::Describe(engine::Type<ObjectSwitcher>& type) {
    type.Field("objectsToSwitch", &ObjectSwitcher::objectsToSwitch);
}

void ObjectSwitcher::WhenStarted() {
    // An empty list has no valid index to draw, so this must come before the random pick.
    if (objectsToSwitch.empty()) return;
    for (const engine::Ref<engine::Object>& object : objectsToSwitch)
        if (object) object->SetActive(false);
    const int chosen = engine::Random::Global().Range(0, static_cast<int>(objectsToSwitch.size()));
    // Empty entries still take part in the draw; if one is chosen, every object in the list stays
    // off.
    if (engine::Object* object = objectsToSwitch[static_cast<std::size_t>(chosen)].Get()) object->SetActive(true);
}

void IgnoreRotate::Describe(engine::Type<IgnoreRotate>& type) { (void)type; }

void IgnoreRotate::WhenCreated() { defaultRotation = GetTransform().Rotation(); }

void IgnoreRotate::AfterFrame() { GetTransform().SetRotation(defaultRotation); }

} // namespace game
