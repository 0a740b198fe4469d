// The opener's panel: what a box in it still needs, as a bar and a countdown, or the sign that it is ready.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;
class ShowWorldElements;

/// The countdown reads the wall clock every frame; it ends once, calling its completion.
class LootboxBuildingWindow final : public engine::Component {
public:
    static void Describe(engine::Type<LootboxBuildingWindow>& type);

    void Show();
    void Hide();
    /// The empty opener's look.
    void ResetToDefault();
    /// The full bar with the ready sign.
    void CompleteOpen();
    /// Counts down the box in the opener; `onComplete` at once when its time passed while the game was closed.
    void StartOpenLootbox(engine::Callback<> onComplete);
    bool IsCounting() const { return counting; }

    engine::Ref<ShowWorldElements> window;
    engine::Ref<ShowableComponent> progressBar;
    engine::Ref<ShowableComponent> costItemsPanel;
    engine::Ref<engine::Text> barText;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Object> craftReadyImage;

private:
    engine::Routine Countdown();
    float Remaining() const;

    engine::Callback<> onComplete;
    engine::RoutineId routine;
    bool counting = false;
};

} // namespace game
