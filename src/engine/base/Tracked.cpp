/*
 * Hands out identities from a table of slots so that stale ids can be recognised. Construction
 * claims a slot, and retiring frees it with a raised generation, which makes ids taken earlier
 * fail in Find.
 */
#include "engine/base/Tracked.h"

#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Tracked* thing = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default TrackedId refers to nothing.
std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;
std::size_t liveCount = 0;

TrackedId Claim(Tracked* thing) {
    if (slots.empty()) slots.emplace_back();
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].thing = thing;
    ++liveCount;
    return {index, slots[index].generation};
}

} // namespace

Tracked::Tracked() : id_(Claim(this)) {}

Tracked::Tracked(const Tracked&) : id_(Claim(this)) {}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // Retire can run early from a derived class and again from the destructor; the zeroed
    // generation makes the second call do nothing.
    if (id_.generation == 0) return;
    Slot& slot = slots[id_.index];
    slot.thing = nullptr;
    // Wrapping past the largest value skips 0, which means "nothing".
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(id_.index);
    id_.generation = 0;
    --liveCount;
}

Tracked* Tracked::Find(TrackedId id) {
    if (id.generation == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    // Once slot 3 is freed and reused, id {3, 1} no longer matches its generation 2.
    return slot.generation == id.generation ? slot.thing : nullptr;
}

bool Tracked::IsAlive(TrackedId id) { return Find(id) != nullptr; }

std::string Tracked::DebugName() const { return typeid(*this).name(); }

std::size_t Tracked::LiveCount() { return liveCount; }

} // namespace engine
