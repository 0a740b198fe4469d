/*
 * Runs a timed offer on the HUD and pays its bundle for a watched ad. A tick each second regains
 * reward points and counts down the wait; once the wait is over and the hero is free, a resource
 * is picked by weight and handed to the button. The offer ends when the button's bar has drained
 * or when a claim is booked, and both ways hide it and start the next wait. The saved record is
 * one static shared by all controllers, loaded when a controller starts and written on the
 * application's save event.
 */
#include "game/shop/PopupRewardAdOffer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/registry/CacheComponents.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ButtonIdleAnimation.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

constexpr float kCanvasWidth = 1080;
constexpr int kMaxPieces = 10;

struct State {
    PopupRewardAdOfferSave save;
    bool loaded = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Cuts the fraction off, so the running countdown rounds up before it calls this.
std::string SecondsText(float seconds) { return std::to_string(static_cast<int>(seconds)) + "s"; }

} // namespace

ENGINE_REGISTER(RewardOfferResourceScaleData);
ENGINE_REGISTER(PopupRewardAdOfferData);
ENGINE_REGISTER(SpecialOfferDataManager);
ENGINE_REGISTER(PopupRewardAdOfferSave);
ENGINE_REGISTER(RewardAdOfferItem);
ENGINE_REGISTER(PopupRewardAdOffer);

void RewardOfferResourceScaleData::Describe(engine::Type<RewardOfferResourceScaleData>& type) {
    type.Field("DefaultCount", &RewardOfferResourceScaleData::DefaultCount);
    type.Field("ScaleCount", &RewardOfferResourceScaleData::ScaleCount);
    type.Field("QuestId", &RewardOfferResourceScaleData::QuestId);
    type.Field("Priority", &RewardOfferResourceScaleData::Priority);
    type.Field("LimitCount", &RewardOfferResourceScaleData::LimitCount);
}

void PopupRewardAdOfferData::Describe(engine::Type<PopupRewardAdOfferData>& type) {
    type.Field("StartFromQuestId", &PopupRewardAdOfferData::StartFromQuestId);
    type.Field("CooldownTime", &PopupRewardAdOfferData::CooldownTime);
    type.Field("ShowTime", &PopupRewardAdOfferData::ShowTime);
    type.Field("MaxRewardPointsCount", &PopupRewardAdOfferData::MaxRewardPointsCount);
    type.Field("RewardPointCooldown", &PopupRewardAdOfferData::RewardPointCooldown);
    type.Field("ResourceCountScale", &PopupRewardAdOfferData::ResourceCountScale);
}

void SpecialOfferDataManager::Describe(engine::Type<SpecialOfferDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("PopupRewardAdOfferData", &SpecialOfferDataManager::PopupRewardAdOfferData);
}

void PopupRewardAdOfferSave::Describe(engine::Type<PopupRewardAdOfferSave>& type) {
    type.Field("LimitCountRewardAdOffers", &PopupRewardAdOfferSave::LimitCountRewardAdOffers);
    type.Field("AvailableRewardsCount", &PopupRewardAdOfferSave::AvailableRewardsCount);
    type.Field("RewardPointStartCooldown", &PopupRewardAdOfferSave::RewardPointStartCooldown);
}

// --- the button ---------------------------------------------------------------------------------------------------

void RewardAdOfferItem::Describe(engine::Type<RewardAdOfferItem>& type) {
    // Only the showable has to be set; the other parts are tested before each use.
    type.Field("showable", &RewardAdOfferItem::showable).Required();
    type.Field("button", &RewardAdOfferItem::button);
    type.Field("countText", &RewardAdOfferItem::countText);
    type.Field("timeText", &RewardAdOfferItem::timeText);
    type.Field("iconImage", &RewardAdOfferItem::iconImage);
    type.Field("fillImage", &RewardAdOfferItem::fillImage);
    type.Field("glowImage", &RewardAdOfferItem::glowImage);
}

void RewardAdOfferItem::WhenCreated() {
    if (button) button->OnClick.Add({this, &RewardAdOfferItem::OnButtonClick});
}

