// The class window's cards: one for each class, with three locked places after them for classes to come.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace engine {
template <class T>
class Type;
class Button;
class Image;
class Object;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// One class: its picture, level, and marks for the chosen and the current class.
class PlayerClassItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassItem>& type);

    static inline const engine::Color DefaultBorderColor{105 / 255.0f, 28 / 255.0f, 170 / 255.0f, 1};
    static inline const engine::Color DefaultFrontColor{164 / 255.0f, 126 / 255.0f, 150 / 255.0f, 1};
    static inline const engine::Color LockBorderColor{99 / 255.0f, 99 / 255.0f, 99 / 255.0f, 1};
    static inline const engine::Color LockFrontColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};

    void Init(engine::Callback<int> onSelectClassItem, int id);
    void UpdateItem();
    /// A place for a class still to come.
    void ClosedItem();
    void SelectItem(bool selected);
    void OnClick();

    int Id = 0;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::Object> selectImage;
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Object> selected;
    engine::Color borderColor = DefaultBorderColor;
    engine::Color frontColor = DefaultFrontColor;
    engine::Color lockBorderColor = LockBorderColor;
    engine::Color lockFrontColor = LockFrontColor;

private:
    engine::Callback<int> onSelect;
};

/// The grid of cards, made once the class manager is up.
class PlayerClassItemContent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassItemContent>& type);

    static constexpr int kPerRow = 4;
    static constexpr int kPlaceholders = 3;
    /// A class that is never listed.
    static constexpr int kHiddenClassId = 1056;

    void Init(engine::Callback<int> onSelectPlayerClass);
    void CreateItems();
    void UpdateContentSize();
    void UpdateItems();
    void SelectItem(int classId);
    PlayerClassItem* ItemOf(int classId) const;
    int SelectedId() const { return currSelectItemId; }

    engine::Ref<engine::RectTransform> viewportContent;
    engine::Ref<engine::RectTransform> container;
    engine::TemplateRef itemTemplate;

private:
    void WhenDestroyed() override;
    PlayerClassItem* MakeCard();

    engine::OrderedMap<int, engine::Ref<PlayerClassItem>> items;
    std::vector<engine::Ref<PlayerClassItem>> placeholders;
    engine::Callback<int> onSelectPlayerClassAction;
    float cardHeight = 0;
    int currSelectItemId = 0;
    bool created = false;
};

} // namespace game
