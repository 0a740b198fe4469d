// The HUD's saddle: gets the hero on the chosen mount and off again; hidden until a mount is owned.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Tween;
} // namespace engine

namespace game {

/// Refreshes on every mount, dismount and choice. A level about to load puts the hero on foot.
class PlayerMountButton final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMountButton>& type);

    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.25f;
    /// The chosen mount's icon is its kind's name with this after it, "Wolf_small".
    static constexpr const char* kIconSuffix = "_small";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> mountImage;
    engine::Ref<engine::Image> mountBackImage;
    std::string activeButtonSprite;
    std::string nonActiveButtonSprite;

    void Click();
    bool IsShowNow() const { return isShowNow; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();
    void Show();
    void Hide();
    void OnLevelLoad(int level);
    /// The mount stays behind: the hero gets down as a journey to another world begins.
    void OnTravelStart();

    bool isShowNow = true;
};

} // namespace game
