// Spare piece objects by resource id, for the places that show a resource as an object of its own.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Marks a piece object with the resource it shows.
class ResourcePoolObject final : public engine::Component {
public:
    static void Describe(engine::Type<ResourcePoolObject>& type);

    int type = 0;
};

/// One per scene that needs it; the last one created serves. The flying pieces of mining and delivery do not
/// draw from it: they use their templates' own pool.
class ResourcesPool final : public engine::Component {
public:
    static void Describe(engine::Type<ResourcesPool>& type);

    /// A spare object of the resource, detached, or a new copy of its template; null for an id no pool knows.
    /// With `isEditor` it is always a new copy.
    static engine::Object* GetObject(int resourceId, bool isEditor = false);
    /// Parks `object` under the serving pool's hidden holder until asked for again.
    static void AddToPool(engine::Object& object);

    /// The templates, each carrying a ResourcePoolObject; a later one of the same id replaces an earlier one.
    std::vector<engine::Ref<engine::Object>> templates;
    engine::Ref<engine::Object> hidedTransform;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    static engine::Object* TemplateOf(int resourceId);
};

} // namespace game
