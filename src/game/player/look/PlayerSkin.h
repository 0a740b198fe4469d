// The hero's skin: which of his looks he wears. The owned skins and the one worn are saved under "PlayerSkin".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

ENGINE_ENUM(PlayerSkinType, int, Default = 0, RedSkin = 1, DarkOrc = 2, ArenaSkin = 3);

/// Saved under "PlayerSkin". A new record wears Default and owns only it.
struct PlayerSkinSave {
    static constexpr std::string_view SaveKey = "PlayerSkin";
    PlayerSkinType CurrentSkinType = PlayerSkinType::Default;
    std::vector<PlayerSkinType> AvailableSkins{PlayerSkinType::Default};

    static void Describe(engine::Type<PlayerSkinSave>& type);
};

/// One look of the hero: the model his body renderer draws while it is worn. Every look shares the body's joints,
/// so his animations and what he holds carry over.
class PlayerSkinItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSkinItem>& type);

    PlayerSkinType playerSkinType = PlayerSkinType::Default;
    /// The hero's body renderer.
    engine::Ref<engine::MeshRenderer> container;
    /// A model with the body's joints: Body, Head and Staff.
    std::string model;
    /// The renderers of the bare head and of the head under a helmet; either may be empty.
    engine::Ref<engine::MeshRenderer> head;
    engine::Ref<engine::MeshRenderer> helmetHead;

    PlayerSkinType GetPlayerSkinType() const { return playerSkinType; }
    engine::MeshRenderer* GetHead() const { return head.Get(); }
    engine::MeshRenderer* GetHelmetHead() const { return helmetHead.Get(); }

    bool IsActiveNow() const { return isActiveNow; }
    void SetOn();
    void SetOff() { isActiveNow = false; }

private:
    void WhenCreated() override;

    bool isActiveNow = false;
};

/// On the hero. The record is a static service's: a skin chosen while no hero exists waits for the next one.
class PlayerSkin final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSkin>& type);

    /// The developer's key that swaps between the default and the arena look.
    static constexpr std::string_view kToggleKey = "N";

    /// After the new look is drawn; not for a skin that is not owned.
    static inline engine::Event<PlayerSkinType> OnChangePlayerSkin;
    /// Once per skin: unlocking an owned skin raises nothing.
    static inline engine::Event<PlayerSkinType> OnPlayerSkinUnlock;

    /// Loads the record; runs on first use of any of the statics below.
    static void Initialization();
    /// Nothing for a skin not owned; without a hero only the record changes.
    static void ChangePlayerSkin(PlayerSkinType skin);
    /// Nothing for an owned skin. The record is written at the next save.
    static void UnlockPlayerSkin(PlayerSkinType skin);
    static PlayerSkinType GetSaveCurrentSkin();
    static bool IsAvailablePlayerSkin(PlayerSkinType skin);
    static const std::vector<PlayerSkinType>& GetAvailablePlayerSkins();
    /// The hero's, or null.
    static PlayerSkin* Instance();
    /// Drops the loaded record, for tests.
    static void ResetForTests();

    PlayerSkinItem* GetPlayerSkin(PlayerSkinType skin) const;
    /// The look drawn now; null before the hero's start only if he has no default look.
    PlayerSkinItem* GetCurrentPlayerSkin() const;
    /// Nothing for a skin not owned, or one the hero has no look for.
    void ChangeCurrPlayerSkin(PlayerSkinType skin);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    std::vector<engine::Ref<PlayerSkinItem>> playerSkinItems;
};

} // namespace game
