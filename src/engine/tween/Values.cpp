/*
 * Makes ValueTweens from a getter and setter pair or from a callback, and gives them to the
 * runner. The templates are defined here, not in the header, so they exist only for the types
 * instantiated at the end.
 */
#include "engine/tween/Values.h"

#include "engine/tween/Runner.h"

namespace engine::tween {

template <Tweenable T>
Tween& To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
          std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return Runner::Add(std::make_unique<ValueTween<T>>(&target, std::move(get), std::move(set), end, duration));
}

template <Tweenable T>
Tween& Value(T from, T to, float duration, Callback<T> onValue) {
    // Looked up before onValue is moved from. With no owner the tween has no target to end it.
    const Tracked* owner = Tracked::Find(onValue.Owner());
    auto set = [onValue = std::move(onValue)](T value) { onValue(value); };
    // The getter can be null because a given start keeps Begin from calling it.
    return Runner::Add(std::make_unique<ValueTween<T>>(owner, nullptr, std::move(set), to, duration, from));
}

#define ENGINE_TWEENABLE(T)                                                                                            \
    template Tween& To<T>(const Tracked&, std::type_identity_t<std::function<T()>>,                                    \
                          std::type_identity_t<std::function<void(T)>>, T, float);                                     \
    template Tween& Value<T>(T, T, float, Callback<T>);
// A type newly allowed by Tweenable needs a line here too, or its callers fail to link.
ENGINE_TWEENABLE(float)
ENGINE_TWEENABLE(Vec2)
ENGINE_TWEENABLE(Vec3)
ENGINE_TWEENABLE(Vec4)
ENGINE_TWEENABLE(Color)
#undef ENGINE_TWEENABLE

} // namespace engine::tween