void RewardAdOfferItem::UpdateItem(int id, int count, float showTime, engine::Callback<> onEndedShowTime) {
    currId = id;
    currCount = count;
    currShowTime = showTime;
    if (iconImage) {
        const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
        iconImage->SetSprite(sprite ? sprite->name : std::string());
    }
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    if (!fillImage) return;
    // The drain of an earlier offer may still be running. Left alive, it would pull at the same
    // bar, and its end would close the new offer too soon.
    engine::tween::Kill(*fillImage);
    fillImage->fillAmount = 1;
    if (timeText) timeText->SetText(SecondsText(showTime));
    // This tween is the offer's clock: the seconds shown are worked out from the bar, and its end
    // calls onEndedShowTime. The ease must stay linear for the text to keep time. With 20 seconds
    // in all, a bar at 0.43 stands for 8.6 seconds and reads "9s".
    engine::tween::Field(*fillImage, &engine::Image::fillAmount, 0.0f, showTime)
        .Ease(engine::Easing::Linear)
        .OnUpdate({this,
                   [this] {
                       if (timeText && fillImage)
                           timeText->SetText(SecondsText(std::ceil(fillImage->fillAmount * currShowTime)));
                   }})
        .OnComplete(std::move(onEndedShowTime));
}

void RewardAdOfferItem::Show() {
    if (glowImage) {
        // Hide leaves the glow's loop running, so it is stopped here and the alpha put back to 1;
        // otherwise each offer would add another loop, starting from whatever alpha the last one
        // had reached.
        engine::tween::Kill(*glowImage);
        glowImage->alpha = 1;
    }
    showable->Show();
    if (glowImage)
        engine::tween::Field(*glowImage, &engine::CanvasGroup::alpha, 0.0f, kGlowSeconds)
            .Ease(engine::Easing::InOutQuad)
            .Loops(-1, engine::tween::LoopType::Yoyo);
    if (button) button->GetObject().SetActive(true);
}

void RewardAdOfferItem::Hide(engine::Callback<> onComplete, float delay) {
    showable->Hide(std::move(onComplete), ShowableComponent::kFadeSeconds, delay);
    // The button goes at once, while the fade and its delay are still to come, so a disappearing
    // offer cannot be tapped.
    if (button) button->GetObject().SetActive(false);
}

void RewardAdOfferItem::OnButtonClick() {
    if (!AdsManager::CanShowRewardedAd(AdPlacementName)) {
        const auto* rect = Get<engine::RectTransform>();
        // Kept to at least 1 because it is a divisor below.
        const float screenWidth = static_cast<float>(std::max(engine::Draw2D::ScreenSize().x, 1));
        const engine::PixelRect shown = rect ? rect->ScreenRect() : engine::PixelRect{};
        // The middle of the button, turned from screen pixels into canvas units: on a screen 720
        // pixels wide, 360 becomes 360 * 1080 / 720 = 540. Without a rectangle the notice goes to
        // the origin.
        const engine::Vec2 at = (shown.min + shown.max) * 0.5f * (kCanvasWidth / screenWidth);
        GameNotifications::Show(at, LocalesManager::Locale(kNotReadyText), GameNotifications::kDefaultSeconds);
        return;
    }
    // The bundle on the button now is the one the ad pays, even if the offer has changed by the time it ends.
    const int id = currId;
    const int count = currCount;
    AdsManager::ShowRewardedAd({this, [this, id, count](bool watched) { RewardedAdComplete(watched, id, count); }},
                               AdPlacementName);
}

void RewardAdOfferItem::RewardedAdComplete(bool watched, int id, int count) {
    // An ad that was not watched pays nothing and costs no point, and the offer stays up for the
    // rest of its time. An id of 0 is the button before its first UpdateItem.
    if (!watched || id <= 0) return;
    Analytics::OnWatchRewardedAd(AdPlacementName, std::to_string(id), "null",
                                 std::to_string(count) + "_" + std::to_string(QuestManager::GetCurrentQuestIndex()));
    // Credited before the hero is looked up, so the reward does not depend on there being one to
    // drop the pieces at.
    Stock::Add(id, count, GameAnalResType::PlayerActivity, "", true);
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        DropObjectManager::SpawnDropObject(id, hero->GetTransform().Position(), 1, false, count, kMaxPieces,
                                           DropObjectAnim::DropAndTake);
    Hide();
    // The controller sets this in its WhenStarted; there it books the claim, spends the point and
    // starts the next wait.
    onCompleteAction(id);
}

// --- the controller -----------------------------------------------------------------------------------------------

