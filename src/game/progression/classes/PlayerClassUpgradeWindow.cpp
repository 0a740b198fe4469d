/*
 * Draws a class's upgrade rows and carries out the purchase of a variant. The window hands each
 * row its variants and price, the row picks one of two grids and fills its widgets, and each
 * widget remembers the class, row and price it was drawn with. A click reads those remembered
 * values, checks stock and level, asks for confirmation, then takes the price and sets the
 * variant's level. While the window is open, OnUpdateUpgrades redraws everything through
 * UpdateWindow. Initialization must have collected the rows before UpdateWindow can show them.
 */
#include "game/progression/classes/PlayerClassUpgradeWindow.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/ClassExperienceShown.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassShop.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

// The localized name wins, then the short name from the entity data; an id known to neither gives
// an empty string.
std::string ShortName(int id) {
    if (auto name = LocalesManager::LocaleNameEntity(id)) return *name;
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->ItemNameShort : std::string();
}

std::string SpriteOf(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->Sprite : std::string();
}

} // namespace

ENGINE_REGISTER(PlayerClassLevelUpgradeItemVariant);
ENGINE_REGISTER(PlayerClassLevelUpgradeItem);
ENGINE_REGISTER(PlayerClassUpgradeContent);
ENGINE_REGISTER(PlayerClassUpgradeWindow);

void PlayerClassUpgradeContent::Describe(engine::Type<PlayerClassUpgradeContent>&) {}

void PlayerClassLevelUpgradeItemVariant::Describe(engine::Type<PlayerClassLevelUpgradeItemVariant>& type) {
    type.Field("descriptionText", &PlayerClassLevelUpgradeItemVariant::descriptionText).Required();
    type.Field("upgradeButton", &PlayerClassLevelUpgradeItemVariant::upgradeButton).Required();
    type.Field("upgradeButtonActive", &PlayerClassLevelUpgradeItemVariant::upgradeButtonActive);
    type.Field("costImage", &PlayerClassLevelUpgradeItemVariant::costImage);
    type.Field("costCountText", &PlayerClassLevelUpgradeItemVariant::costCountText);
    type.Field("skillImage", &PlayerClassLevelUpgradeItemVariant::skillImage);
    type.Field("skillBorderImage", &PlayerClassLevelUpgradeItemVariant::skillBorderImage);
    type.Field("borderImage", &PlayerClassLevelUpgradeItemVariant::borderImage);
    type.Field("upgradeGlowImage", &PlayerClassLevelUpgradeItemVariant::upgradeGlowImage);
    type.Field("upgradeButtonGlow", &PlayerClassLevelUpgradeItemVariant::upgradeButtonGlow);
    type.Field("boughtMark", &PlayerClassLevelUpgradeItemVariant::boughtMark);
    type.Action("OnUpgradeButton", &PlayerClassLevelUpgradeItemVariant::OnUpgradeButton);
}

void PlayerClassLevelUpgradeItemVariant::Init() {
    // Init may run more than once on a widget; removing first keeps one click from being handled
    // twice.
    upgradeButton->OnClick.Remove({this, &PlayerClassLevelUpgradeItemVariant::OnUpgradeButton});
    upgradeButton->OnClick.Add({this, &PlayerClassLevelUpgradeItemVariant::OnUpgradeButton});
}

// The variant's number is the widget's place among its parent's children. The order in the grid
// therefore decides which upgrade is read and bought, and an extra child placed before the
// variants would shift them all. A widget without a parent counts as 0.
int PlayerClassLevelUpgradeItemVariant::UpgradeIndex() const {
    engine::Object* grid = GetObject().Parent();
    if (!grid) return 0;
    int index = 0;
    for (engine::Object* child : grid->Children()) {
        if (child == &GetObject()) return index;
        ++index;
    }
    return 0;
}

bool PlayerClassLevelUpgradeItemVariant::IsCorrectLevel() const {
    // Both numbers start at 0, so row 2, shown as level 3, is reached at a stored level of 2.
    return PlayerClassesManager::GetLevel(currClassId) >= currLevel;
}

bool PlayerClassLevelUpgradeItemVariant::IsBought() const {
    return PersonageClassUpgradeManager::GetLevel(currClassId, currLevel, UpgradeIndex()) == 1;
}

