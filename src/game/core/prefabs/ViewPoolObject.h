// Small world-space views that show a number or an icon for a moment, and the older pool that keeps idle views
// by their kind. New views come through PrefabsManager; this pool stays for scenes that still place it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

ENGINE_ENUM(ViewObjectType, int, None = 0, Resource = 1, Damage = 2, Tip = 3);

/// The base of the flying resource, damage number and tip views.
class ViewPoolObject : public engine::Component {
public:
    static void Describe(engine::Type<ViewPoolObject>& type);

    ViewObjectType GetViewObjectType() const { return type; }
    /// Called as the view is parked.
    virtual void ResetComponent() {}
    virtual void StartAnimation() {}

    ViewObjectType type = ViewObjectType::None;
};

/// A scene component: idle views in stacks by kind, parked under `hidedTransform`.
class OldObjectPool final : public engine::Component {
public:
    static void Describe(engine::Type<OldObjectPool>& type);

    /// Template names; each template's ViewPoolObject gives its kind (a later template of a kind wins).
    std::vector<std::string> prefabs;
    engine::Ref<engine::Object> hidedTransform;

    /// A fresh copy of the kind's template with `isEditor` or an empty stack, else the latest idle view, detached to
    /// the scene root. Null when no template has that kind.
    static engine::Object* GetObject(ViewObjectType objectType, bool isEditor = false);
    /// Resets and parks a view; nothing for an object without a ViewPoolObject.
    static void AddToPool(engine::Object& obj);
    /// The template name of the kind, or empty.
    static std::string GetPrefab(ViewObjectType objectType);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

} // namespace game
