// A delivery site: makes a thing in the world wait until the player has brought it a price in resources.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

class IPlayerZone;
class NeedResourcesViewBase;

/// How the backpack throws pieces at a site.
ENGINE_ENUM(DropResourcesAnimationType, int, OneByOneWithDelayLeftRight = 0, All = 1, OneByOneWithDelay = 2);

/// Inert until its owner calls Initialization. What was delivered is saved under the owner's key pair with
/// "NeedResources" appended, so a half-paid site stays half-paid across restarts.
class NeedResources final : public engine::Component {
public:
    static void Describe(engine::Type<NeedResources>& type);

    /// Raised when a waiting site has the hero in its zone, and when the hero leaves; the backpack carries
    /// resources to the sites it has heard of.
    static inline engine::Event<NeedResources*> OnPlayerReached;
    static inline engine::Event<NeedResources*> OnPlayerLeft;
    /// Raised the first time the hero reaches a site, with the first resource of its price, for the HUD counter.
    static inline engine::Event<int> OnCheckResource;
    /// The off-screen marker of a waiting site (id, target) and its removal (id).
    static inline engine::Event<const std::string&, engine::Object&> OnShowMarker;
    static inline engine::Event<const std::string&> OnHideMarker;

    /// Prepares the site; may wait for a quest or another site first and then repeat itself with the same
    /// arguments. `onEnoughResources`, `playerZone` and `overrideCost` may be empty; `isOpen` means the owner
    /// already counts the thing as done. The callback can run inside this call, before Initialized is set.
    void Initialization(const SaveKeyPair& saveKey, engine::Callback<> onEnoughResources, GameAnalResType source,
                        bool isOpen, IPlayerZone* playerZone = nullptr, const CostList* overrideCost = nullptr,
                        float costMultiplier = 1);
    /// One delivery, made right after the same amount left the stock.
    void AddResource(int resourceType, int count);
    /// Completes the current stage, or opens, when the price is covered or `isAlreadyOpen`.
    void CheckOpen(bool isAlreadyOpen);
    /// Opens once for the life of the object.
    void Open();
    void StartCheckPlayerBackPack();
    void StopCheckPlayerBackPack();
    /// A fresh list of what is still missing per price entry; covered entries appear with 0.
    CostData GetLeftResources() const;

    const CostData& GetCost() const { return Cost; }
    const CostData& GetSave() const { return save; }
    int GetCurrentStage() const { return currentStage; }
    /// 1 for a site without stages.
    int GetStagesCount() const;
    bool IsHasFewStages() const { return !stagesCost.empty(); }
    bool IsWaitForResources() const { return initialized && !waitForAnother && !isOpened; }
    bool IsOpened() const { return isOpened; }
    bool Initialized() const { return initialized; }
    /// The authored drop point, or the site's own object.
    engine::Object& ResourceDropTransform() const;

    engine::Event<> OnUpdateResourcesCount;
    engine::Event<NeedResources*> OnInitialization;
    engine::Event<NeedResources*> OnEnoughResources;

    CostData Cost;
    std::vector<CostData> stagesCost;
    bool ignoreResourcesAndOpen = false;
    engine::Ref<NeedResourcesViewBase> view;
    engine::Ref<engine::Object> resourceDropTransform;
    engine::Ref<NeedResources> waitForAnother;
    int waitForQuest = 0;
    bool includeCurrentQuest = false;
    bool needTargetLocation = false;
    DropResourcesAnimationType DropResourcesAnimation = DropResourcesAnimationType::OneByOneWithDelayLeftRight;

private:
    struct Arguments {
        SaveKeyPair saveKey;
        engine::Callback<> onEnoughResources;
        GameAnalResType source = GameAnalResType::None;
        bool isOpen = false;
        engine::Ref<IPlayerZone> playerZone;
        std::optional<CostList> overrideCost;
        float costMultiplier = 1;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Run(const Arguments& arguments);
    bool QuestAllows() const;
    void OnQuestAction(int questId);
    void OnAnotherInitialized(NeedResources* other);
    void OnAnotherOpened(NeedResources* other);
    void SetCost(const Arguments& arguments);
    /// The id of the nearest definition on the site's object or above it; 0 for none.
    int DefinitionId() const;
    void UpdateCost();
    void SetNextStage();
    void RefreshView();
    void Save();
    std::string MarkerId() const;

    Arguments deferred;
    bool isOpened = false;
    bool initialized = false;
    bool isCheck = false;
    bool questReleased = false;
    bool hasMarker = false;
    int currentStage = 0;
    CostData save;
    SaveKeyPair saveKey;
    SaveKeyPair stageSaveKey;
    engine::Callback<> onEnoughResourcesAction;
    GameAnalResType resourceSourceType = GameAnalResType::None;
};

} // namespace game
