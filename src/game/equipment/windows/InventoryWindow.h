// The hero's bag: what he wears, what that adds up to, and every owned item and resource by tab.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class BagItemPanel;
class PersonageItemPanel;
class PlayGlowItemComponent;

/// Built once, then opened and closed any number of times; while open it follows what is worn and every level
/// change. The chosen tab survives closing.
class InventoryWindow final : public WindowBase {
public:
    static void Describe(engine::Type<InventoryWindow>& type);

    static constexpr float kSoundVolume = 0.7f;
    static constexpr const char* kTitleKey = "421c4e10-f172-40e5-a4ec-8d10c00e883f";

    void Initialization(WindowType type) override;
    void InitializationLocales() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateInventory();

    engine::Ref<BagItemPanel> bagItemPanel;
    engine::Ref<PersonageItemPanel> personageItemPanel;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Text> titleText;

private:
    void OnBackTap();
    void WhenDestroyed() override;
};

/// On the HUD's bag button: a mark while items have come that the bag has not shown yet, and a glow while the
/// start class has an upgrade the player can afford.
class OpenInventoryWindow final : public engine::Component {
public:
    static void Describe(engine::Type<OpenInventoryWindow>& type);

    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.15f;

    engine::Ref<engine::CanvasGroup> newImage;
    engine::Ref<PlayGlowItemComponent> glow;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnAdd(int uniqueId, int definitionId);
    void OnOpenWindow(WindowType type);
    void OnCanUpgradeClass();
    void OnStopInform();
    void Fade(float alpha, float seconds);
};

} // namespace game
