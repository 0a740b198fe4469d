// One characteristic as a row or a cell: its icon, its name and its value, and the same with a filled bar.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// A tap calls the action given to Init, if any; the three forms differ only in what the action hears.
class CharacteristicItem final : public engine::Component {
public:
    static void Describe(engine::Type<CharacteristicItem>& type);

    /// At most two decimals and no trailing zeros: 12.5, 3, 0.25.
    static std::string FormatNumber(float value);

    void Init(engine::Callback<int> onClick);
    void Init(engine::Callback<CharacteristicItem&> onClick);
    void Init(engine::Callback<CharacteristicItem&, std::string> onClick, std::string text);
    /// "+12.5%" with both flags; the back takes the characteristic's colour.
    void UpdateItem(int id, const std::string& title, float count, const std::string& sprite, bool percent, bool plus);
    /// The thousands form of the count.
    void UpdateItem(float count, const std::string& sprite);
    void UpdateItem(float count);
    void PlayBumpAnim();

    int CurrId = 0;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> button;

private:
    void OnClick();
    void Hook();

    engine::Callback<int> onClickId;
    engine::Callback<CharacteristicItem&> onClickItem;
    engine::Callback<CharacteristicItem&, std::string> onClickText;
    std::string clickText;
    bool hooked = false;
};

/// A characteristic with a bar filled to its share of the characteristic's maximum.
class WeaponCharacteristicItem final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponCharacteristicItem>& type);

    static constexpr float kFillSeconds = 0.1f;

    void UpdateItem(int id, const std::string& title, float count, const std::string& sprite, float maximum);

    engine::Ref<CharacteristicItem> characteristicItem;
    engine::Ref<engine::Image> fillImage;
};

} // namespace game
