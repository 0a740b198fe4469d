// One small flying piece of a resource: it owns its own flight, so it goes back to its pool even when whatever
// spilled it is gone by then.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// The stages of every flight, in seconds of game time.
struct PieceFlight {
    /// Where the piece pops up to before it heads off (the hop that stands in for its tumble).
    engine::Vec3 popOffset{0, 1, 0};
    float popSeconds = 0.25f;
    /// From the spill to the start of the trip.
    float waitSeconds = 0.5f;
    float travelSeconds = 0.2f;
    /// The shrink starts this long into the trip.
    float shrinkDelay = 0.15f;
    float shrinkSeconds = 0.4f;
    float startScale = 1;
    /// Played with a pitch of 0.9 to 1.1 when the piece arrives; none when empty. A zero `landAt` plays it
    /// without a place in the world.
    std::string landSound;
    float landVolume = 1;
    float landCooldown = 0;
    engine::Vec3 landAt{0};
};

/// Plays a piece's sound with the slight random pitch that keeps a stream of pieces from droning.
void PlayPieceSound(const std::string& sound, float volume, float cooldown, engine::Vec3 at);
/// A pitch between `low` and `high` from a generator of its own: what only colours a sound must not move the
/// numbers that fights and loot draw.
float RandomPitch(float low, float high);

/// Added to a spawned piece; the flight's tweens and calls belong to the piece, never to the spiller.
class ResourcePiece final : public engine::Component {
public:
    static void Describe(engine::Type<ResourcePiece>& type);

    /// Spawns the resource's piece template, detached at `from`, and sends it to `target` (followed while it
    /// moves) plus `targetOffset`. Null for a resource without a piece template.
    static ResourcePiece* Launch(int resourceId, engine::Vec3 from, engine::Object& target, engine::Vec3 targetOffset,
                                 const PieceFlight& flight);
    /// The template named by the resource's definition; empty when there is none.
    static std::string TemplateOf(int resourceId);
    /// Pieces of the run that are in the air now; for tests and the developer tools.
    static int InFlight();

private:
    void Fly(engine::Vec3 from, engine::Object& target, engine::Vec3 targetOffset, const PieceFlight& flight);
    void Travel();
    void Land();
    void WhenDestroyed() override;

    engine::Ref<engine::Object> target;
    engine::Vec3 targetOffset{0};
    PieceFlight flight;
    bool flying = false;
};

} // namespace game
