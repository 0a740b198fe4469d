// Reveals a window's items one after another, each popping in a tenth of a second after the last.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// One revealed item; its events tell the item's own content when it has appeared or gone.
class ShowOneByOneItem final : public engine::Component {
public:
    static void Describe(engine::Type<ShowOneByOneItem>& type);

    void Show() { OnShow.Raise(); }
    void Hide() { OnHide.Raise(); }

    engine::SceneEvent<> OnShow;
    engine::SceneEvent<> OnHide;
};

/// Tweens run on real time, so a window opened over a paused game still reveals its items.
class ShowOneByOneAnim final : public engine::Component {
public:
    static void Describe(engine::Type<ShowOneByOneAnim>& type);

    /// Every item shrunk to nothing, its pops dropped.
    void Reset();
    /// Item i starts growing `delay` × (i + 1) seconds from now and raises its show event once settled.
    void Show();
    /// Every item shrinks away at once.
    void Hide();

    std::vector<engine::Ref<ShowOneByOneItem>> containers;
    /// Seconds between two items.
    float delay = 0.1f;

protected:
    void WhenStarted() override { Reset(); }
};

} // namespace game
