// The combat HUD's spell buttons: three slot buttons for the spells put in the slots, a potion button for the
// worn item's spell, and the class's own buttons while the form is on; over each slot a lock until it is used.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/combat/spells/SpellData.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class EnergyItem;
class Health;
class Mana;
class ManaItem;
class PlayGlowItemComponent;
class PlayerClassEnergy;
class ShowableComponent;
class SpellCaster;
struct QuestData;

/// One spell button: mana cost, cooldown count and fill, the shade while mana is short and the ready flash.
class SpellItem final : public engine::Component {
public:
    static void Describe(engine::Type<SpellItem>& type);

    static constexpr float kHideSeconds = 0.25f;
    static constexpr float kFlashInSeconds = 0.3f;
    static constexpr float kFlashHoldSeconds = 0.1f;
    static constexpr float kFlashOutSeconds = 0.15f;
    static constexpr int kAutoCancelSteps = 20;

    /// Follows this hero from now on, letting go of any earlier one; the button hides until it has a spell.
    void Init(Mana* mana, Health* health, ManaItem* manaViewItem);
    void SetSpell(int spellId);
    /// Ends the spell's auras and effects on the hero and hides the button.
    void RemoveSpell();
    /// Forgets the spell and hides, leaving the hero's effects alone.
    void ClearSpell();
    void AddSpell(int uniqueId, int itemId);
    void RemoveSpell(int uniqueId, int itemId);
    void UpdateItem();
    void OnButtonClick();
    void OnCastSpell(int spellId);
    void OnUpdateMana(float manaCount);
    void OnCompleteQuest(const QuestData& questData, int index);
    bool IsCooldowm() const;
    bool IsEnoughMana() const;
    static std::string GetSpellSource(int spellId);
    void Show();
    void Hide();
    void PlaySpellReadyAnim();
    void PlayFirstTimeShowSpellAnim();
    void PlayFirstTimeShowSpellAnimAutoCancel();
    int CurrentSpell() const { return currentSpellId; }
    bool IsShown() const;
    bool CoolingDownShown() const;
    bool ManaShort() const;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> spellManaCost;
    engine::Ref<ShowableComponent> coolDownShowable;
    engine::Ref<engine::Text> coolDownText;
    engine::Ref<engine::Image> coolDownFillImage;
    engine::Ref<engine::Object> enoughManaImage;
    engine::Ref<engine::CanvasGroup> spellReadyImage;
    engine::Ref<engine::CanvasGroup> spellReadyGlowImage;
    int tutorialQuestId = 0;
    EquipmentType equipmentType = EquipmentType::None;

protected:
    void WhenDestroyed() override;

private:
    void Unfollow();
    void StartCooldown();
    engine::Routine Cooldown();
    void Flash(engine::CanvasGroup& group);
    SpellCaster* Caster() const;

    SpellData spellData;
    int currentSpellId = 0;
    engine::Ref<Mana> personageMana;
    engine::Ref<Health> personageHealth;
    engine::Ref<ManaItem> manaItem;
    engine::Ref<SpellCaster> caster;
    bool spellReady = false;
    bool clickWired = false;
    bool questSubscribed = false;
};

/// The lock over one slot button: a lock while the slot is shut, a hint glow once a spell could go there, and
/// gone for good once the slot holds a spell.
class SpellItemActive final : public engine::Component {
public:
    static void Describe(engine::Type<SpellItemActive>& type);

    static constexpr int SlotId = 405;

    void Init(int spellSlotId);
    void TurnOnSpell();
    void CheckGlowSpellItem();
    void StopGlow();
    void OnAddResource(int id, int count);
    void OnAddCombSpell(CombId id, int spellId);
    void OnSpellChange(int slotId, int spellId);
    void OnOpenWindow(WindowType windowType);
    void OnCloseWindow(WindowType windowType);
    void OnLockButtonClick();
    bool IsActiveSlot() const;
    bool IsLocked() const { return locked; }

    engine::Ref<ShowableComponent> showable;
    engine::Ref<PlayGlowItemComponent> glowComponent;
    engine::Ref<engine::Button> lockButton;

protected:
    void WhenDestroyed() override;

private:
    void DropAll();
    int currSpellSlotId = 0;
    bool locked = true;
    bool stockSubscribed = false;
    bool combSubscribed = false;
    bool changeSubscribed = false;
    bool windowSubscribed = false;
    bool clickWired = false;
};

/// Sets everything up for the hero of each world, once that world has initialised.
class SpellsPanel final : public engine::Component {
public:
    static void Describe(engine::Type<SpellsPanel>& type);

    void Init();
    void InitSpells();
    void InitMana();
    void InitEnergy();
    void OnInitialization();
    void InitClassSpells();
    void UpdateClassSpells();
    void OnSpellChange(int slotId, int skillId);
    void OnSetClass();
    void OnUpdateUpgrades(int classId);
    void OnFormActivateStatus(bool isFormNow);
    void OnEquipedItem(int uniqueId, int itemId);
    void OnDequipedItem(int uniqueId, int itemId);
    void ShowMana();
    void ShowEnergy();
    bool NeedMana() const;
    void UpdateSpellsPositions() {}

    std::vector<engine::Ref<SpellItem>> spellItems;
    std::vector<engine::Ref<SpellItemActive>> spellActiveItems;
    engine::Ref<SpellItem> potionSpellItem;
    std::vector<engine::Ref<SpellItem>> classSpellItems;
    engine::Ref<ShowableComponent> spellShowable;
    engine::Ref<ShowableComponent> classSpellShowable;
    engine::Ref<ManaItem> mana;
    engine::Ref<EnergyItem> energy;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void Subscribe();
    void SubscribeClasses();

    engine::Ref<Health> personageHealth;
    engine::Ref<Mana> personageMana;
    engine::Ref<PlayerClassEnergy> personageEnergy;
    bool subscribed = false;
    bool classesSubscribed = false;
};

} // namespace game
