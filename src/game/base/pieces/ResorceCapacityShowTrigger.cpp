#include "game/base/pieces/ResorceCapacityShowTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"

namespace game {
namespace {

Resource* NodeOf(engine::Collider* collider) {
    return collider ? collider->GetObject().GetInParent<Resource>() : nullptr;
}

} // namespace

ENGINE_REGISTER(ResorceCapacityShowTrigger);

void ResorceCapacityShowTrigger::Describe(engine::Type<ResorceCapacityShowTrigger>&) {}

void ResorceCapacityShowTrigger::WhenStarted() { StartRoutine(Check()); }

engine::Routine ResorceCapacityShowTrigger::Check() {
    // A game without a "Resource" layer has no nodes to find.
    if (engine::LayerMask::NameToLayer("Resource") < 0) co_return;
    const engine::LayerMask layer = engine::LayerMask::Get("Resource");
    while (true) {
        co_await engine::Seconds(kCheckSeconds);
        const std::vector<engine::Collider*> found =
            engine::Physics::OverlapSphere(GetTransform().Position(), RADIUS, layer);
        std::erase_if(resourcesInRadius, [&found](const engine::Ref<engine::Collider>& tracked) {
            engine::Collider* collider = tracked.Get();
            if (collider && std::find(found.begin(), found.end(), collider) != found.end()) return false;
            if (Resource* node = NodeOf(collider)) node->HideResourceCapacity();
            return true;
        });
        for (engine::Collider* collider : found) {
            Resource* node = NodeOf(collider);
            if (!node) continue;
            // Asked again on every look: a node met before its tile had started, or one grown back while the hero
            // stood by, shows its bar then (showing a shown bar changes nothing).
            node->ShowResourceCapacity();
            const bool known = std::any_of(resourcesInRadius.begin(), resourcesInRadius.end(),
                                           [collider](const auto& tracked) { return tracked.SameAs(collider); });
            if (!known) resourcesInRadius.emplace_back(collider);
        }
    }
}

} // namespace game