void PopupRewardAdOffer::Describe(engine::Type<PopupRewardAdOffer>& type) {
    type.Field("item", &PopupRewardAdOffer::item).Required();
    type.Field("anim", &PopupRewardAdOffer::anim);
}

PopupRewardAdOfferSave& PopupRewardAdOffer::GetSave() { return S().save; }

PopupRewardAdOfferSave PopupRewardAdOffer::CreateDefaultSave() { return {}; }

void PopupRewardAdOffer::LoadSave() {
    auto loaded = SaveLoadDataManager::TryLoadValue<PopupRewardAdOfferSave>(SaveKey);
    // With no record to load, the cooldown start is 0, so CalculateOfflineRewardsPoints sees a
    // huge elapsed time and a new player begins with a full bank.
    S().save = loaded ? std::move(*loaded) : CreateDefaultSave();
    S().loaded = true;
}

void PopupRewardAdOffer::Save() {
    // Until LoadSave has run, the record holds only defaults, and writing them would replace the
    // player's stored progress.
    if (state && state->loaded) SaveLoadDataManager::SaveValue(SaveKey, state->save);
}

void PopupRewardAdOffer::WhenCreated() {
    listensToWorld = true;
    WorldManager::OnInitialization.Add({this, &PopupRewardAdOffer::OnInitialization});
}

void PopupRewardAdOffer::WhenStarted() {
    isWork = true;
    item->onCompleteAction = {this, &PopupRewardAdOffer::OnTakeResource};
    item->Hide();
    // The settings are copied, so the sorting below leaves the shared record as it was. Without a
    // settings record the resource map stays empty, GetRandomId finds nothing and no offer comes
    // up.
    if (const auto* data = EntitiesDataManager::GetManagerData<SpecialOfferDataManager>())
        dataManager = data->PopupRewardAdOfferData;
    // Later keys overwrite earlier ones as the multipliers are walked, so they go in ascending order.
    for (auto& [id, resource] : dataManager.ResourceCountScale) {
        std::vector<std::pair<int, float>> entries(resource.ScaleCount.begin(), resource.ScaleCount.end());
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Emptied before the refill so that the order comes from the inserts alone; assigning to a
        // key still present could leave it in its old place.
        resource.ScaleCount = {};
        for (const auto& [key, value] : entries) resource.ScaleCount.InsertOrAssign(key, value);
    }
    // Has to follow the settings, since it takes the first wait from CooldownTime.
    OnShowEndItem();
    LoadSave();
    // Needs both the settings and the loaded record: it measures from the saved cooldown start and
    // fills up to the configured maximum.
    CalculateOfflineRewardsPoints();
    ApplicationLoader::SaveEvent.Add(&PopupRewardAdOffer::Save);
    started = true;
}

void PopupRewardAdOffer::WhenDestroyed() {
    if (listensToWorld) WorldManager::OnInitialization.Remove({this, &PopupRewardAdOffer::OnInitialization});
    FrameUpdateEvent::OnSecondTick.Remove({this, &PopupRewardAdOffer::OnSecondTick});
    CutSceneManager::OnStartCutScene.Remove({this, &PopupRewardAdOffer::OnStartCutScene});
    CutSceneManager::OnFinishCutScene.Remove({this, &PopupRewardAdOffer::OnFinishCutScene});
    // Save is static, so its handler is the same for every controller. One destroyed before it
    // started must not take away the handler another has added.
    if (started) ApplicationLoader::SaveEvent.Remove(&PopupRewardAdOffer::Save);
}

// The hero is taken anew at every world; the events are joined once.
void PopupRewardAdOffer::OnInitialization() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    auto* shooting = hero ? CacheComponents::GetCachedComponent<PlayerShooting>(&hero->GetObject()) : nullptr;
    playerShooting = shooting ? engine::Ref<PlayerShooting>(*shooting) : engine::Ref<PlayerShooting>();
    // This runs again at each world, so the handlers are taken off before they are added. A second
    // tick handler would make the wait run down twice as fast.
    CutSceneManager::OnStartCutScene.Remove({this, &PopupRewardAdOffer::OnStartCutScene});
    CutSceneManager::OnFinishCutScene.Remove({this, &PopupRewardAdOffer::OnFinishCutScene});
    FrameUpdateEvent::OnSecondTick.Remove({this, &PopupRewardAdOffer::OnSecondTick});
    CutSceneManager::OnStartCutScene.Add({this, &PopupRewardAdOffer::OnStartCutScene});
    CutSceneManager::OnFinishCutScene.Add({this, &PopupRewardAdOffer::OnFinishCutScene});
    FrameUpdateEvent::OnSecondTick.Add({this, &PopupRewardAdOffer::OnSecondTick});
}

