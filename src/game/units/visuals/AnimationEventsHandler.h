// Passes the named events of an animated model's clips on to the fighter that owns the model.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Lives beside the model's animator and relays its clip events ("Hit", "Shoot") by name.
class AnimationEventsHandler final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEventsHandler>& type);

    engine::Event<const std::string&> OnEvent;
    /// The animator's object became enabled: its parameters went back to their defaults.
    engine::Event<> OnEnableEvent;
    engine::Event<> OnDisableEvent;

    /// Raises OnEvent; clips and scripted actions call it.
    void SendAnimationEvent(const std::string& eventName) { OnEvent.Raise(eventName); }
    void ClearInvocationList() { OnEvent.Clear(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override { OnEnableEvent.Raise(); }
    void WhenDisabled() override { OnDisableEvent.Raise(); }
    void WhenDestroyed() override;

    engine::Ref<engine::Animator> animator;
};

} // namespace game
