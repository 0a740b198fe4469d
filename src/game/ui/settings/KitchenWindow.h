// The dining car's kitchen: pots and jars to tap, for the fun of it.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Object;
} // namespace engine

namespace game {

/// Opened by type; the background closes it.
class KitchenWindow final : public WindowBase {
public:
    static void Describe(engine::Type<KitchenWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }

protected:
    void WhenDestroyed() override;

private:
    void OnBackTap();

    engine::Ref<engine::Button> backTapCloseButton;
};

/// A tapped item gives a little squash, and what stands on it jumps.
class KitchenItem final : public engine::Component {
public:
    static void Describe(engine::Type<KitchenItem>& type);

    static constexpr float kSquash = -0.03f;
    static constexpr float kSquashSeconds = 0.25f;
    static constexpr float kBounce = 0.35f;
    static constexpr float kBounceSeconds = 0.5f;

    void ClickAnimation();

    /// Its own object's button when not set.
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Object>> objects;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

} // namespace game
