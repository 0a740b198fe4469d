// Identity for everything that may be referred to or listened to after it is gone.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

/// A slot and a generation; a destroyed thing's id never matches a live one again. Generation 0 is "nothing".
struct TrackedId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(TrackedId, TrackedId) = default;
    friend auto operator<=>(TrackedId, TrackedId) = default;
};

/// Thrown by `->` on a reference whose object is gone.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything a Ref or a Callback may point at. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// This thing's id; stable until it retires.
    TrackedId TrackingId() const { return id_; }

    /// False once this thing has retired (its references and callbacks are then dead).
    bool IsAlive() const { return IsAlive(id_); }

    /// The live thing with this id, or null.
    static Tracked* Find(TrackedId id);

    /// True while the thing with this id has not retired.
    static bool IsAlive(TrackedId id);

    /// How logs name this thing: a path for scene objects, a type name otherwise.
    virtual std::string DebugName() const;

    /// How many things are alive now; a measure for leak checks.
    static std::size_t LiveCount();

protected:
    /// Ends every reference to this thing now, while its memory still stands. The destructor does it at the latest.
    void Retire();

private:
    TrackedId id_;
};

} // namespace engine
