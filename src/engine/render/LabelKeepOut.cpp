#include "engine/render/LabelKeepOut.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Owner {
    std::uintptr_t id = 0;
    std::vector<PixelRect> areas;
    bool passing = false;
};

struct State {
    std::vector<Owner> owners;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// A label is gone once this share of it is covered: a price half under the quest card still reads as a stray
// number, so it goes well before that.
constexpr float kGoneAt = 0.2f;
constexpr float kFadeSpeed = 1 / kGoneAt;

float Area(const PixelRect& rect) {
    const Vec2 size = glm::max(rect.max - rect.min, Vec2(0));
    return size.x * size.y;
}

} // namespace

void LabelKeepOut::Set(std::uintptr_t owner, std::vector<PixelRect> areas, bool passing) {
    auto& owners = S().owners;
    const auto found =
        std::find_if(owners.begin(), owners.end(), [owner](const Owner& entry) { return entry.id == owner; });
    if (found != owners.end()) {
        found->areas = std::move(areas);
        found->passing = passing;
    } else {
        owners.push_back({owner, std::move(areas), passing});
    }
}

void LabelKeepOut::Clear(std::uintptr_t owner) {
    std::erase_if(S().owners, [owner](const Owner& entry) { return entry.id == owner; });
}

float LabelKeepOut::Alpha(const PixelRect& label) {
    const float whole = Area(label);
    if (whole <= 0) return 1;
    // A label cut off by the screen's edge reads as a stray number ("15" for "Wood 0/15"): it is gone long before.
    const PixelRect screen{Vec2(0), Vec2(Draw2D::ScreenSize())};
    const PixelRect inside{glm::max(label.min, screen.min), glm::min(label.max, screen.max)};
    float covered = 1 - Area(inside) / whole;
    for (const Owner& owner : S().owners) {
        for (const PixelRect& area : owner.areas) {
            const PixelRect overlap{glm::max(label.min, area.min), glm::min(label.max, area.max)};
            covered = std::max(covered, Area(overlap) / whole);
        }
    }
    return std::clamp(1 - kFadeSpeed * covered, 0.0f, 1.0f);
}

namespace {

std::vector<PixelRect> Gather(bool withPassing) {
    std::vector<PixelRect> all;
    for (const Owner& owner : S().owners)
        if (withPassing || !owner.passing) all.insert(all.end(), owner.areas.begin(), owner.areas.end());
    return all;
}

} // namespace

std::vector<PixelRect> LabelKeepOut::Areas() { return Gather(true); }

std::vector<PixelRect> LabelKeepOut::LastingAreas() { return Gather(false); }

} // namespace engine
