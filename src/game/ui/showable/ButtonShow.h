// A button that pops in and out of view, and can be blocked with another picture.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Pops on real time, so it still answers while the game is paused. Hidden, its object is switched off once the
/// pop-out ends.
class ButtonShow final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonShow>& type);

    static constexpr float kOvershoot = 1.2f;
    static constexpr float kPopInSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kPopOutSeconds = 0.2f;

    /// Run at the top of the pop-in, and when the pop-out ends.
    engine::Callback<> onShowEnd;
    engine::Callback<> onHideEnd;

    void Show();
    void Hide();
    /// Not tappable, with `sprite` in place of its own picture.
    void Block(const std::string& sprite);
    void UnBlock();
    bool IsShowNow() const { return isShowNow; }
    engine::Button* GetButton();

protected:
    void WhenEnabled() override;

private:
    void Settle();
    void Vanish();

    // Counted as hidden until the first Show, so a button authored in place pops in the first time too.
    bool isShowNow = false;
    engine::Ref<engine::Button> button;
    engine::AssetName<"sprite"> currentSprite;
    bool spriteTaken = false;
};

} // namespace game
