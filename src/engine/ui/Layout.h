// Layout groups place their active children in a row, a column or a grid; FitToContent sizes an element to them.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;
class RectTransform;

ENGINE_ENUM(UiAlignment, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
            MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8);

/// Where a box of `size` sits inside `space` (both from a top-left corner, y growing down) for an alignment.
Vec2 AlignedOffset(UiAlignment alignment, Vec2 space, Vec2 size);

/// How many times the layout pass has moved or resized an element in this run. A pass that moves nothing would
/// move nothing if run again, so the pass stops there.
std::uint64_t LayoutMoves();
/// Sets a rectangle's anchors, offset and size, counting a move when any of them changes.
void PlaceRect(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

/// Inactive children, and children with their own IgnoreLayout, take no place and keep their own rectangles.
class LayoutGroup : public Component {
public:
    ENGINE_QUICK_SLOT(LayoutGroup, Component)
    static void Describe(Type<LayoutGroup>& type);

    /// Canvas units kept free inside the edges.
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    /// Canvas units between neighbours (x and y for grids; the first for rows and columns).
    Vec2 spacing{0};
    UiAlignment childAlignment = UiAlignment::UpperLeft;
    /// Stretch the children across the free width or height (rows and columns only).
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    /// The size the children need, padding included, in canvas units.
    virtual Vec2 PreferredSize() const = 0;
    /// Places the children; the layout pass calls it once this element has its size.
    virtual void Arrange() = 0;

protected:
    /// The children that take part, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// Puts a child's top-left corner at `corner` (from this element's top-left, y down) with `size`.
    void Place(RectTransform& child, Vec2 corner, Vec2 size) const;
    Vec2 FreeSpace() const;
};

/// A row, left to right.
class HorizontalLayout final : public LayoutGroup {
public:
    static void Describe(Type<HorizontalLayout>& type);
    Vec2 PreferredSize() const override;
    void Arrange() override;
};

/// A column, top to bottom.
class VerticalLayout final : public LayoutGroup {
public:
    static void Describe(Type<VerticalLayout>& type);
    Vec2 PreferredSize() const override;
    void Arrange() override;
};

/// Cells of one size, left to right and then down; `columns` 0 fits as many as the width allows.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);
    /// Canvas units; every child gets exactly this size.
    Vec2 cellSize{100, 100};
    /// 0 fits as many columns as the width allows, never fewer than one.
    int columns = 0;
    Vec2 PreferredSize() const override;
    void Arrange() override;

private:
    int ColumnCount(std::size_t children) const;
};

/// Keeps a child out of its parent's layout group.
class IgnoreLayout final : public Component {
public:
    ENGINE_QUICK_SLOT(IgnoreLayout, Component)
    static void Describe(Type<IgnoreLayout>& type);
};

/// Sizes this element to its layout group's needs, or to its text, on the axes asked for; an element with
/// neither fits the union of its active children.
class FitToContent final : public Component {
public:
    ENGINE_QUICK_SLOT(FitToContent, Component)
    static void Describe(Type<FitToContent>& type);
    /// The axes it sizes; the other keeps the size the element was given.
    bool horizontal = false;
    bool vertical = true;
    /// Applies the fit now; the layout pass calls it, deepest elements first.
    void Fit();
};

} // namespace engine