void PlayerClassLevelUpgradeItemVariant::UpdateItem(int classId, int row, const PersonageClassUpgradeData& variant,
                                                    const CostData& price) {
    // The class and row are stored before anything else because IsBought and IsCorrectLevel below
    // read them, not the arguments.
    currClassId = classId;
    currLevel = row;
    descriptionText->SetText(LocalesManager::Locale(variant.Description));
    // The glow is a first-purchase hint: it plays only on row 0, while something is affordable and
    // neither of the first two variants there is bought.
    if (row == 0 && upgradeButtonGlow && PlayerClassInform::IsCanUpgrade() &&
        !PlayerClassInform::IsAlreadyUpgradeFirstLevel())
        upgradeButtonGlow->PlayGlowAnim();
    const bool bought = IsBought();
    const bool reached = IsCorrectLevel();
    upgradeButton->GetObject().SetActive(!bought);
    // The button looks active only when the row is reached and the price is covered, but
    // OnUpgradeButton makes its own checks on a click.
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(reached && Stock::IsEnough(price));
    if (boughtMark) boughtMark->SetActive(bought);
    if (borderImage) borderImage->color = reached ? UpgradeBorderActiveColor : UpgradeBorderNotActiveColor;
    // A variant without a spell has neither skill picture nor frame.
    if (skillBorderImage) skillBorderImage->GetObject().SetActive(variant.SpellId != 0);
    if (skillImage) {
        skillImage->GetObject().SetActive(variant.SpellId != 0);
        if (variant.SpellId != 0) skillImage->SetSprite(SpriteOf(variant.SpellId));
        // Not reached is tested before bought, so the frame of a locked row keeps the inactive
        // colour in either case.
        if (skillBorderImage)
            skillBorderImage->color = !reached ? UpgradeBorderNotActiveColor
                                      : bought ? UpgradeBorderAlreadyUpgradedColor
                                               : UpgradeBorderActiveColor;
    }
    // A bought variant has nothing left to pay, so its remembered price is cleared and the price
    // widgets below are left as they were.
    if (bought) {
        ClearDescriptionMargins();
        // Replaces the colour chosen above, which depended only on whether the row is reached.
        if (borderImage) borderImage->color = UpgradeBorderAlreadyUpgradedColor;
        costId = 0;
        costCount = 0;
        return;
    }
    // Only the first entry of the price is remembered; it is what the widget shows and what Buy
    // takes. An empty price is kept as resource 0 and count 0.
    const Cost* first = price.Cost.empty() ? nullptr : &price.Cost.front();
    costId = first ? first->ResourceType : 0;
    costCount = first ? first->Count : 0;
    if (costImage) costImage->SetSprite(SpriteOf(costId));
    if (costCountText) costCountText->SetText(TextFormater::CountTextToThousand(costCount));
}

void PlayerClassLevelUpgradeItemVariant::Cleanup() {
    if (upgradeButtonGlow) upgradeButtonGlow->StopGlowAnim();
}

// Too few tokens always leads to the shop, even on a locked row; a locked row with enough does nothing.
void PlayerClassLevelUpgradeItemVariant::OnUpgradeButton() {
    // Class 0 means the widget has not been drawn yet, so it has no row or price to act on.
    if (currClassId == 0 || IsBought()) return;
    if (!Stock::IsEnough(costId, costCount)) {
        if (PlayerClassShop::offerShopFor) PlayerClassShop::offerShopFor(costId, costCount);
        return;
    }
    if (!IsCorrectLevel()) return;
    WindowConfirm* confirm = WindowConfirm::Instance();
    const std::string question =
        LocalesManager::Locale("You're trying enhance class &. Are you sure?", {ShortName(currClassId)});
    // With no confirmation window available the purchase goes ahead at once.
    if (!confirm) {
        Buy();
        return;
    }
    confirm->ShowWindowConfirm({this, &PlayerClassLevelUpgradeItemVariant::Buy}, {}, question,
                               LocalesManager::Locale("Enhance"));
}

// The confirmation may come after the window was redrawn; the price is taken from what this widget still shows.
void PlayerClassLevelUpgradeItemVariant::Buy() {
    // All conditions are tested again, because the level, the stock or the variant itself may have
    // changed while the question was open. If the variant was bought in the meantime, this stops a
    // second payment.
    if (currClassId == 0 || IsBought() || !IsCorrectLevel() || !Stock::IsEnough(costId, costCount)) return;
    // Payment comes before SetLevel: once the variant counts as bought, a redraw sets costId and
    // costCount to 0 and the price would be lost.
    Stock::Take(costId, costCount, GameAnalResType::PlayerUpgrade, {}, true);
    // The button and margins are changed here directly, so the widget looks bought without waiting
    // for a redraw.
    upgradeButton->GetObject().SetActive(false);
    ClearDescriptionMargins();
    PlayBoughtAnim();
    PersonageClassUpgradeManager::SetLevel(currClassId, currLevel, UpgradeIndex(), 1);
}

// A bought variant has no price beside its text, so the text takes the whole width it leaves.
void PlayerClassLevelUpgradeItemVariant::ClearDescriptionMargins() {
    descriptionText->marginLeft = 0;
    descriptionText->marginRight = 0;
    descriptionText->marginTop = 0;
    descriptionText->marginBottom = 0;
}