// Holds back only the wait and the start of an offer. Points are still regained during a
// cut-scene, and the bar of an offer already up is not touched.
void PopupRewardAdOffer::OnStartCutScene(int) { isWork = false; }
void PopupRewardAdOffer::OnFinishCutScene(int) { isWork = true; }

int PopupRewardAdOffer::GetRewardsPointsCount() const { return state ? state->save.AvailableRewardsCount : 0; }

// A hero gone with world travel is not fighting, but neither is there anyone to offer to: not now.
bool PopupRewardAdOffer::CanShowNow() const {
    if (!playerShooting) return false;
    return !playerShooting->IsAttackTarget() && !BossFightManager::IsBossFightNow();
}

// Pays the points earned since the saved cooldown start and carries the rest over. With a cooldown
// of 600 seconds and 1500 elapsed, it adds 2 points and sets the start 300 seconds back, so the
// next point is due in 300 seconds.
void PopupRewardAdOffer::CalculateOfflineRewardsPoints() {
    PopupRewardAdOfferSave& save = S().save;
    if (dataManager.RewardPointCooldown <= 0) return;
    const double now = UnixTime::TimeSeconds();
    const double elapsed = now - save.RewardPointStartCooldown;
    const double cooldown = dataManager.RewardPointCooldown;
    const double steps = std::floor(elapsed / cooldown);
    // Below zero when the clock now reads earlier than the saved start; the record is left alone,
    // and points resume once the clock has passed that start by a full cooldown.
    if (steps < 0) return;
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    const int n = steps > 1e9 ? 1000000000 : static_cast<int>(steps);
    // Negative when the bank holds more than the maximum and at least one cooldown has not been
    // ruled out: 5 saved against a maximum of 3 gives -2, which trims the bank to 3.
    const int k = std::min(n, dataManager.MaxRewardPointsCount - save.AvailableRewardsCount);
    // Either the bank is full or less than one cooldown has passed. The start stays as it is, so
    // the part already waited is not lost.
    if (k == 0) return;
    save.AvailableRewardsCount += k;
    save.RewardPointStartCooldown = now - std::fmod(elapsed, cooldown);
}

void PopupRewardAdOffer::CheckRewardPointCooldown() {
    PopupRewardAdOfferSave& save = S().save;
    if (save.AvailableRewardsCount >= dataManager.MaxRewardPointsCount) return;
    const double now = UnixTime::TimeSeconds();
    if (now - save.RewardPointStartCooldown < dataManager.RewardPointCooldown) return;
    // A late tick still gives a single point, and the time beyond the cooldown is dropped, unlike
    // in the offline count at the start.
    save.RewardPointStartCooldown = now;
    AddRewardPoint(1, false);
}

void PopupRewardAdOffer::AddRewardPoint(int count, bool ignoreMaxCount) {
    PopupRewardAdOfferSave& save = S().save;
    save.AvailableRewardsCount += count;
    // With ignoreMaxCount the bank may rise above the maximum; CheckRewardPointCooldown then adds
    // nothing until enough points are spent.
    if (!ignoreMaxCount)
        save.AvailableRewardsCount = std::min(save.AvailableRewardsCount, dataManager.MaxRewardPointsCount);
}

void PopupRewardAdOffer::RemoveRewardPoint() {
    PopupRewardAdOfferSave& save = S().save;
    // While the bank is full the cooldown does not run; the first point spent starts it.
    if (save.AvailableRewardsCount >= dataManager.MaxRewardPointsCount)
        save.RewardPointStartCooldown = UnixTime::TimeSeconds();
    // The point is spent at the claim, not when the offer appears, so an offer left to run out
    // costs nothing.
    --save.AvailableRewardsCount;
}

void PopupRewardAdOffer::OnSecondTick() {
    // Comes before the checks below, so points are regained while an offer is up, during
    // cut-scenes and with an empty bank.
    CheckRewardPointCooldown();
    if (!isWork || !isCooldown || !state || S().save.AvailableRewardsCount <= 0) return;
    leftTime -= 1;
    // If the hero is in a fight when the wait is over, leftTime goes on below zero and the test is
    // repeated each second until he is free.
    if (leftTime <= 0 && CanShowNow()) {
        // Cleared before StartWork, which sets it again through OnShowEndItem when there is
        // nothing to offer. In the other order it would end up false with no offer on screen, and
        // no later tick would start one.
        isCooldown = false;
        StartWork();
    }
}

