// Every characteristic of the hero that matters to a player, everything included, with a tip for each.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

class CharacteristicItem;
class Characteristics;

/// The rows are made once, when the first hero is met; each world's start only takes the new hero. Values are
/// read when the window opens.
class PersonageCharacteristicsContent final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageCharacteristicsContent>& type);

    static constexpr float kRowGap = 4;

    void Init();
    void UpdateItems();
    void UpdateContentSize();
    std::size_t RowCount() const { return items.Size(); }

    std::vector<int> personageCharacteristicsItems{1, 3, 4, 167, 11, 16, 119, 24, 2002, 50, 51};
    std::vector<int> additionalPercentCharacteristics;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::TemplateRef itemTemplate;

private:
    void WhenDestroyed() override;
    void OnInitWorld();
    void CreateItems();
    void OnItemButtonClick(int id);

    engine::OrderedMap<int, engine::Ref<CharacteristicItem>> items;
    engine::Ref<Characteristics> playerCharacteristics;
    float templateHeight = 0;
    bool listening = false;
};

class PersonageCharacteristicsWindow final : public WindowBase {
public:
    static void Describe(engine::Type<PersonageCharacteristicsWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { Hide(); }

    engine::Ref<PersonageCharacteristicsContent> content;
    engine::Ref<engine::Button> backTapCloseButton;

private:
    void OnBackTap();
};

} // namespace game
