// The class upgrade window: a row for each class level with something to buy, its variants, prices, locks and
// bought marks; a purchase asks first.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
template <class T>
class Type;
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class PlayGlowItemComponent;
struct PersonageClassUpgradeData;

/// One variant; its upgrade index is its place among its grid's children.
class PlayerClassLevelUpgradeItemVariant final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassLevelUpgradeItemVariant>& type);

    static inline const engine::Color UpgradeBorderActiveColor{62 / 255.0f, 1, 0, 184 / 255.0f};
    static inline const engine::Color UpgradeBorderNotActiveColor{184 / 255.0f, 196 / 255.0f, 1, 184 / 255.0f};
    static inline const engine::Color UpgradeBorderAlreadyUpgradedColor{40 / 255.0f, 137 / 255.0f, 1, 184 / 255.0f};
    static constexpr float kBoughtInSeconds = 0.2f;
    static constexpr float kBoughtOutSeconds = 0.6f;
    static constexpr float kBoughtGrowSeconds = 1.5f;

    void Init();
    void UpdateItem(int classId, int row, const PersonageClassUpgradeData& variant, const CostData& price);
    void Cleanup();
    /// The class has reached the row.
    bool IsCorrectLevel() const;
    void OnUpgradeButton();
    int UpgradeIndex() const;
    bool IsBought() const;

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<ButtonActive> upgradeButtonActive;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Text> costCountText;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Image> skillBorderImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::CanvasGroup> upgradeGlowImage;
    engine::Ref<PlayGlowItemComponent> upgradeButtonGlow;
    /// Shown on a bought variant.
    engine::Ref<engine::Object> boughtMark;

private:
    void Buy();
    void ClearDescriptionMargins();
    void PlayBoughtAnim();

    int costId = 0;
    int costCount = 0;
    int currClassId = 0;
    int currLevel = 0;
};

/// One row: its level, its lock and its variants, laid in the passives grid, or the spells grid when it offers one.
class PlayerClassLevelUpgradeItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassLevelUpgradeItem>& type);

    void Init();
    void UpdateItem(int classId, int row, const std::vector<PersonageClassUpgradeData>& variants,
                    const CostData& price);
    PlayerClassLevelUpgradeItemVariant* Variant(int index) const;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::Object> passivesGrid;
    engine::Ref<engine::Object> spellsGrid;

private:
    std::vector<engine::Ref<PlayerClassLevelUpgradeItemVariant>> passivesUpgradeItemVariants;
    std::vector<engine::Ref<PlayerClassLevelUpgradeItemVariant>> spellUpgradeItemVariants;
    bool usesSpellsGrid = false;
};

/// Marks the upgrade window's list of rows in its layout; it has no behaviour of its own.
class PlayerClassUpgradeContent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassUpgradeContent>& type);
};

/// Window 18; redrawn on every purchase while open.
class PlayerClassUpgradeWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PlayerClassUpgradeWindow>& type);

    static constexpr float kRowSpacing = 15;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OpenWindowData(int classId);
    void UpdateWindow(int classId);
    int ShownClass() const { return currClassId; }
    PlayerClassLevelUpgradeItem* Row(int index) const;

    engine::Ref<engine::RectTransform> viewportContent;
    engine::Ref<engine::Image> classUltimateImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Image> expBarFillImage;

private:
    void WhenDestroyed() override;

    engine::OrderedMap<int, engine::Ref<PlayerClassLevelUpgradeItem>> items;
    float rowHeight = 0;
    int currClassId = 0;
};

} // namespace game