void PlayerClassLevelUpgradeItemVariant::PlayBoughtAnim() {
    engine::CanvasGroup* glow = upgradeGlowImage.Get();
    if (!glow) return;
    engine::Transform& grown = glow->GetObject().GetTransform();
    // Tweens left from an earlier run would go on writing alpha and scale, so both are stopped
    // before the starting values are set.
    engine::tween::Kill(*glow);
    engine::tween::Kill(grown);
    glow->alpha = 0;
    grown.SetLocalScale(engine::Vec3(1));
    // The glow fades in first; when that ends, the fade-out and the growth to double size start
    // together.
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kBoughtInSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         // The reference is read again because the glow may be gone by the time
                         // the fade-in ends.
                         engine::CanvasGroup* group = upgradeGlowImage.Get();
                         if (!group) return;
                         engine::tween::Field(*group, &engine::CanvasGroup::alpha, 0.0f, kBoughtOutSeconds)
                             .Ease(engine::Easing::Linear);
                         engine::tween::Scale(group->GetObject().GetTransform(), 2.0f, kBoughtGrowSeconds)
                             .Ease(engine::Easing::Linear);
                     }});
}

void PlayerClassLevelUpgradeItem::Describe(engine::Type<PlayerClassLevelUpgradeItem>& type) {
    type.Field("levelText", &PlayerClassLevelUpgradeItem::levelText);
    type.Field("lockImage", &PlayerClassLevelUpgradeItem::lockImage);
    type.Field("passivesGrid", &PlayerClassLevelUpgradeItem::passivesGrid).Required();
    type.Field("spellsGrid", &PlayerClassLevelUpgradeItem::spellsGrid).Required();
}

// Collects the widgets of both grids, connects their buttons and hides them until UpdateItem needs
// them. The lists are cleared first, so a repeated call rebuilds them instead of adding
// duplicates.
void PlayerClassLevelUpgradeItem::Init() {
    auto collect = [](engine::Object& grid, std::vector<engine::Ref<PlayerClassLevelUpgradeItemVariant>>& into) {
        into.clear();
        for (PlayerClassLevelUpgradeItemVariant* variant :
             grid.GetAllInChildren<PlayerClassLevelUpgradeItemVariant>(true)) {
            variant->Init();
            variant->GetObject().SetActive(false);
            into.emplace_back(*variant);
        }
    };
    collect(*passivesGrid, passivesUpgradeItemVariants);
    collect(*spellsGrid, spellUpgradeItemVariants);
}

// Looks in the grid chosen by the last UpdateItem, so the same index can mean a different widget
// after another class is drawn. An index out of range gives null.
PlayerClassLevelUpgradeItemVariant* PlayerClassLevelUpgradeItem::Variant(int index) const {
    const auto& list = usesSpellsGrid ? spellUpgradeItemVariants : passivesUpgradeItemVariants;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list.at(static_cast<std::size_t>(index)).Get();
}

void PlayerClassLevelUpgradeItem::UpdateItem(int classId, int row,
                                             const std::vector<PersonageClassUpgradeData>& variants,
                                             const CostData& price) {
    if (levelText) levelText->SetText(LocalesManager::Locale("Lv.&", {std::to_string(row + 1)}));
    if (lockImage) lockImage->SetActive(PlayerClassesManager::GetLevel(classId) < row);
    // Exactly one variant goes to the spells grid and any other number to the passives grid. This
    // depends on the count alone, not on whether the variant has a spell.
    usesSpellsGrid = variants.size() == 1;
    passivesGrid->SetActive(!usesSpellsGrid);
    spellsGrid->SetActive(usesSpellsGrid);
    const auto& widgets = usesSpellsGrid ? spellUpgradeItemVariants : passivesUpgradeItemVariants;
    for (std::size_t j = 0; j < widgets.size(); ++j) {
        PlayerClassLevelUpgradeItemVariant* widget = widgets[j].Get();
        if (!widget) continue;
        // Stops the glow left from the previous drawing; UpdateItem starts it again if the hint
        // still applies.
        widget->Cleanup();
        // Spare widgets are hidden: with three widgets and two variants the third goes off.
        // Variants beyond the number of widgets are not drawn.
        if (j >= variants.size()) {
            widget->GetObject().SetActive(false);
            continue;
        }
        widget->UpdateItem(classId, row, variants[j], price);
        widget->GetObject().SetActive(true);
    }
}

void PlayerClassUpgradeWindow::Describe(engine::Type<PlayerClassUpgradeWindow>& type) {
    type.Base<WindowBase>();
    type.Field("viewportContent", &PlayerClassUpgradeWindow::viewportContent).Required();
    type.Field("classUltimateImage", &PlayerClassUpgradeWindow::classUltimateImage);
    type.Field("nameText", &PlayerClassUpgradeWindow::nameText);
    type.Field("levelText", &PlayerClassUpgradeWindow::levelText);
    type.Field("expText", &PlayerClassUpgradeWindow::expText);
    type.Field("expBarFillImage", &PlayerClassUpgradeWindow::expBarFillImage);
}

