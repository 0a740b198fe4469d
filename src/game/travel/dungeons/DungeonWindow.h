// The dungeon window: the dungeon's levels with what each pays, its best time and whether it is open, the choice
// of one, and the way in; or how long until the dungeon resets.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/travel/dungeons/DungeonData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class DungeonLevelItem;
class WindowTip;

/// One reward slot of a row: the icon, a count from 2 up, and rarity colours for equipment.
class DungeonLevelRewardItem final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonLevelRewardItem>& type);

    static inline const engine::Color DefaultBorderColor{55 / 255.0f, 75 / 255.0f, 94 / 255.0f, 1};
    static inline const engine::Color DefaultBackColor{82 / 255.0f, 125 / 255.0f, 152 / 255.0f, 1};
    static engine::Color FrontColor(RarityType rarity);
    static engine::Color BorderColor(RarityType rarity);

    void UpdateItem(const DungeonLevelRewardData& reward);
    void ResetItem();

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::CanvasGroup> countGroup;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Image> borderImage;
    /// The icon of a random reward.
    std::string randomSprite = "Chest";
    engine::Ref<engine::Object> randomText;

private:
    void Paint(RarityType rarity);
};

/// One level of the list.
class DungeonLevelItem final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonLevelItem>& type);

    static inline const engine::Color SelectColor{114 / 255.0f, 224 / 255.0f, 171 / 255.0f, 1};
    static inline const engine::Color UnselectColor{114 / 255.0f, 168 / 255.0f, 1, 1};
    static inline const engine::Color LockColor{32 / 255.0f, 57 / 255.0f, 96 / 255.0f, 1};

    void Init(engine::Callback<DungeonLevelItem*, int> onClick);
    void UpdateItem(int level, float bestTime, const std::vector<DungeonLevelRewardData>& rewards, bool completed,
                    bool isCurrent, bool isProgress);
    void ResetItem();
    void SelectItem();
    void UnselectItem();
    int Level() const { return currLevel; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> recordText;
    engine::Ref<engine::Object> lockImage;

private:
    void OnButtonClick();
    void WhenDestroyed() override;

    std::vector<engine::Ref<DungeonLevelRewardItem>> rewardItems;
    engine::Callback<DungeonLevelItem*, int> onButtonClickAction;
    int currLevel = 0;
};

/// The rows, made once from the row template and reused at every opening.
class DungeonLevelItemContent final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonLevelItemContent>& type);

    /// Interface units between rows.
    static constexpr float kRowGap = 18;

    void Init(engine::Callback<int> onChangeLevel);
    /// Fills the rows for the dungeon with its levels.
    void UpdateContentData(int id);
    void RemoveItems();
    void UpdateItems();
    void UpdateContentSize();
    void OnLevelItemClick(DungeonLevelItem* item, int level);
    std::vector<DungeonLevelItem*> Items() const;

    engine::TemplateRef itemTemplate;
    /// The rows' parent, sized to hold them.
    engine::Ref<engine::RectTransform> content;
    /// The height of one row.
    float itemHeight = 200;

private:
    void AddNewItem(int level, const std::vector<DungeonLevelRewardData>& rewards);

    std::vector<engine::Ref<DungeonLevelItem>> items;
    engine::Ref<DungeonLevelItem> currItem;
    engine::Callback<int> onChangeLevelAction;
    int currDungeonId = 0;
};

/// Window type 13. Its texts are filled once an opening; the reset time does not count down while it is open.
class DungeonWindow final : public WindowBase {
public:
    static void Describe(engine::Type<DungeonWindow>& type);

    /// Fills the window for the dungeon and opens it; `enter` is given the chosen level.
    static void OpenWindowData(int id, engine::Callback<int> enter);
    /// Closes the window when it is open; for the entrance's zone as the hero walks out.
    static void CloseIfOpen();

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { Hide(); }
    void OnShowItemTipButton(const std::string& text, engine::Vec2 position);
    int SelectedLevel() const { return currLevel; }

    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Button> enterButton;
    engine::Ref<ButtonActive> enterButtonActive;
    engine::Ref<WindowTip> windowTip;
    engine::Ref<DungeonLevelItemContent> content;
    engine::Ref<engine::Text> cooldownText;
    /// Takes the dungeon's name.
    engine::Ref<engine::Text> titleText;

protected:
    void WhenDestroyed() override;

private:
    void Fill(int id, engine::Callback<int> enter);
    void UpdateWindow();
    void OnChangeLevel(int level);
    void OnEnterButtonClick();
    void OnBackTap();

    int currId = 0;
    int currLevel = 0;
    engine::Callback<int> onEnterButtonClickAction;
};

} // namespace game
