/*
 * Forwards a component's state changes, routines and destruction to Lifecycle, and answers
 * questions about its activity and type. The component keeps only flags and a pointer to its
 * object.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before Lifecycle is told, so hooks run from there see the new value;
    // setting the same value tells it nothing.
    enabled_ = enabled;
    Lifecycle::ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ && object_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return Lifecycle::StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { Lifecycle::StopRoutine(*this, id); }

void Component::StopAllRoutines() { Lifecycle::StopAllRoutines(*this); }

void Component::Destroy(Component& component, float delaySeconds) { Lifecycle::QueueDestroy(component, delaySeconds); }

void Component::DestroyImmediate(Component& component) { Lifecycle::DestroyNow(component); }

// Looks up the most derived type, except during construction or destruction, when typeid gives the
// class being built or torn down.
const TypeInfo* Component::GetTypeInfo() const { return Types::Find(typeid(*this)); }

std::string Component::TypeName() const {
    const TypeInfo* type = GetTypeInfo();
    return type ? type->name : Types::ReadableName(typeid(*this));
}

std::string Component::DebugName() const {
    return (object_ ? object_->Path() : std::string("<detached>")) + " (" + TypeName() + ")";
}

// The default hooks report that their type has no override, so an override that calls its base
// would report the same.
void Component::EveryFrame() { Lifecycle::NotOverridden(*this, Lifecycle::Hook::Frame); }
void Component::AfterFrame() { Lifecycle::NotOverridden(*this, Lifecycle::Hook::After); }
void Component::EveryFixedStep() { Lifecycle::NotOverridden(*this, Lifecycle::Hook::Fixed); }

} // namespace engine