void PopupRewardAdOffer::StartWork() {
    const int id = GetRandomId();
    currId = id;
    // Nothing is unlocked or every limit is reached: the point is kept and a full CooldownTime
    // passes before the next try.
    if (id == -1) {
        OnShowEndItem();
        return;
    }
    const RewardOfferResourceScaleData* resource = dataManager.ResourceCountScale.Find(id);
    // Rounded up, so a fraction favours the player: 15 at a multiplier of 1.5 is 22.5 and gives
    // 23.
    const int count = engine::CeilToInt(GetScale(id) * static_cast<float>(resource ? resource->DefaultCount : 0));
    ShowItem(id, count, dataManager.ShowTime);
}

void PopupRewardAdOffer::ShowItem(int id, int count, float showTime) {
    // The button is filled in before it is shown, and the end of its bar comes back to
    // OnShowEndItem.
    item->UpdateItem(id, count, showTime, {this, &PopupRewardAdOffer::OnShowEndItem});
    item->Show();
    if (anim) anim->StartAnim();
}

// The common end of an offer that ran out, one that was claimed and a pick that found nothing;
// WhenStarted also uses it to set up the first wait.
void PopupRewardAdOffer::OnShowEndItem() {
    item->Hide();
    isCooldown = true;
    leftTime = dataManager.CooldownTime;
    currId = 0;
    if (anim) anim->StopAnim();
}

int PopupRewardAdOffer::GetRandomId() const {
    const PopupRewardAdOfferSave& save = S().save;
    std::vector<std::pair<int, int>> kept;
    int sum = 0;
    for (const auto& [id, resource] : dataManager.ResourceCountScale) {
        if (!QuestManager::IsCompleteQuest(resource.QuestId)) continue;
        const int* claims = save.LimitCountRewardAdOffers.Find(id);
        // OnTakeResource books claims only where the limit is above zero, so a resource without a
        // limit normally has no entry here and passes.
        if (claims && *claims == resource.LimitCount) continue;
        kept.emplace_back(id, resource.Priority);
        sum += resource.Priority;
    }
    // Each resource owns as many numbers as its weight. With weights 5, 3 and 2, a draw of 1 to 5
    // takes the first, 6 to 8 the second and 9 or 10 the third: 6 - 5 leaves 1, then 1 - 3 falls
    // below zero. With nothing kept, the loop is skipped and -1 comes back.
    int r = engine::Random::Global().Range(1, sum + 1);
    for (const auto& [id, priority] : kept) {
        r -= priority;
        // A resource of weight 0 stays in the list but cannot be picked.
        if (priority > 0 && r <= 0) return id;
    }
    return -1;
}

float PopupRewardAdOffer::GetScale(int id) const {
    const RewardOfferResourceScaleData* resource = dataManager.ResourceCountScale.Find(id);
    if (!resource) return 1;
    float scale = 1;
    const int index = QuestManager::GetCurrentQuestIndex();
    // Walks the ascending keys and keeps the last one reached: with 0 to 1, 5 to 1.5 and 10 to 2,
    // quest index 7 gives 1.5. An index below the lowest key leaves 1.
    for (const auto& [key, value] : resource->ScaleCount) {
        // Tested on the first pass, before a multiplier is taken, so a resource whose quest is not
        // complete keeps a scale of 1.
        if (resource->QuestId != 0 && !QuestManager::IsCompleteQuest(resource->QuestId)) return scale;
        if (index >= key) scale = value;
    }
    return scale;
}

// The claim is booked under the resource the button granted: the offer may have ended while the ad played.
void PopupRewardAdOffer::OnTakeResource(int id) {
    PopupRewardAdOfferSave& save = S().save;
    if (const RewardOfferResourceScaleData* resource = dataManager.ResourceCountScale.Find(id);
        resource && resource->LimitCount > 0)
        ++save.LimitCountRewardAdOffers[id];
    RemoveRewardPoint();
    // If the offer ran out while the ad played, the wait was already running; it starts again in
    // full from here.
    OnShowEndItem();
}

} // namespace game
