// The class window: every class as a card, the chosen one's details, and the ways to take it, upgrade it or buy it.
#pragma once

#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
template <class T>
class Type;
class Button;
class Object;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class PlayGlowItemComponent;
class PlayerClassInfo;
class PlayerClassItemContent;

/// Window 17. It forgets the class it showed when it closes, so a plain opening shows the current class.
class PlayerClassWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerClassWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Opens at that class; 0 is the current class.
    void OpenWindowData(int classId);
    int ShownClass() const { return currClassId; }

    void OnSelectClass(int classId);
    void OnSelectButton();
    void OnUpgradeButton();
    void OnPurchaseButton();
    /// A class is opened by its quest or in the shop, never here: the button answers nothing.
    void OnOpenButton();

    engine::Ref<PlayerClassInfo> classInfo;
    engine::Ref<PlayerClassItemContent> itemsContent;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<PlayGlowItemComponent> upgradeButtonGlow;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<ButtonActive> selectButtonActive;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> classOpenText;

private:
    void WhenDestroyed() override;
    void OnCloseWindowType(WindowType type);
    void ShowClass(int classId);
    void UpdateWindow();
    void UpdateButtons();

    int currClassId = 0;
};

} // namespace game
