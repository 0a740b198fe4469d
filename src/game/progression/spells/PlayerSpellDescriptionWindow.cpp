/*
 * Fills one description card with a spell's data and shows it. A caller passes the spell id to
 * OpenWindowData, which stores it and runs OpenWindow; that reads the stored id, hands the texts,
 * icon and numbers to the item, and only then makes the window visible. Both ways of closing end
 * in CloseWindow.
 */
#include "game/progression/spells/PlayerSpellDescriptionWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprites.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/widgets/SpellDescriptionItem.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellDescriptionWindow);

namespace {
engine::Ref<PlayerSpellDescriptionWindow> instance;
}

void PlayerSpellDescriptionWindow::Describe(engine::Type<PlayerSpellDescriptionWindow>& type) {
    type.Base<WindowBase>();
    type.Field("item", &PlayerSpellDescriptionWindow::item);
    type.Field("backTapCloseButton", &PlayerSpellDescriptionWindow::backTapCloseButton);
}

// The lookup asks the window manager first and then the scene, and is repeated for as long as it
// finds nothing, so the result can be null.
PlayerSpellDescriptionWindow* PlayerSpellDescriptionWindow::Instance() {
    if (!instance) {
        if (auto* found =
                WindowManager::GetWindow<PlayerSpellDescriptionWindow>(WindowType::PlayerSpellDescriptionWindow))
            instance = *found;
        else if (auto* any = engine::FindAny<PlayerSpellDescriptionWindow>(true))
            instance = *any;
    }
    return instance.Get();
}

void PlayerSpellDescriptionWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    // A second call must not add the tap handler again, or one tap would close twice.
    if (wired) return;
    wired = true;
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PlayerSpellDescriptionWindow::OnBackTap});
}

// Opened past the manager, so it also closes past it and the craft window stays the window on top.
void PlayerSpellDescriptionWindow::OnBackTap() { CloseWindow(); }

void PlayerSpellDescriptionWindow::OnCloseButtonClick() { CloseWindow(); }

// Reads whatever id was stored last. A missing name, description or sprite becomes an empty
// string, and without an item the window is still shown.
void PlayerSpellDescriptionWindow::OpenWindow() {
    if (SpellDescriptionItem* shown = item.Get()) {
        const SpellData spell = EntitiesDataManager::GetComponent<SpellData>(currSpellId);
        const engine::Sprite* sprite = SpriteManager::GetEntitySprite(currSpellId);
        shown->UpdateItem(LocalesManager::LocaleNameEntity(currSpellId).value_or(""),
                          LocalesManager::LocaleDescriptionEntity(currSpellId).value_or(""),
                          sprite ? sprite->name : std::string(), spell.ManaCostUse, spell.Cooldown);
    }
    Show();
}

void PlayerSpellDescriptionWindow::CloseWindow() { Hide(); }

void PlayerSpellDescriptionWindow::OpenWindowData(int spellId) {
    currSpellId = spellId;
    OpenWindow();
}

} // namespace game
