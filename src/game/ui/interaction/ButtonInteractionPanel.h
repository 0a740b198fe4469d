// The HUD strip of action buttons for the world object the hero stands at.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

class ButtonInteractionItem;
class ShowableComponent;

/// One in the HUD; the last Show wins. Its buttons are its ButtonInteractionItem children, inactive ones included;
/// a list longer than that is cut short, with an error logged.
class ButtonInteractionPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonInteractionPanel>& type);

    static constexpr float kFadeSeconds = 0.25f;

    /// The latest created; null when the HUD has none.
    static ButtonInteractionPanel* Instance();

    /// Fills button i from entry i and shows the strip; every button past the list is reset and switched off,
    /// also when the last hide's fade has not ended yet.
    void Show(const std::vector<ButtonInteractionData>& list);
    /// Fades out; once hidden every button is reset and switched off and the list forgotten.
    void Hide();
    /// Shows exactly the buttons whose entry can show, without filling them again.
    void UpdateConditions(const std::vector<ButtonInteractionData>& list);
    /// The button at `id`, or the first when `id` is past the end; null when the strip has none.
    ButtonInteractionItem* GetItem(int id);
    int ItemCount() const { return static_cast<int>(items.size()); }
    /// How many entries the shown list has; 0 once hidden.
    int ShownCount() const { return static_cast<int>(currData.size()); }
    bool IsShow() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    void CollectItems();
    void ResetFrom(std::size_t first);
    void AfterHide();

    engine::Ref<ShowableComponent> showableComponent;
    std::vector<engine::Ref<ButtonInteractionItem>> items;
    std::vector<ButtonInteractionData> currData;
};

/// Static; the way world objects reach the strip. Nothing happens while the HUD has no strip.
class ButtonInteractionManager {
public:
    static void Show(const std::vector<ButtonInteractionData>& list);
    static void Hide();
    static void UpdateConditions(const std::vector<ButtonInteractionData>& list);
};

} // namespace game
