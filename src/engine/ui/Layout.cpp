/*
 * Places the children of rows, columns and grids, and resizes elements to fit their content. An
 * Arrange gathers the children that take part, finds where the whole block starts inside the
 * padded space, then steps through it. Place turns each corner into anchors and a pivot offset,
 * which PlaceRect stores. PreferredSize works the other way, from the children to the size their
 * parent needs, and Fit reads it. PlaceRect and Fit raise one shared counter only on a real
 * change, so comparing LayoutMoves before and after a pass shows whether the layout has settled.
 */
#include "engine/ui/Layout.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER(HorizontalLayout);
ENGINE_REGISTER(VerticalLayout);
ENGINE_REGISTER(GridLayout);
ENGINE_REGISTER(IgnoreLayout);
ENGINE_REGISTER(FitToContent);

// The enum runs in rows of three, so the remainder picks the column and the quotient the row, each
// step worth half the leftover space. MiddleRight is 5, giving shares (1, 0.5): a 50 by 20 box in
// 200 by 100 lands at (150, 40). A box larger than the space gets a negative offset, so a centred
// one spills over both sides equally.
Vec2 AlignedOffset(UiAlignment alignment, Vec2 space, Vec2 size) {
    const int index = static_cast<int>(alignment);
    const Vec2 share{0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
    return (space - size) * share;
}

namespace {

std::uint64_t layoutMoves = 0;

} // namespace

std::uint64_t LayoutMoves() { return layoutMoves; }

void PlaceRect(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    // Exact comparison is enough: unchanged inputs produce the same floats again, and the counter
    // must then stay still or the layout would never count as settled.
    if (rect.anchorMin == anchorMin && rect.anchorMax == anchorMax && rect.anchoredPosition == anchoredPosition &&
        rect.sizeDelta == sizeDelta)
        return;
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = sizeDelta;
    ++layoutMoves;
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("paddingLeft", &LayoutGroup::paddingLeft);
    type.Field("paddingRight", &LayoutGroup::paddingRight);
    type.Field("paddingTop", &LayoutGroup::paddingTop);
    type.Field("paddingBottom", &LayoutGroup::paddingBottom);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("childAlignment", &LayoutGroup::childAlignment);
    type.Field("controlChildWidth", &LayoutGroup::controlChildWidth);
    type.Field("controlChildHeight", &LayoutGroup::controlChildHeight);
}

// Children without a RectTransform are skipped too, so an index into the result need not match the
// sibling index.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying() || child->Get<IgnoreLayout>()) continue;
        if (auto* rect = child->Get<RectTransform>()) out.push_back(rect);
    }
    return out;
}

Vec2 LayoutGroup::FreeSpace() const {
    const auto* own = Get<RectTransform>();
    const Vec2 size = own ? own->Size() : Vec2(0);
    // Padding wider than the element leaves zero, not a negative size that would reach the
    // children.
    return glm::max(Vec2(0), size - Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom));
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
    // Corners are measured with y down, anchored positions with y up, hence the minus sign.
    const Vec2 topLeft{paddingLeft + corner.x, -(paddingTop + corner.y)};
    // Both anchors sit on the parent's top-left corner, so sizeDelta is the child's plain size and
    // the position is that of its pivot. A 40 by 20 child with a centred pivot and its corner at
    // (15, -25) is stored at (35, -35).
    PlaceRect(child, Vec2(0, 1), Vec2(0, 1), topLeft + Vec2(size.x * child.pivot.x, -size.y * (1.0f - child.pivot.y)),
              size);
}

namespace {

/// Sizes of a row's (or, swapped, a column's) children along and across it.
std::vector<Vec2> LineSizes(const std::vector<RectTransform*>& children, Vec2 free, float spacing, bool controlAlong,
                            bool controlAcross, bool vertical) {
    // With no children n is 0, but the loop that divides by it then does not run.
    const auto n = static_cast<float>(children.size());
    const float along = vertical ? free.y : free.x;
    const float across = vertical ? free.x : free.y;
    std::vector<Vec2> sizes;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        // From here x means along the line and y across it, for rows and columns alike; the push
        // below swaps them back.
        if (vertical) size = {size.y, size.x};
        // Gaps come off first, then the rest is split evenly: 320 free, three children and spacing
        // 10 give (320 - 20) / 3 = 100 each. Gaps wider than the free space give 0.
        if (controlAlong) size.x = std::max(0.0f, (along - spacing * (n - 1)) / n);
        if (controlAcross) size.y = across;
        sizes.push_back(vertical ? Vec2(size.y, size.x) : size);
    }
    return sizes;
}

// Adds sizes along the line and takes the largest across it. It reads the children's current
// sizes, so they must be fitted before their parent is measured.
Vec2 LinePreferred(const std::vector<RectTransform*>& children, float spacing, bool vertical) {
    Vec2 total{0};
    for (RectTransform* child : children) {
        const Vec2 size = child->Size();
        if (vertical) {
            total.y += size.y;
            total.x = std::max(total.x, size.x);
        } else {
            total.x += size.x;
            total.y = std::max(total.y, size.y);
        }
    }
    // The empty check matters because size() - 1 is unsigned and would wrap to a huge gap.
    if (!children.empty()) (vertical ? total.y : total.x) += spacing * static_cast<float>(children.size() - 1);
    return total;
}

} // namespace

