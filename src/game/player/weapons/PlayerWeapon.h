// The hand tools: the one that fits what the hero strikes grows into his hand, the last one shrinks away.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/player/look/PlayerSkin.h"
#include "game/player/look/PlayerUpgradeContainer.h"

namespace game {

/// On the hero's model, where its clips' events call it: "TakeWeapon" with the tag of what the clip strikes,
/// "HideWeapon", "ShowTrail" and "HideTrail". Its mount points are those below the current look's body, found
/// again at every change of look.
class PlayerWeapon final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerWeapon>& type);

    /// Seconds a tool takes to grow into the hand, to wait before it is put away, and to shrink away.
    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideDelay = 0.3f;
    static constexpr float kHideTime = 0.3f;
    /// Seconds the shield takes to leave one place for the other.
    static constexpr float kShieldSwapTime = 0.15f;
    /// The scale of the shield resting on the back.
    static constexpr float kBackShieldScale = 0.5f;
    /// A tool shrunk this far still counts as in the hand, so that hiding it again is not skipped.
    static constexpr float kTakenScale = 0.4f;

    /// When another tool is taken, with its kind; not for a tool of no kind.
    static inline engine::Event<PlayerUpgradeType> OnChangeWeapon;

    /// Any tag but wood and ore takes the sword. Taking the tool already wholly in the hand leaves it there.
    void TakeWeapon(const std::string& tag);
    /// Nothing when no tool is taken; a tool still growing is put away once it has grown.
    void HideWeapon();
    void ShowTrail();
    void HideTrail();
    void OnChangePlayerSkin(PlayerSkinType skin);

    bool IsTakeWeapon() const;
    bool IsTakeShield() const;
    PlayerUpgradeContainer* CurrentWeapon() const { return currentWeapon.Get(); }
    /// Null when the current look has no such mount point.
    PlayerUpgradeContainer* Container(UpgradeContainerType type) const;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void FindContainers();
    void Show();
    void Hide(PlayerUpgradeContainer& mount);
    void HideGrown();
    void ShieldToHand();
    void ShieldToBack();
    void SetTrail(bool on);

    engine::OrderedMap<UpgradeContainerType, engine::Ref<PlayerUpgradeContainer>> weaponContainers;
    engine::OrderedMap<std::string, engine::Ref<PlayerUpgradeContainer>> tagToWeapon;
    engine::Ref<engine::Object> shieldHand;
    engine::Ref<engine::Object> back;
    engine::Ref<PlayerUpgradeContainer> currentWeapon;
    engine::Ref<PlayerUpgradeContainer> prevWeapon;
    engine::Ref<engine::tween::Tween> showTween;
    /// The tool whose growth a hide waits for.
    engine::Ref<PlayerUpgradeContainer> hideWhenGrown;
};

} // namespace game
