// One spell at a glance: its icon, name, description, mana cost and cooldown.
#pragma once

#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
}

namespace game {

class SpellDescriptionItem;

/// Window 21. Opened over the craft window by the crafted spell's icon; the manager's open event is not raised.
class PlayerSpellDescriptionWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerSpellDescriptionWindow>& type);

    static PlayerSpellDescriptionWindow* Instance();

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OpenWindowData(int spellId);
    int SpellId() const { return currSpellId; }

    engine::Ref<SpellDescriptionItem> item;
    engine::Ref<engine::Button> backTapCloseButton;

protected:
    void OnCloseButtonClick() override;

private:
    void OnBackTap();
    int currSpellId = 0;
    bool wired = false;
};

} // namespace game
