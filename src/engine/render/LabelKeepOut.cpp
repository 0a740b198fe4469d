#include "engine/render/LabelKeepOut.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Owner {
    std::uintptr_t id = 0;
    std::vector<PixelRect> areas;
    bool passing = false;
    bool inWorldCanvas = false;
};

// How much of a label's pieces showed: the least of this frame so far, and of the frame before.
struct Group {
    std::int64_t frame = -1;
    float now = 1;
    float before = 1;
};

struct State {
    std::vector<Owner> owners;
    std::unordered_map<std::uintptr_t, Group> groups;
    std::int64_t prunedAt = -1;
};

// Groups of pieces gone from the screen are dropped now and then; a group seen again starts afresh.
constexpr std::size_t kPruneAbove = 4096;

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// A label is gone once this share of it is covered: a price half under the quest card still reads as a stray
// number, so it goes well before that.
constexpr float kGoneAt = 0.2f;
constexpr float kFadeSpeed = 1 / kGoneAt;
// Off the screen's edge a label is cut, not covered: it goes as soon as a sliver of it is off.
constexpr float kGoneOffScreenAt = 0.05f;

float Area(const PixelRect& rect) {
    const Vec2 size = glm::max(rect.max - rect.min, Vec2(0));
    return size.x * size.y;
}

} // namespace

void LabelKeepOut::Set(std::uintptr_t owner, std::vector<PixelRect> areas, bool passing, bool inWorldCanvas) {
    auto& owners = S().owners;
    const auto found =
        std::find_if(owners.begin(), owners.end(), [owner](const Owner& entry) { return entry.id == owner; });
    if (found != owners.end()) {
        found->areas = std::move(areas);
        found->passing = passing;
        found->inWorldCanvas = inWorldCanvas;
    } else {
        owners.push_back({owner, std::move(areas), passing, inWorldCanvas});
    }
}

void LabelKeepOut::Clear(std::uintptr_t owner) {
    std::erase_if(S().owners, [owner](const Owner& entry) { return entry.id == owner; });
}

float LabelKeepOut::Alpha(const PixelRect& label, bool overWorldCanvases) {
    const float whole = Area(label);
    if (whole <= 0) return 1;
    // A label cut off by the screen's edge reads as a stray number ("15" for "Wood 0/15"): it is gone long before.
    const PixelRect screen{Vec2(0), Vec2(Draw2D::ScreenSize())};
    const PixelRect inside{glm::max(label.min, screen.min), glm::min(label.max, screen.max)};
    float covered = std::min(1.0f, (1 - Area(inside) / whole) * kGoneAt / kGoneOffScreenAt);
    for (const Owner& owner : S().owners) {
        if (overWorldCanvases && owner.inWorldCanvas) continue;
        for (const PixelRect& area : owner.areas) {
            const PixelRect overlap{glm::max(label.min, area.min), glm::min(label.max, area.max)};
            covered = std::max(covered, Area(overlap) / whole);
        }
    }
    return std::clamp(1 - kFadeSpeed * covered, 0.0f, 1.0f);
}

namespace {

std::vector<PixelRect> Gather(bool withPassing, std::uintptr_t except = 0) {
    std::vector<PixelRect> all;
    for (const Owner& owner : S().owners)
        if ((withPassing || !owner.passing) && (except == 0 || owner.id != except))
            all.insert(all.end(), owner.areas.begin(), owner.areas.end());
    return all;
}

} // namespace

std::vector<PixelRect> LabelKeepOut::Areas(std::uintptr_t except) { return Gather(true, except); }

namespace {

// The group as it stands on `frame`: what it held on an earlier frame moves back, or is forgotten when older.
Group& GroupAt(std::uintptr_t key, std::int64_t frame) {
    Group& group = S().groups[key];
    if (group.frame != frame) {
        const bool last = group.frame == frame - 1;
        group.before = last ? group.now : 1;
        group.now = 1;
        group.frame = frame;
    }
    return group;
}

void Prune(std::int64_t frame) {
    State& s = S();
    if (s.groups.size() <= kPruneAbove || s.prunedAt == frame) return;
    s.prunedAt = frame;
    std::erase_if(s.groups, [frame](const auto& entry) { return entry.second.frame < frame - 1; });
}

} // namespace

float LabelKeepOut::Together(std::initializer_list<std::uintptr_t> groups, float own) {
    const std::int64_t frame = Time::FrameCount();
    Prune(frame);
    float shown = own;
    for (const std::uintptr_t key : groups) {
        if (key == 0) continue;
        Group& group = GroupAt(key, frame);
        group.now = std::min(group.now, own);
        shown = std::min({shown, group.now, group.before});
    }
    return shown;
}

void LabelKeepOut::ResetGroups() {
    S().groups.clear();
    S().prunedAt = -1;
}

std::vector<PixelRect> LabelKeepOut::LastingAreas() { return Gather(false); }

} // namespace engine
