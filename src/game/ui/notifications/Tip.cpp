/*
 * Turns a tip type into a fixed text and plays one scale sequence that pops the object up, holds
 * it and shrinks it away. The form with a position moves the object and then goes through the
 * plain one.
 */
#include "game/ui/notifications/Tip.h"

#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

std::string_view MessageOf(TipType type) {
    switch (type) {
    case TipType::NoInternet:
        return "No internet";
    case TipType::LoadingAd:
        return "Loading ad...";
    case TipType::Connecting:
        return "Connecting...";
    case TipType::ComingSoon:
        return "Coming Soon";
    case TipType::None:
        break;
    }
    // None, or a value outside the enum, gives an empty text, which Show takes as nothing to do.
    return {};
}

} // namespace

ENGINE_REGISTER(Tip);

void Tip::Describe(engine::Type<Tip>& type) {
    type.Field("showTime", &Tip::showTime);
    type.Field("text", &Tip::text).Required();
}

void Tip::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("J")) Show(TipType::NoInternet);
}

void Tip::Show(TipType type, engine::Vec3 position) {
    GetTransform().SetLocalPosition(position);
    Show(type);
}

void Tip::Show(TipType type) {
    const std::string_view message = MessageOf(type);
    if (message.empty()) return;
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    // Back to nothing, so a tip asked for again pops up afresh.
    transform.SetLocalScale(engine::Vec3(0));
    if (text) text->SetText(std::string(message));
    // The hold includes the settling, hence the subtraction. With showTime 1.5 the steps last
    // 0.05, 0.3, 0.15, 1.35 and 0.2, or 2.05 seconds in all.
    engine::tween::Sequence()
        .AppendInterval(kShowDelay)
        .Append(engine::tween::Scale(transform, kOvershoot, kGrowSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, 1.0f, kSettleSeconds).Ease(engine::Easing::Linear))
        .AppendInterval(showTime - kSettleSeconds)
        .Append(engine::tween::Scale(transform, 0.0f, kShrinkSeconds).Ease(engine::Easing::Linear))
        .SetRealTime();
}

} // namespace game
