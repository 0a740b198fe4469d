// Marks an object's solid geometry for the navigation mesh: ground to walk on, walls to walk round.
#pragma once

#include <vector>

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace engine {

/// Boxes in the object's own space, baked into the world's mesh while the object stands still. A `moving`
/// surface also keeps a mesh of its own, in its own space, which carries walkers while the object moves.
class NavSurface final : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    /// The boxes, metres in the object's space; with none given, the one slab of `size` around `center`.
    std::vector<NavBox> Boxes() const;
    /// Replaces every box with one slab.
    void SetSlab(Vec3 center, Vec3 size);
    void SetBoxes(std::vector<NavBox> boxes);
    bool IsMoving() const { return moving; }
    void SetMoving(bool value);
    /// False for walls and roofs: they block but nothing stands on them.
    bool IsWalkable() const { return walkable; }
    void SetWalkable(bool value);
    /// 0 to 15; the area masks of queries and agents choose among them.
    int Area() const { return area; }
    void SetArea(int value);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Changed();

    Vec3 center{0, -0.1f, 0};
    Vec3 size{10, 0.2f, 10};
    std::vector<NavBox> boxes;
    bool moving = false;
    bool walkable = true;
    int area = 0;
};

} // namespace engine
