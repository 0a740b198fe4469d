// Press feedback: a quick spring of the button and its click.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace game {

ENGINE_ENUM(PunchType, int, Size = 0, Position = 1);

/// On the button's (or toggle's) own object; a toggle punches when switched on, not off. Real time, so it plays
/// in the pause menu too.
class ButtonPunch final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonPunch>& type);

    static constexpr float kPunchSeconds = 0.1f;
    static constexpr float kClickVolume = 0.8f;

    /// Once after the last of a run of quick clicks has sprung back.
    engine::Event<> OnComplete;

    void Clicked();
    /// Ends the punch of click `index` unless a later click has started its own.
    void OnCompleteAnimation(int index);
    bool IsPlayed() const { return isPlayed; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnToggle(bool on);

    /// Scale: a fraction of the button's size; position: units pushed in along z.
    float PunchPower = 0.12f;
    PunchType punchType = PunchType::Size;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Toggle> toggle;
    bool isPlayed = false;
    int animationIndex = 0;
    engine::Vec3 startPosition{0};
    engine::Vec3 startScale{1};
};

} // namespace game
