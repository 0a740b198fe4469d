#include "engine/render/LabelKeepOut.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Owner {
    std::uintptr_t id = 0;
    std::vector<PixelRect> areas;
    KeepOutStay stay = KeepOutStay::Lasting;
    bool inWorldCanvas = false;
};

// How much of a label's pieces showed: the least of this frame so far, and of the frame before.
// Where the label's pieces would stand this frame, and how far it moved this frame and on the one before.
struct Group {
    std::int64_t frame = -1;
    float now = 1;
    float before = 1;
    std::optional<PixelRect> box;
    Vec2 way{0};
    Vec2 wayBefore{0};
    int side = -1;
};

struct Figures {
    std::uintptr_t id = 0;
    std::vector<PixelRect> areas;
    const Object* own = nullptr;
};

struct State {
    std::vector<Owner> owners;
    std::unordered_map<std::uintptr_t, Group> groups;
    std::int64_t prunedAt = -1;
    std::vector<Figures> figures;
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
// A label kept whole stands this share of the screen in from its edges.
constexpr float kRoomEdgeShare = 0.02f;

float Area(const PixelRect& rect) {
    const Vec2 size = glm::max(rect.max - rect.min, Vec2(0));
    return size.x * size.y;
}

} // namespace

void LabelKeepOut::Set(std::uintptr_t owner, std::vector<PixelRect> areas, KeepOutStay stay, bool inWorldCanvas) {
    auto& owners = S().owners;
    const auto found =
        std::find_if(owners.begin(), owners.end(), [owner](const Owner& entry) { return entry.id == owner; });
    if (found != owners.end()) {
        found->areas = std::move(areas);
        found->stay = stay;
        found->inWorldCanvas = inWorldCanvas;
    } else {
        owners.push_back({owner, std::move(areas), stay, inWorldCanvas});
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
    const float cut = (1 - Area(inside) / whole) * kGoneAt / kGoneOffScreenAt;
    float under = 0;
    for (const Owner& owner : S().owners) {
        if (overWorldCanvases && owner.inWorldCanvas) continue;
        for (const PixelRect& area : owner.areas) {
            const PixelRect overlap{glm::max(label.min, area.min), glm::min(label.max, area.max)};
            under = std::max(under, Area(overlap) / whole);
        }
    }
    // A label a little under a window and a little off the edge beside it shows only the sliver between them.
    return std::clamp(1 - kFadeSpeed * (cut + under), 0.0f, 1.0f);
}

namespace {

// The areas of the owners that stand as `only` does.
std::vector<PixelRect> Gather(KeepOutStay only) {
    std::vector<PixelRect> all;
    for (const Owner& owner : S().owners)
        if (owner.stay == only) all.insert(all.end(), owner.areas.begin(), owner.areas.end());
    return all;
}

} // namespace

std::vector<PixelRect> LabelKeepOut::Areas(std::uintptr_t except) {
    std::vector<PixelRect> all;
    for (const Owner& owner : S().owners)
        if (owner.stay != KeepOutStay::Marker && (except == 0 || owner.id != except))
            all.insert(all.end(), owner.areas.begin(), owner.areas.end());
    return all;
}

namespace {

// The group as it stands on `frame`: what it held on an earlier frame moves back, or is forgotten when older.
Group& GroupAt(std::uintptr_t key, std::int64_t frame) {
    Group& group = S().groups[key];
    if (group.frame != frame) {
        const bool last = group.frame == frame - 1;
        group.before = last ? group.now : 1;
        group.now = 1;
        group.wayBefore = last ? group.way : Vec2(0);
        group.way = Vec2(0);
        group.box.reset();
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

void LabelKeepOut::SetFigures(std::uintptr_t owner, std::vector<PixelRect> figures, const Object* own) {
    auto& all = S().figures;
    const auto found =
        std::find_if(all.begin(), all.end(), [owner](const Figures& entry) { return entry.id == owner; });
    if (found != all.end())
        *found = {owner, std::move(figures), own};
    else
        all.push_back({owner, std::move(figures), own});
}

void LabelKeepOut::ClearFigures(std::uintptr_t owner) {
    std::erase_if(S().figures, [owner](const Figures& entry) { return entry.id == owner; });
}

namespace {

std::uintptr_t Key(const Object* object) { return reinterpret_cast<std::uintptr_t>(object); }

// A label's piece stands in the groups of its object and of its parent.
std::array<const Object*, 2> Keys(const Object& piece) { return {&piece, piece.Parent()}; }

PixelRect Joined(const PixelRect& a, const PixelRect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// A figure's own labels (the hero's health, his pickups) go with him.
bool OnFigure(const Object& object) {
    for (const Figures& figures : S().figures)
        if (figures.own)
            for (const Object* at = &object; at; at = at->Parent())
                if (at == figures.own) return true;
    return false;
}

// Pixels a label keeps from a figure it moves off.
constexpr float kFigureGap = 6;
// A label keeps to the side it took while that way is no more than this many times the shortest.
constexpr float kKeepSideWithin = 1.5f;

} // namespace

std::vector<PixelRect> LabelKeepOut::FigureAreas() {
    std::vector<PixelRect> all;
    for (const Figures& figures : S().figures) all.insert(all.end(), figures.areas.begin(), figures.areas.end());
    return all;
}

namespace {

// Whether any label has anything to move off: a figure, or a line being said.
bool NothingToClear() {
    if (!S().figures.empty()) return false;
    return std::none_of(S().owners.begin(), S().owners.end(),
                        [](const Owner& owner) { return owner.stay == KeepOutStay::Spoken && !owner.areas.empty(); });
}

} // namespace

void LabelKeepOut::Report(const Object& piece, const PixelRect& box) {
    if (NothingToClear()) return;
    const std::int64_t frame = Time::FrameCount();
    Prune(frame);
    for (const Object* key : Keys(piece)) {
        if (!key) continue;
        Group& group = GroupAt(Key(key), frame);
        group.box = group.box ? Joined(*group.box, box) : box;
    }
}

Vec2 LabelKeepOut::MakeWay(const Object& text, const PixelRect& box, bool clearOfLines) {
    if (NothingToClear()) return Vec2(0);
    std::vector<PixelRect> clearOf;
    if (!OnFigure(text)) clearOf = LabelKeepOut::FigureAreas();
    if (clearOfLines) {
        const std::vector<PixelRect> lines = Gather(KeepOutStay::Spoken);
        clearOf.insert(clearOf.end(), lines.begin(), lines.end());
    }
    if (clearOf.empty()) return Vec2(0);
    const std::int64_t frame = Time::FrameCount();
    Prune(frame);
    PixelRect whole = box;
    Group* sides = nullptr;
    for (const Object* key : Keys(text)) {
        if (!key) continue;
        Group& group = GroupAt(Key(key), frame);
        if (group.box) whole = Joined(whole, *group.box);
        sides = &group;
    }
    int side = sides ? sides->side : -1;
    const Vec2 way = WayClear(whole, clearOf, side);
    for (const Object* key : Keys(text)) {
        if (!key) continue;
        Group& group = GroupAt(Key(key), frame);
        group.way = way;
        group.side = side;
    }
    return way;
}

Vec2 LabelKeepOut::WayMade(const Object& piece) {
    if (NothingToClear()) return Vec2(0);
    const std::int64_t frame = Time::FrameCount();
    for (const Object* key : Keys(piece)) {
        if (!key) continue;
        const Group& group = GroupAt(Key(key), frame);
        if (group.way != Vec2(0)) return group.way;
        if (group.wayBefore != Vec2(0)) return group.wayBefore;
    }
    return Vec2(0);
}

Vec2 LabelKeepOut::WayClear(const PixelRect& label, const std::vector<PixelRect>& figures, int& side) {
    Vec2 way(0);
    for (const PixelRect& figure : figures) {
        const PixelRect at{label.min + way, label.max + way};
        if (!(at.min.x < figure.max.x && figure.min.x < at.max.x && at.min.y < figure.max.y && figure.min.y < at.max.y))
            continue;
        const Vec2 moves[4] = {{0, figure.max.y - at.min.y + kFigureGap},
                               {0, figure.min.y - at.max.y - kFigureGap},
                               {figure.min.x - at.max.x - kFigureGap, 0},
                               {figure.max.x - at.min.x + kFigureGap, 0}};
        int best = 0;
        for (int i = 1; i < 4; ++i)
            if (glm::length(moves[i]) < glm::length(moves[best])) best = i;
        if (side < 0 || side > 3 || glm::length(moves[side]) > kKeepSideWithin * glm::length(moves[best])) side = best;
        way += moves[side];
    }
    return way;
}

std::vector<PixelRect> LabelKeepOut::LastingAreas() { return Gather(KeepOutStay::Lasting); }

std::vector<PixelRect> LabelKeepOut::SpokenAreas() { return Gather(KeepOutStay::Spoken); }

PixelRect LabelKeepOut::RoomBetweenColumns(const PixelRect& kept, const std::vector<PixelRect>& panels,
                                           float viewWidth) {
    PixelRect room = kept;
    for (const PixelRect& panel : panels) {
        if (panel.max.y <= kept.min.y || panel.min.y >= kept.max.y) continue;
        if (panel.max.x <= viewWidth / 3) room.min.x = std::max(room.min.x, panel.max.x);
        if (panel.min.x >= viewWidth * 2 / 3) room.max.x = std::min(room.max.x, panel.min.x);
    }
    return room;
}

Vec2 LabelKeepOut::SlideClear(const PixelRect& box, const PixelRect& kept, const std::vector<PixelRect>& panels) {
    const Vec2 extent = box.max - box.min;
    // Into the kept part of the view first; where the box is taller than it, its foot stays in.
    auto into = [](float from, float length, float min, float max, bool footFirst) {
        if (length > max - min) return footFirst ? min - from : (min + max - length) * 0.5f - from;
        return std::clamp(from, min, max - length) - from;
    };
    Vec2 shift{into(box.min.x, extent.x, kept.min.x, kept.max.x, false),
               into(box.min.y, extent.y, kept.min.y, kept.max.y, true)};
    auto fits = [&](Vec2 at) {
        return at.x >= kept.min.x - 0.5f && at.x + extent.x <= kept.max.x + 0.5f && at.y >= kept.min.y - 0.5f &&
               at.y + extent.y <= kept.max.y + 0.5f;
    };
    // Then out from under each panel it still covers, by the shortest way that keeps it in the kept part; a
    // panel it cannot get clear of stays over it.
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (const PixelRect& panel : panels) {
            const Vec2 at = box.min + shift;
            if (at.x >= panel.max.x || at.x + extent.x <= panel.min.x || at.y >= panel.max.y ||
                at.y + extent.y <= panel.min.y)
                continue;
            const Vec2 ways[] = {{panel.min.x - (at.x + extent.x), 0},
                                 {panel.max.x - at.x, 0},
                                 {0, panel.min.y - (at.y + extent.y)},
                                 {0, panel.max.y - at.y}};
            const Vec2* best = nullptr;
            for (const Vec2& way : ways)
                if (fits(at + way) && (!best || glm::length(way) < glm::length(*best))) best = &way;
            if (!best) continue;
            shift += *best;
            moved = true;
        }
        if (!moved) break;
    }
    return shift;
}

Vec2 LabelKeepOut::IntoRoom(const PixelRect& label, bool evenOffScreen) {
    const Vec2 screen(Draw2D::ScreenSize());
    const Vec2 middle = (label.min + label.max) * 0.5f;
    if (screen.x <= 0 || screen.y <= 0) return Vec2(0);
    const bool onScreen = middle.x >= 0 && middle.y >= 0 && middle.x <= screen.x && middle.y <= screen.y;
    if (!onScreen && !evenOffScreen) return Vec2(0);
    const std::vector<PixelRect> panels = LastingAreas();
    const Vec2 edge = screen * kRoomEdgeShare;
    // The columns beside it at its own height: a button high in a corner leaves the room below it wide.
    const PixelRect across =
        RoomBetweenColumns({{edge.x, label.min.y}, {screen.x - edge.x, label.max.y}}, panels, screen.x);
    const PixelRect room{{across.min.x, edge.y}, {across.max.x, screen.y - edge.y}};
    // Off the figures too, so that coming in it does not land on the hero's hat.
    std::vector<PixelRect> clearOf = panels;
    const std::vector<PixelRect> figures = FigureAreas();
    clearOf.insert(clearOf.end(), figures.begin(), figures.end());
    return SlideClear(label, room, clearOf);
}

} // namespace engine