void PlayerClassUpgradeWindow::Initialization(WindowType type) {
    // A second run would go through rows already numbered and sized, so it ends here.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    int index = 0;
    for (PlayerClassLevelUpgradeItem* row :
         viewportContent->GetObject().GetAllInChildren<PlayerClassLevelUpgradeItem>(true)) {
        row->Init();
        row->GetObject().SetActive(false);
        // The first row with a height sets the height used for all of them.
        if (rowHeight == 0)
            if (auto* rect = row->GetObject().Get<engine::RectTransform>()) rowHeight = rect->sizeDelta.y;
        // Rows are numbered from 0 in the order they are found, and UpdateWindow looks them up by
        // the row keys of the upgrade data, so the order in the scene has to follow those keys.
        items.InsertOrAssign(index++, engine::Ref<PlayerClassLevelUpgradeItem>(*row));
    }
    engine::Vec2 size = viewportContent->sizeDelta;
    // The height covers every collected row, shown or hidden: five rows 100 high give 500 plus
    // five spacings.
    size.y = (rowHeight + kRowSpacing) * static_cast<float>(items.Size());
    viewportContent->sizeDelta = size;
    viewportContent->anchoredPosition = engine::Vec2(0);
}

void PlayerClassUpgradeWindow::WhenDestroyed() {
    // The window may be destroyed without CloseWindow having run, and the event must not keep a
    // callback to it.
    PersonageClassUpgradeManager::OnUpdateUpgrades.Remove({this, &PlayerClassUpgradeWindow::UpdateWindow});
    WindowBase::WhenDestroyed();
}

PlayerClassLevelUpgradeItem* PlayerClassUpgradeWindow::Row(int index) const {
    const engine::Ref<PlayerClassLevelUpgradeItem>* row = items.Find(index);
    return row ? row->Get() : nullptr;
}

void PlayerClassUpgradeWindow::OpenWindowData(int classId) {
    // Drawing first sets currClassId, so the fallback in OpenWindow does not replace the requested
    // class with the current one.
    UpdateWindow(classId);
    WindowManager::OpenWindow(WindowType::PlayerClassUpgradeWindow);
}

void PlayerClassUpgradeWindow::OpenWindow() {
    // Opening twice without closing would otherwise subscribe twice and redraw the window twice
    // for each change.
    PersonageClassUpgradeManager::OnUpdateUpgrades.Remove({this, &PlayerClassUpgradeWindow::UpdateWindow});
    PersonageClassUpgradeManager::OnUpdateUpgrades.Add({this, &PlayerClassUpgradeWindow::UpdateWindow});
    // Zero means no class has been drawn yet; a window drawn earlier keeps its last class.
    if (currClassId == 0) UpdateWindow(PlayerClassesManager::CurrentClassId());
    Show();
}

void PlayerClassUpgradeWindow::CloseWindow() {
    // A closed window stops following upgrades, so changes made meanwhile do not redraw it.
    PersonageClassUpgradeManager::OnUpdateUpgrades.Remove({this, &PlayerClassUpgradeWindow::UpdateWindow});
    Hide();
}

// Serves both direct calls and the OnUpdateUpgrades event, so the class id that comes with the
// event becomes the one shown.
void PlayerClassUpgradeWindow::UpdateWindow(int classId) {
    currClassId = classId;
    if (classUltimateImage) classUltimateImage->SetSprite(SpriteOf(classId));
    // All rows are hidden first, because classes may differ in their rows: going from ten rows to
    // six must not leave rows 6 to 9 of the old class visible. A class without upgrade data shows
    // no rows, but its name, level and experience are still drawn.
    for (const auto& [index, row] : items)
        if (row) row->GetObject().SetActive(false);
    if (const PersonageClassUpgradesDataComponent* data = PersonageClassUpgradeManager::GetUpgradesData(classId))
        for (const auto& [rowKey, variants] : data->Upgrades)
            if (PlayerClassLevelUpgradeItem* row = Row(rowKey)) {
                row->UpdateItem(classId, rowKey, variants, PersonageClassUpgradeManager::GetCost(classId, rowKey, -1));
                row->GetObject().SetActive(true);
            }
    if (nameText) nameText->SetText(ShortName(classId));
    if (levelText) levelText->SetText(std::to_string(PlayerClassesManager::GetLevel(classId) + 1));
    // Text and bar fill come from one result, so they describe the same state of experience.
    const ClassExperienceShown experience = ShowClassExperience(classId);
    if (expText) expText->SetText(experience.text);
    if (expBarFillImage) expBarFillImage->fillAmount = experience.fill;
}

} // namespace game