void HorizontalLayout::Describe(Type<HorizontalLayout>& type) { type.Base<LayoutGroup>(); }

Vec2 HorizontalLayout::PreferredSize() const {
    return LinePreferred(LaidOutChildren(), spacing.x, false) +
           Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
}

void HorizontalLayout::Arrange() {
    const auto children = LaidOutChildren();
    const Vec2 free = FreeSpace();
    const auto sizes = LineSizes(children, free, spacing.x, controlChildWidth, controlChildHeight, false);
    float total = 0;
    for (Vec2 size : sizes) total += size.x;
    // Raising the count to at least 1 keeps the unsigned subtraction from wrapping when there are
    // no children.
    total += spacing.x * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float x = AlignedOffset(childAlignment, free, Vec2(total, 0)).x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The line is aligned as one block along its length, but each child is aligned across it
        // by its own height.
        const float y = AlignedOffset(childAlignment, free, sizes[i]).y;
        Place(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing.x;
    }
}

void VerticalLayout::Describe(Type<VerticalLayout>& type) { type.Base<LayoutGroup>(); }

Vec2 VerticalLayout::PreferredSize() const {
    return LinePreferred(LaidOutChildren(), spacing.x, true) +
           Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
}

void VerticalLayout::Arrange() {
    const auto children = LaidOutChildren();
    const Vec2 free = FreeSpace();
    // The control flags trade places compared with a row, because height is the direction along a
    // column.
    const auto sizes = LineSizes(children, free, spacing.x, controlChildHeight, controlChildWidth, true);
    float total = 0;
    for (Vec2 size : sizes) total += size.y;
    total += spacing.x * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float y = AlignedOffset(childAlignment, free, Vec2(0, total)).y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = AlignedOffset(childAlignment, free, sizes[i]).x;
        Place(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing.x;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount(std::size_t children) const {
    if (columns > 0) return columns;
    // One extra spacing is added because n cells have only n - 1 gaps. With 320 free, cells of 100
    // and spacing 10, 330 / 110 gives 3 columns, where 320 / 110 would give 2.
    const float fits = (FreeSpace().x + spacing.x) / std::max(1.0f, cellSize.x + spacing.x);
    // Capping at the child count keeps empty columns out; the floor of 1 protects the divisions by
    // the column count.
    return std::max(1, std::min(FloorToInt(fits), static_cast<int>(std::max<std::size_t>(children, 1))));
}

Vec2 GridLayout::PreferredSize() const {
    const std::size_t n = LaidOutChildren().size();
    const int cols = ColumnCount(n);
    // A fixed column count may exceed the number of children, and only the columns in use count
    // towards the width.
    const int used = std::min(cols, static_cast<int>(n));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows, and no children need 0.
    const int rows = (static_cast<int>(n) + cols - 1) / cols;
    const Vec2 block{used * cellSize.x + std::max(0, used - 1) * spacing.x,
                     rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    return block + Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
}

void GridLayout::Arrange() {
    const auto children = LaidOutChildren();
    const int cols = ColumnCount(children.size());
    const Vec2 block = PreferredSize() - Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
    // The whole block is aligned once, so a partly filled last row starts at the block's left
    // edge.
    const Vec2 start = AlignedOffset(childAlignment, FreeSpace(), block);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % cols);
        const auto row = static_cast<float>(static_cast<int>(i) / cols);
        Place(*children[i], start + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)), cellSize);
    }
}

void IgnoreLayout::Describe(Type<IgnoreLayout>&) {}

void FitToContent::Describe(Type<FitToContent>& type) {
    type.Field("horizontal", &FitToContent::horizontal);
    type.Field("vertical", &FitToContent::vertical);
}

void FitToContent::Fit() {
    auto* rect = Get<RectTransform>();
    if (!rect) return;
    const Vec2 size = rect->Size();
    Vec2 wanted = size;
    if (const auto* layout = Get<LayoutGroup>()) {
        wanted = layout->PreferredSize();
    } else if (const auto* text = Get<Text>()) {
        // The current width is passed only when it is to be kept; otherwise the width is itself
        // being sought.
        wanted = text->PreferredSize(horizontal ? 0.0f : size.x);
    } else {
        const UiPlacement own = rect->Place();
        // Starts inside out so that the first child replaces both corners. If no child counts, it
        // stays inside out and the element keeps its size.
        UiRect bounds{Vec2(1e30f), Vec2(-1e30f)};
        for (Object* child : GetObject().Children())
            if (auto* childRect = child->Get<RectTransform>(); childRect && child->ActiveSelf()) {
                const UiRect r = childRect->PlaceIn(own).CanvasRect();
                bounds.min = glm::min(bounds.min, r.min);
                bounds.max = glm::max(bounds.max, r.max);
            }
        // The bounds are in canvas space, so this element's scale is divided out: 300 across at
        // scale 2 is a size of 150. The absolute value handles mirrored elements and the floor
        // avoids dividing by zero.
        if (bounds.max.x >= bounds.min.x) wanted = bounds.Size() / glm::max(glm::abs(own.scale), Vec2(1e-6f));
    }
    const Vec2 before = rect->sizeDelta;
    rect->SetSize({horizontal ? wanted.x : size.x, vertical ? wanted.y : size.y});
    if (rect->sizeDelta != before) ++layoutMoves;
}

} // namespace engine
