// A stored reference: safe to keep after its object is gone.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Tracked.h"

namespace engine {

/// The tracked identity behind any pointer, interfaces included; null for things that are not tracked.
template <class T>
const Tracked* TrackedOf(const T* thing) {
    if (!thing) return nullptr;
    if constexpr (std::is_base_of_v<Tracked, T>)
        return thing;
    else
        return dynamic_cast<const Tracked*>(thing);
}

/// A reference that tests false once its object is destroyed; `->` on an empty one throws MissingObject.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* thing) : pointer_(thing) {
        if (const Tracked* tracked = TrackedOf(thing))
            id_ = tracked->TrackingId();
        else
            pointer_ = nullptr;
    }
    Ref(T& thing) : Ref(&thing) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null once it is gone.
    T* Get() const { return Tracked::IsAlive(id_) ? pointer_ : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Tracked::IsAlive(id_); }

    /// The identity this reference was made with, alive or not.
    TrackedId Id() const { return id_; }

    /// True when both were made from the same object, whether or not it still lives.
    bool SameAs(const T* thing) const { return thing && TrackedOf(thing)->TrackingId() == id_; }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a.id_ <=> b.id_; }

private:
    T& Checked() const {
        T* thing = Get();
        if (!thing) throw MissingObject("reference to an object that is gone");
        return *thing;
    }

    T* pointer_ = nullptr;
    TrackedId id_;
};

/// A reference to the same object seen as another type; empty when it is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return (std::size_t(ref.Id().index) << 32) ^ ref.Id().generation;
    }
};
