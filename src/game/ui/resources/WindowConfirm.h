// The game's one confirmation dialog: plain, or with a price on its confirm button and a row of rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class CostItem;
class ShowableComponent;

/// One in the interface. Each answer runs the action given with the latest question, then the dialog fades
/// and forgets its rewards and price.
class WindowConfirm final : public engine::Component {
public:
    static void Describe(engine::Type<WindowConfirm>& type);

    /// Null while the interface has none.
    static WindowConfirm* Instance();

    void ShowWindowConfirm(engine::Callback<> onConfirm, engine::Callback<> onCancel, const std::string& description,
                           const std::string& title = "Confirm");
    /// Rewards in the map's order, filling the reward entries from the first; the price on the confirm button.
    void ShowWindowConfirm(engine::Callback<> onConfirm, engine::Callback<> onCancel, const std::string& description,
                           const engine::OrderedMap<int, int>& rewards, int costId, int costCount,
                           const std::string& title = "Confirm");
    void OnConfirmButton();
    void OnCancelButton();
    bool IsShown() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void Open(engine::Callback<> onConfirm, engine::Callback<> onCancel, const std::string& description,
              const std::string& title);
    void Answer(const engine::Callback<>& action);
    void ResetLook();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> confirmButtonText;
    engine::Ref<CostItem> buttonCostItem;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Object> grid;
    std::vector<engine::Ref<CostItem>> items;
    engine::Callback<> onConfirmAction;
    engine::Callback<> onCancelAction;
};

} // namespace game
