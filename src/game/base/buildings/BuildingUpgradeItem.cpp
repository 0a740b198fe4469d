/*
 * Turns one upgrade line of a building into the texts, icons and button state of a row. Fill
 * writes the shared parts and sets what is visible, then hands over to FillNext while a further
 * level exists or to FillMax at the end. Stock is read only to colour prices and set the button's
 * look; nothing is paid here. The glow runs apart from filling, through GlowAnim and ResetItem.
 */
#include "game/base/buildings/BuildingUpgradeItem.h"

#include "engine/base/Format.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(BuildingUpgradeItem);

namespace {
void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
// For component parts: switches the whole object that holds the part, and ignores an unset one.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.Get()) found->GetObject().SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* found = text.Get()) found->SetText(std::move(value));
}
// An id without an entity gives an empty sprite name.
std::string SpriteOf(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->Sprite : std::string();
}
} // namespace

void BuildingUpgradeItem::Describe(engine::Type<BuildingUpgradeItem>& type) {
    type.Field("UpgradeTitleText", &BuildingUpgradeItem::UpgradeTitleText);
    type.Field("LevelText", &BuildingUpgradeItem::LevelText);
    type.Field("UpgradeIcon", &BuildingUpgradeItem::UpgradeIcon);
    type.Field("FromValueText", &BuildingUpgradeItem::FromValueText);
    type.Field("toValueText", &BuildingUpgradeItem::toValueText);
    type.Field("GreaterThanImage", &BuildingUpgradeItem::GreaterThanImage);
    type.Field("AdditionalDescriptionText", &BuildingUpgradeItem::AdditionalDescriptionText);
    type.Field("MainCostIcon", &BuildingUpgradeItem::MainCostIcon);
    type.Field("mainCostText", &BuildingUpgradeItem::mainCostText);
    type.Field("AdditionalCostIcon", &BuildingUpgradeItem::AdditionalCostIcon);
    type.Field("AdditionalCostText", &BuildingUpgradeItem::AdditionalCostText);
    type.Field("UpgradeButton", &BuildingUpgradeItem::UpgradeButton);
    type.Field("MaxLevelGo", &BuildingUpgradeItem::MaxLevelGo);
    type.Field("MaxLevelDescription", &BuildingUpgradeItem::MaxLevelDescription);
    type.Field("glowImage", &BuildingUpgradeItem::glowImage);
    type.Field("upgradeButtonActive", &BuildingUpgradeItem::upgradeButtonActive);
}

// The building must have an upgrade list and the index must lie inside it, as neither is checked
// before use. The window keeps to this by filling only rows below the line count.
void BuildingUpgradeItem::Fill(const BuildingBase& building, int index) {
    const BuildingUpgrade& upgrade = building.Upgrades()->at(static_cast<std::size_t>(index));
    const UpgradeLevelAndValue now = building.GetUpgradeLevelAndValue(index);
    const int levels = static_cast<int>(upgrade.Levels.size());
    SetText(UpgradeTitleText, upgrade.Description);
    // Levels are shown counting from 1, with the unbought state as the first. With 3 level
    // records, a new line reads "Level 1/4" and a finished one "Level 4/4".
    SetText(LevelText, engine::Format("Level {}/{}", now.level + 1, levels + 1));
    if (engine::Image* icon = UpgradeIcon.Get()) icon->SetSprite(upgrade.UpgradeIcon);

    // The saved level counts the records already bought: with 3 records, level 2 still has one to
    // buy and level 3 has none.
    const bool notMax = now.level < levels;
    SetShown(GreaterThanImage.Get(), notMax);
    SetShown(FromValueText, notMax);
    SetShown(toValueText, notMax);
    // Switches the text's parent, so everything grouped under it disappears along with the price.
    if (mainCostText) SetShown(mainCostText->GetObject().Parent(), notMax);
    if (AdditionalCostText) SetShown(AdditionalCostText->GetObject().Parent(), notMax);
    SetShown(MaxLevelGo.Get(), !notMax);
    SetShown(MaxLevelDescription, !notMax);
    // Rows are refilled in place, so a bonus text from an earlier fill is hidden first; FillNext
    // shows it again when needed.
    SetShown(AdditionalDescriptionText, false);
    // Depends on the level alone. A short stock leaves the button pressable, and the building
    // decides whether the press buys anything.
    if (engine::Button* button = UpgradeButton.Get()) button->interactable = notMax;

    if (notMax)
        FillNext(upgrade, now.level, now.value);
    else
        FillMax(upgrade, now.level);
}

