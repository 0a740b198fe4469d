// The HUD's pop-up offer: now and then a bundle of an unlocked resource for watching an ad, rationed by reward
// points that come back on the wall clock, also while the game is closed.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/data/EntityData.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class ButtonIdleAnimation;
class PlayerShooting;
class ShowableComponent;

/// One resource the pop-up may offer.
struct RewardOfferResourceScaleData {
    int DefaultCount = 0;
    /// Quest index to multiplier: the one of the highest index not above the current quest's applies.
    engine::OrderedMap<int, float> ScaleCount;
    /// Must be complete before the resource is offered, and before its multipliers count.
    int QuestId = 0;
    /// Weight in the random pick.
    int Priority = 0;
    /// Claims allowed in all; 0 or less is no limit.
    int LimitCount = 0;

    static void Describe(engine::Type<RewardOfferResourceScaleData>& type);
};

struct PopupRewardAdOfferData {
    int StartFromQuestId = 0;
    /// Game seconds from the end of one offer to the next.
    float CooldownTime = 0;
    /// Seconds an offer stays up.
    float ShowTime = 0;
    int MaxRewardPointsCount = 0;
    /// Wall-clock seconds to regain one point.
    float RewardPointCooldown = 0;
    /// Resource id to its settings, in the order of the weighted pick.
    engine::OrderedMap<int, RewardOfferResourceScaleData> ResourceCountScale;

    static void Describe(engine::Type<PopupRewardAdOfferData>& type);
};

/// The special offers' one settings record.
struct SpecialOfferDataManager final : IEManagerData {
    game::PopupRewardAdOfferData PopupRewardAdOfferData;

    static void Describe(engine::Type<SpecialOfferDataManager>& type);
};

/// Saved under "PopupRewardAdOffer".
struct PopupRewardAdOfferSave {
    /// Resource id to claims made, for resources with a limit.
    engine::OrderedMap<int, int> LimitCountRewardAdOffers;
    int AvailableRewardsCount = 0;
    /// Local wall-clock seconds when the running point cooldown began.
    double RewardPointStartCooldown = 0;

    static void Describe(engine::Type<PopupRewardAdOfferSave>& type);
};

/// The offer's button: the resource, its count, a draining bar and the seconds left. A watched ad grants the
/// bundle that was on the button when it was tapped, once.
class RewardAdOfferItem final : public engine::Component {
public:
    static void Describe(engine::Type<RewardAdOfferItem>& type);

    static constexpr const char* AdPlacementName = "PopupRewardAdOffer";
    static constexpr const char* kNotReadyText = "RewardedAd is not ready";
    static constexpr float kGlowSeconds = 1;

    void Init(engine::Callback<int> onComplete) { onCompleteAction = std::move(onComplete); }
    void UpdateItem(int id, int count, float showTime, engine::Callback<> onEndedShowTime);
    void Show();
    void Hide(engine::Callback<> onComplete = {}, float delay = 0);
    void OnButtonClick();
    /// The ad's answer for the bundle that was tapped.
    void RewardedAdComplete(bool watched, int id, int count);
    int CurrentId() const { return currId; }
    int CurrentCount() const { return currCount; }

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::CanvasGroup> glowImage;
    /// After a claim, with the resource that was granted.
    engine::Callback<int> onCompleteAction;

private:
    void WhenCreated() override;

    int currId = 0;
    int currCount = 0;
    float currShowTime = 0;
};

/// On the HUD. Points come back on the wall clock; the wait between offers counts seconds of play while a point is
/// banked and no cut-scene plays, and an offer waits for the hero to be out of any fight.
class PopupRewardAdOffer final : public engine::Component {
public:
    static void Describe(engine::Type<PopupRewardAdOffer>& type);

    static constexpr std::string_view SaveKey = "PopupRewardAdOffer";

    /// The shared record; the default one until a controller has loaded it.
    static PopupRewardAdOfferSave& GetSave();
    static void LoadSave();
    static void Save();
    static PopupRewardAdOfferSave CreateDefaultSave();

    int GetRewardsPointsCount() const;
    bool CanShowNow() const;
    /// The resource of a weighted pick among the unlocked ones below their limit; -1 when there is none.
    int GetRandomId() const;
    float GetScale(int id) const;
    void CalculateOfflineRewardsPoints();
    void CheckRewardPointCooldown();
    void AddRewardPoint(int count, bool ignoreMaxCount);
    void RemoveRewardPoint();
    void OnSecondTick();
    void StartWork();
    void ShowItem(int id, int count, float showTime);
    void OnShowEndItem();
    /// Books a claim of `id`: its limit count, and the point it costs.
    void OnTakeResource(int id);
    bool IsOffering() const { return !isCooldown; }
    float LeftTime() const { return leftTime; }
    int CurrentId() const { return currId; }

    engine::Ref<RewardAdOfferItem> item;
    engine::Ref<ButtonIdleAnimation> anim;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnInitialization();
    void OnStartCutScene(int id);
    void OnFinishCutScene(int id);

    game::PopupRewardAdOfferData dataManager;
    engine::Ref<PlayerShooting> playerShooting;
    bool isCooldown = true;
    bool isWork = true;
    bool started = false;
    bool listensToWorld = false;
    float leftTime = 0;
    int currId = 0;
};

} // namespace game
