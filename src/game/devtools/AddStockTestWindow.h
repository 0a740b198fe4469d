// The testers' resource window: a resource or a piece of gear picked by name from a list, a count picked from
// another, and buttons to add it, take it or hand out the usual stack for trying the late game.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ShowableComponent;

/// One choice of a DevDropdown: its text and, when it has one, its icon.
struct DevDropdownOption {
    std::string text;
    std::string sprite;
};

/// A list to choose from: tapped, it unfolds its options below; a tapped option is chosen and the list folds.
/// Option views are made as the list grows and reused after.
class DevDropdown final : public engine::Component {
public:
    static void Describe(engine::Type<DevDropdown>& type);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> list;
    engine::Ref<engine::RectTransform> content;
    std::string itemTemplate;
    float itemHeight = 110;
    /// Shown before anything is chosen.
    std::string placeholder;

    /// Raised with the chosen option's position.
    engine::Event<int> OnValueChanged;

    void SetOptions(std::vector<DevDropdownOption> choices);
    const std::vector<DevDropdownOption>& Options() const { return options; }
    /// -1 while nothing is chosen.
    int Value() const { return value; }
    /// Nothing for a position outside the list.
    void Select(int index);
    void Toggle();
    void Fold();

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Refresh();
    void BuildItems();

    std::vector<DevDropdownOption> options;
    std::vector<engine::Ref<engine::Object>> items;
    int value = -1;
    bool wired = false;
};

/// One option's view inside a DevDropdown's list.
class DevDropdownItem final : public engine::Component {
public:
    static void Describe(engine::Type<DevDropdownItem>& type);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;

    void Bind(DevDropdown& owner, int index);

    void WhenDestroyed() override;

private:
    void OnClick();

    engine::Ref<DevDropdown> owner;
    int index = -1;
    bool wired = false;
};

/// The resource window. It opens only for a developer; add and take do nothing until a name is chosen.
class AddStockTestWindow final : public engine::Component {
public:
    static void Describe(engine::Type<AddStockTestWindow>& type);

    static constexpr float kFadeSeconds = 0.25f;
    /// The counts of the count list, by position; any later position gives kOtherCount.
    static constexpr int kCounts[] = {1, 100, 1000, 10000, 100000};
    static constexpr int kOtherCount = 1000;

    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> fastButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> takeButton;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<DevDropdown> nameDropdown;
    engine::Ref<DevDropdown> countDropdown;

    /// Display name to entity id.
    const engine::OrderedMap<std::string, int>& AllItems() const { return allItems; }
    int CurrentId() const { return currId; }
    int CurrentCount() const { return currCount; }
    static int CountAt(int position);

    void Show();
    void Hide();
    void FillDropDown();
    void OnFastButtonClick();
    void OnNameDropdownValueChanged(int index);
    void OnCountDropdownValueChanged(int index);
    void OnAddButtonClick();
    void OnTakeButtonClick();

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    std::vector<std::string> dropdownOptions;
    engine::OrderedMap<std::string, int> allItems;
    int currId = 0;
    int currCount = 1;
    bool wired = false;
    bool filled = false;
};

} // namespace game