void BuildingUpgradeItem::FillNext(const BuildingUpgrade& upgrade, int level, int value) {
    // Records start at the first purchase, so the current level is also the index of the next one:
    // at level 0 the price comes from record 0. The caller must ensure that level is below the
    // record count.
    const WorkerBuildingUpgradeLevelData& next = upgrade.Levels.at(static_cast<std::size_t>(level));
    SetPrice(MainCostIcon.Get(), mainCostText.Get(), upgrade.MainCostResourceId, next.SoftCost);
    SetPrice(AdditionalCostIcon.Get(), AdditionalCostText.Get(), upgrade.AdditionalCostResourceId, next.AdditionalCost);
    // The look follows the second price only; a tap still upgrades only when both are covered.
    if (ButtonActive* look = upgradeButtonActive.Get())
        look->ActiveButton(Stock::IsEnough(upgrade.AdditionalCostResourceId, next.AdditionalCost));
    SetText(FromValueText, TextFormater::CountTextToThousand(value));
    SetText(toValueText, TextFormater::CountTextToThousand(next.Value));
    // A bonus level is described in words instead of numbers. This has to come after Fill has set
    // the visibility, since it hides the value parts that Fill has just shown.
    if (!next.AdditionalBonus) return;
    SetShown(GreaterThanImage.Get(), false);
    SetShown(FromValueText, false);
    SetShown(toValueText, false);
    SetShown(AdditionalDescriptionText, true);
    SetText(AdditionalDescriptionText, next.AdditionalBonusDescription);
}

void BuildingUpgradeItem::FillMax(const BuildingUpgrade& upgrade, int level) {
    // Level 0 gets here only when the line has no records; there is then no last record to read,
    // and the description keeps its text. Otherwise level 3 reads record 2.
    if (level > 0) {
        const WorkerBuildingUpgradeLevelData& last = upgrade.Levels.at(static_cast<std::size_t>(level - 1));
        SetText(MaxLevelDescription,
                last.AdditionalBonus ? last.AdditionalBonusDescription : std::to_string(last.Value));
    }
    if (ButtonActive* look = upgradeButtonActive.Get()) look->ActiveButton(false);
}

// Icon and text are handled separately, so either may be null. Only a stock below the price is
// coloured: with a price of 50, a stock of 49 is marked and 50 is plain.
void BuildingUpgradeItem::SetPrice(engine::Image* icon, engine::Text* text, int resource, int count) {
    if (icon) icon->SetSprite(SpriteOf(resource));
    if (!text) return;
    const std::string shown = TextFormater::CountTextToThousand(count);
    text->SetText(Stock::GetCount(resource) < count ? engine::Format("<color={}>{}</color>", kShortColor, shown)
                                                    : shown);
}

void BuildingUpgradeItem::GlowAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // Ends a glow still running, so that repeated calls don't leave several endless tweens driving
    // the same alpha.
    engine::tween::Kill(*glow);
    glow->alpha = 0;
    // Each pass takes one second and the next runs backwards, so a full pulse from clear to clear
    // lasts two seconds.
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Loops(-1, engine::tween::LoopType::Yoyo);
}

void BuildingUpgradeItem::ResetItem() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // The tween goes first; left running, it would overwrite the zero alpha set next.
    engine::tween::Kill(*glow);
    glow->alpha = 0;
}

} // namespace game
