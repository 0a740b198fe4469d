// A callable with an owner: it is skipped once its owner is destroyed, and two compare equal by owner and method.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Ref.h"

namespace engine {

/// Marks a lambda that must run even after whoever asked for it is gone; capture everything by value.
template <class F>
struct Unowned {
    F function;
};
template <class F>
Unowned(F) -> Unowned<F>;

/// A callable made from a free function, `{this, &Type::Method}`, `{this, lambda}` or `Unowned(lambda)`.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A free function, or a lambda that captures nothing.
    template <class F>
        requires std::is_convertible_v<F, void (*)(Args...)>
    Callback(F function) {
        auto* pointer = static_cast<void (*)(Args...)>(function);
        kind_ = &typeid(pointer);
        std::memcpy(key_.data(), &pointer, sizeof pointer);
        call_ = pointer;
    }

    /// A member function of a tracked owner (a component, an effect, an interface of one).
    template <class Owner, class Base, class... Params>
        requires std::is_base_of_v<Base, Owner>
    Callback(Owner* owner, void (Base::*method)(Params...)) : owned_(true) {
        static_assert(sizeof method <= sizeof(Key), "member pointer too large");
        SetOwner(owner);
        kind_ = &typeid(method);
        std::memcpy(key_.data(), &method, sizeof method);
        call_ = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    }

    /// A lambda that lives only as long as its owner.
    template <class Owner, class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_member_function_pointer_v<F>)
    Callback(Owner* owner, F function) : owned_(true) {
        SetOwner(owner);
        kind_ = &typeid(F);
        call_ = std::move(function);
    }

    /// A lambda with no owner; it always runs.
    template <class F>
    Callback(Unowned<F> unowned) {
        kind_ = &typeid(F);
        call_ = std::move(unowned.function);
    }

    /// False when empty, or when its owner is gone.
    bool IsCallable() const { return call_ && (!owned_ || Tracked::IsAlive(owner_)); }
    explicit operator bool() const { return IsCallable(); }

    /// Calls it unless its owner is gone; says whether it ran.
    bool operator()(Args... args) const {
        if (!IsCallable()) return false;
        call_(std::forward<Args>(args)...);
        return true;
    }

    /// The owner's identity; empty for free functions and unowned lambdas.
    TrackedId Owner() const { return owner_; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.owned_ == b.owned_ && a.owner_ == b.owner_ && a.kind_ && b.kind_ && *a.kind_ == *b.kind_ &&
               a.key_ == b.key_;
    }

private:
    using Key = std::array<unsigned char, 16>;

    template <class Owner>
    void SetOwner(Owner* owner) {
        const Tracked* tracked = TrackedOf(owner);
        if (!tracked) throw std::logic_error("a callback's owner must be a live tracked object");
        owner_ = tracked->TrackingId();
    }

    std::function<void(Args...)> call_;
    const std::type_info* kind_ = nullptr;
    Key key_{};
    TrackedId owner_;
    bool owned_ = false;
};

} // namespace engine
