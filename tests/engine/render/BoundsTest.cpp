/*
 * Tests segments against a box that runs from -1 to 1 on each axis, and against a box to which
 * nothing was added. Touching a face or an edge counts as meeting.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace {

using engine::Vec3;

// Two opposite corners are enough, since the box grows to span the points added to it.
engine::Bounds Box(Vec3 min, Vec3 max) {
    engine::Bounds box;
    box.Add(min);
    box.Add(max);
    return box;
}

TEST(BoundsTest, MeetsSegmentOnlyWhereTheSegmentReachesTheBox) {
    const engine::Bounds box = Box({-1, -1, -1}, {1, 1, 1});
    struct Case {
        const char* name;
        Vec3 from, to;
        bool meets;
    } cases[] = {
        {"through the middle", {-3, 0, 0}, {3, 0, 0}, true},
        {"the other way", {3, 0.5f, 0.5f}, {-3, 0.5f, 0.5f}, true},
        {"on a diagonal", {-3, -3, -3}, {3, 3, 3}, true},
        {"wholly inside", {-0.5f, 0, 0}, {0.5f, 0, 0}, true},
        {"ending inside", {-3, 0, 0}, {0, 0, 0}, true},
        {"ending on a face", {-3, 0, 0}, {-1, 0, 0}, true},
        {"stopping short", {-3, 0, 0}, {-1.1f, 0, 0}, false},
        {"starting past it", {1.1f, 0, 0}, {3, 0, 0}, false},
        {"parallel to an axis, beside it", {-3, 1.5f, 0}, {3, 1.5f, 0}, false},
        {"a point inside", {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}, true},
        {"a point outside", {0, 2, 0}, {0, 2, 0}, false},
        // Within each axis's slab at some share of its length, but never within all three at once.
        {"past a corner", {-3, 0, 0}, {0, 3, 0}, false},
        {"grazing an edge", {-2, 0, 0}, {0, 2, 0}, true},
    };
    // In "past a corner" x is inside the box from 2/3 of the way on and y only up to 1/3, so they
    // never agree. In "grazing an edge" both hold at exactly one half, the point (-1, 1, 0).
    for (const Case& c : cases) EXPECT_EQ(box.MeetsSegment(c.from, c.to), c.meets) << c.name;
}

TEST(BoundsTest, AnEmptyBoxMeetsNothing) {
    EXPECT_FALSE(engine::Bounds{}.MeetsSegment({-1e6f, 0, 0}, {1e6f, 0, 0}));
    // A box that began as a single point at the origin would be met here.
    EXPECT_FALSE(engine::Bounds{}.MeetsSegment({0, 0, 0}, {0, 0, 0}));
}

} // namespace
