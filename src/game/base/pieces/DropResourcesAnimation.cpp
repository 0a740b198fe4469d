/*
 * Turns a list of costs into a limited number of flying pieces. StartAnimation stores the target,
 * the drop position and the shares, and both styles then work from those members. OneByOne is a
 * routine that launches one random piece per turn and uses up `costs` as it goes, while DropAll
 * launches everything in a single call. The stock is only read here, to end a one-by-one show
 * early.
 */
#include "game/base/pieces/DropResourcesAnimation.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/stock/Stock.h"

namespace game {
namespace {

constexpr float kMinSpacing = 0.001f;
constexpr float kMaxSpacing = 0.15f;
constexpr float kSweepStep = 0.1f;
constexpr float kSweepWidth = 1.1f;
constexpr float kEntrySpacing = 0.025f;
// Lowers the aim of the one-by-one pieces to 1.5 below the drop position; DropAll uses an offset
// of 1 upwards instead.
constexpr engine::Vec3 kBelowTarget{0, -1.5f, 0};
constexpr engine::Vec3 kPopLift{0, 2, 0};
constexpr const char* kLandSound = "ResFly";
constexpr float kLandVolume = 0.05f;
constexpr float kLandCooldown = 0.03f;
constexpr const char* kBurstSound = "PickUpRes4";
constexpr float kBurstVolume = 0.7f;
constexpr float kBurstCooldown = 0.02f;

} // namespace

ENGINE_REGISTER(DropResourcesAnimation);

void DropResourcesAnimation::Describe(engine::Type<DropResourcesAnimation>& type) {
    type.Field("radius", &DropResourcesAnimation::radius);
}

// Splits the piece limit in proportion to the counts. Counts of 30 and 10 with a limit of 20 give
// 15 and 5; with a limit of 100 the sum of 40 is the smaller, so they stay 30 and 10.
std::vector<Cost> DropResourcesAnimation::Share(const CostData& given, int maxDropResCount) {
    double sum = 0;
    for (const Cost& entry : given.Cost) sum += entry.Count;
    const double shown = std::min<double>(maxDropResCount, sum);
    std::vector<Cost> shares;
    for (const Cost& entry : given.Cost) {
        const int count = sum > 0 ? static_cast<int>(entry.Count / sum * shown) : 0;
        // The minimum of one can push the total over the limit: counts 1, 1 and 98 with a limit of
        // 10 give 1, 1 and 9, which is 11 pieces. An entry with a count of 0 gets a piece too.
        shares.emplace_back(entry.ResourceType, std::max(count, 1));
    }
    return shares;
}

void DropResourcesAnimation::StartAnimation(const CostData& given, engine::Object& dropTransform, engine::Vec3 position,
                                            DropResourcesAnimationType type, bool delay, int maxDropResCount) {
    target = &dropTransform;
    dropPosition = position;
    costs = Share(given, maxDropResCount);
    switch (type) {
    case DropResourcesAnimationType::OneByOneWithDelay:
    case DropResourcesAnimationType::OneByOneWithDelayLeftRight:
        // The old routine must end before the new one starts, since both would draw from the same
        // `costs`.
        StopAnimation();
        routine = StartRoutine(OneByOne(type == DropResourcesAnimationType::OneByOneWithDelayLeftRight, delay));
        break;
    case DropResourcesAnimationType::All:
        DropAll();
        break;
    }
}

void DropResourcesAnimation::StopAnimation() {
    if (routine) StopRoutine(routine);
    routine = {};
}

engine::Routine DropResourcesAnimation::OneByOne(bool leftRight, bool delay) {
    engine::Random& random = engine::Random::Global();
    float side = 0;
    float step = kSweepStep;
    while (!costs.empty()) {
        // Looked up again on each turn, because the target may have gone while the routine was
        // waiting.
        engine::Object* destination = target.Get();
        if (!destination) break;
        // The index runs from 0 to size minus 1, and the loop condition ensures there is at least
        // one entry. Picking by entry, not by count, mixes the resources evenly until one runs
        // out.
        const std::size_t pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(costs.size())));
        Cost& entry = costs[pick];
        if (entry.Count <= 0) {
            // Erasing ends the life of the `entry` reference, so it is not used afterwards. Such a
            // turn launches no piece but still waits below.
            costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(pick));
        } else {
            --entry.Count;
            const int resource = entry.ResourceType;
            PieceFlight flight;
            flight.waitSeconds = leftRight ? 0.3f : 0.25f;
            flight.travelSeconds = 0.6f;
            flight.shrinkDelay = 0.15f;
            flight.shrinkSeconds = 0.1f;
            // The straight stream whooshes as each piece lands; the sweep lands in silence.
            if (!leftRight) {
                flight.landSound = kLandSound;
                flight.landVolume = kLandVolume;
                flight.landCooldown = kLandCooldown;
            }
            flight.popOffset =
                engine::Vec3(random.Range(-2, 2) * 0.5f, random.Range(1.0f, 2.5f) * 0.5f, random.Range(-2, 2) * 0.5f);
            const engine::Vec3 sideways = leftRight ? engine::Vec3(side, 0, 0) : engine::Vec3(0);
            // Expressed relative to the target, so the aim moves along with it. With the target at
            // x 10 and the drop position at x 12, the offset is 2 plus the sideways shift.
            const engine::Vec3 offset = dropPosition - destination->GetTransform().Position() + sideways + kBelowTarget;
            ResourcePiece::Launch(resource, GetTransform().Position(), *destination, offset, flight);
            if (leftRight) {
                // The first piece leaves with no shift and each later one 0.1 further, until about
                // 1.1 is reached; there the step changes sign and the sweep runs back.
                side += step;
                if (side <= 0 || side >= kSweepWidth) step = -step;
            }
            // Nothing left to give: the show would outrun what is really moving.
            if (Stock::GetCount(resource) <= 0) break;
        }
        // Each turn has to suspend once, or the whole list would leave in one frame.
        if (delay)
            co_await engine::Seconds(random.Range(kMinSpacing, kMaxSpacing));
        else
            co_await engine::NextFrame();
    }
    // Forgets the finished routine, so that a later StopAnimation has nothing to stop.
    routine = {};
}

void DropResourcesAnimation::DropAll() {
    engine::Object* destination = target.Get();
    // Without a target nothing flies, and `costs` stays until the next StartAnimation replaces it.
    if (!destination) return;
    engine::Random& random = engine::Random::Global();
    for (std::size_t k = 0; k < costs.size(); ++k) {
        // All pieces of one resource leave together, each resource a little after the one before.
        const engine::Vec3 spread = random.InsideUnitSphere() * radius;
        for (int i = 0; i < costs[k].Count; ++i) {
            PieceFlight flight;
            // The spread is drawn once per resource, so its pieces pop the same way: 2 up, shifted
            // by at most `radius`.
            flight.popOffset = kPopLift + spread;
            // The first resource waits 0.5 s, the second 0.525 s and the third 0.55 s.
            flight.waitSeconds = static_cast<float>(k) * kEntrySpacing + 0.5f;
            flight.travelSeconds = 0.3f;
            flight.landSound = kBurstSound;
            flight.landVolume = kBurstVolume;
            flight.landCooldown = kBurstCooldown;
            flight.landAt = GetTransform().Position();
            PlayPieceSound(kBurstSound, kBurstVolume, kBurstCooldown, GetTransform().Position());
            ResourcePiece::Launch(costs[k].ResourceType, GetTransform().Position(), *destination, engine::Vec3(0, 1, 0),
                                  flight);
        }
    }
    costs.clear();
}

} // namespace game
