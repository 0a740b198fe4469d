// Settings that a whole branch of the interface shares: fading, and whether it may be tapped.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;

/// Nested groups multiply their alpha; a branch is interactable only when every group above says so.
class CanvasGroup final : public Component {
public:
    ENGINE_QUICK_SLOT(CanvasGroup, Component)
    static void Describe(Type<CanvasGroup>& type);

    /// 0..1, multiplied into every colour below.
    float alpha = 1;
    /// False greys out buttons, toggles and sliders below, and they ignore taps.
    bool interactable = true;
    /// False lets taps fall through this branch to whatever lies under it.
    bool blocksTouches = true;
    /// True makes this group start afresh: the groups above neither fade it nor switch off its taps.
    bool ignoreParentGroups = false;
};

/// Cuts what its children draw, and where they can be tapped, to its own rectangle.
class Mask final : public Component {
public:
    ENGINE_QUICK_SLOT(Mask, Component)
    static void Describe(Type<Mask>& type);
};

} // namespace engine

namespace engine {
class Object;
/// True when every enabled CanvasGroup on `object` and above it is interactable.
bool GroupsAllowInteraction(const Object& object);
} // namespace engine
