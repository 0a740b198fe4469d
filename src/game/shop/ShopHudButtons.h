// The HUD's shop and no-ads buttons, both there from quest 90 on.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class PlayGlowItemComponent;
class ShowableComponent;
enum class WindowType;
struct QuestData;

/// Shows the shop button once quest 90 is done, glowing and marked new when it first appears; the mark comes back
/// with anything new in the shop and while a free claim of the day waits. Opening the shop is the scene's wiring.
class OpenShopWindow final : public engine::Component {
public:
    static void Describe(engine::Type<OpenShopWindow>& type);

    static constexpr int StartQuestId = 90;

    void PlayGlow();
    bool IsNewShown() const;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Object> newImage;
    engine::Ref<PlayGlowItemComponent> glow;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void OnShopInformNew();
    void OnCompleteQuest(const QuestData& quest, int index);
    void CheckFreeRewards();
    void SetNew(bool shown);

    bool listensToQuests = false;
};

/// From quest 90 on until no-ads is bought; a tap opens the shop at its no-ads section.
class NoAdsButton final : public engine::Component {
public:
    static void Describe(engine::Type<NoAdsButton>& type);

    static constexpr int StartQuestId = 90;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> button;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnButtonClick();
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnPurchaseUpdate();

    bool listensToQuests = false;
    bool listensToShop = false;
};

} // namespace game
