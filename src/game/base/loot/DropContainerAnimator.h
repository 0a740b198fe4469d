// The lid of a chest: plays its open and close animations and says when the lid stands open.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// On the chest model, next to its Animator, whose controller has the triggers "Open" and "Close"; its open clip
/// carries the event "OnOpenAnimEvent" at the moment the lid stands open.
class DropContainerAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<DropContainerAnimator>& type);

    static constexpr std::string_view Open = "Open";
    static constexpr std::string_view Close = "Close";
    static constexpr std::string_view OpenEvent = "OnOpenAnimEvent";

    /// Replaces any earlier action; it runs at every open moment until replaced.
    void Init(engine::Callback<> onOpenContainerAction);
    /// Without an animator there is nothing to play, and the open moment comes at once.
    void PlayOpenAnim();
    void PlayeCloseAnim();
    /// The open moment; runs the action when one is set.
    void OnOpenAnimEvent();

private:
    void WhenCreated() override;
    void OnClipEvent(const std::string& name);

    engine::Ref<engine::Animator> animator;
    engine::Callback<> onOpenContainer;
};

} // namespace game
