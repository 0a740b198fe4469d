// The reward chest station: the hero puts in the best chest he owns, it opens on the wall clock, and its
// equipment and resources are his when he comes back for them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/costs/Cost.h"

namespace engine {
class Image;
class MeshRenderer;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class CostItem;
class DropResourcesAnimation;
class PlayerActionWithProgressBar;
class ShowableComponent;
class ShowWorldElements;

/// One kind of chest: what it gives, how long it takes to open, and which model shows it.
struct RewardChestData {
    std::vector<int> Equipments;
    std::vector<Cost> Resources;
    /// Seconds.
    float CraftTime = 0;
    Cost NeedResource;
    int Stage = 0;
};

/// The station's record. A chest id with a start time of 0 is a chest whose opening an ad finished.
struct RewardChestSave {
    static constexpr const char* SaveKey = "RewardChest";
    /// Unix seconds of the local clock; 0 when no opening runs.
    double StartTime = 0;
    int ChestId = 0;
    bool FirstChest = false;
    static void Describe(engine::Type<RewardChestSave>& type);
};

/// One chest opens at a time. The record is written at every save event under "RewardChest" + TempSaveId.
class FastRewardChest final : public engine::Component {
public:
    static void Describe(engine::Type<FastRewardChest>& type);

    static constexpr int kChestSmall = 1011;
    static constexpr int kChestMedium = 1012;
    static constexpr int kChestLarge = 1013;
    static constexpr const char* kAdPlacement = "RewardChest";
    static constexpr const char* kMarkerId = "RewardChest";
    static constexpr int kMaxFlyingPieces = 100;
    static constexpr int kMaxRewardPieces = 10;

    /// The chest kinds, by chest id, in the order in which the best one owned is chosen (the last wins).
    static const engine::OrderedMap<int, RewardChestData>& ChestDatas();
    /// The last chest kind of which the stock holds one; 0 when none.
    static int BestChestOwned();

    void OnZoneEnter();
    void OnZoneExit();
    /// The bar's completion: puts the best chest in, when no opening runs and the hero owns one.
    void StartOpenChest();
    /// The ad's reward: the opening ends at the next update.
    void SpeedUp();
    bool IsCraftReady() const { return isCraftReady; }
    const RewardChestSave& Record() const { return save; }

    std::string TempSaveId;
    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;
    engine::Ref<PlayerActionWithProgressBar> actionProgressBar;
    engine::Ref<ShowWorldElements> window;
    /// The chest models by stage; the first also shows the empty station, in the ghost colour.
    std::vector<engine::Ref<engine::MeshRenderer>> viewStages;
    engine::Color ghostColor{0.6f, 0.8f, 1.0f, 0.45f};
    engine::Color realColor{1, 1, 1, 1};
    engine::Ref<ShowableComponent> progressBar;
    engine::Ref<ShowableComponent> costItemsPanel;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Text> barText;
    engine::Ref<engine::Image> chestIconImage;
    engine::Ref<engine::Object> craftReadyImage;
    std::vector<engine::Ref<CostItem>> costItems;
    engine::Ref<engine::Object> arrow;
    engine::SceneEvent<> onStartOpenChest;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Save();
    void CanOpen(bool& can);
    void OnStockChanged(int resourceId, int count);
    void OnStockAdded(int resourceId, int count);
    void OnStockTaken(int resourceId, int count);
    void UpdateArrow();
    void UpdateCostItem();
    void StartCraft();
    engine::Routine Countdown();
    void CompleteCraft();
    void TakeReward();
    void ShowAdPopup();
    void ShowStage(int stage, bool real);
    float Elapsed() const;
    const RewardChestData* Current() const;

    RewardChestSave save;
    engine::Ref<DropResourcesAnimation> dropResourcesAnimation;
    engine::RoutineId countdown;
    bool isCraftReady = false;
    bool isTrigger = false;
};

} // namespace game
