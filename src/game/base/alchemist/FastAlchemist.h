// The alchemist: stand at its table with the price in stock until the ring fills, and a potion brews on the wall
// clock. The very first brew of a game is a cheap, quick one of a fixed potion; every later one costs more, takes
// longer and gives a potion drawn from a list.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class PlayerActionWithProgressBar;
class ShowWorldElements;

/// One alchemist's brew.
struct AlchemistSave {
    static constexpr const char* SaveKey = "Alchemist";
    /// Unix seconds (UnixTime::TimeSeconds) at which the brew started; 0 while nothing brews or waits.
    double StartTime = 0;

    static void Describe(engine::Type<AlchemistSave>& type);
};

/// Whether the first brew of the game was taken; shared by every alchemist.
struct AlchemistGlobalSave {
    static constexpr const char* SaveKey = "AlchemistGlobal";
    bool FirstCraft = false;

    static void Describe(engine::Type<AlchemistGlobalSave>& type);
};

/// Static; loads its record on first use and writes it at every save event.
class FastAlchemistGlobal {
public:
    /// The first brew has been taken.
    static bool GetSave();
    static void TakeFistCraft();
    static void Save();
    /// Forgets the record; the next use loads it again.
    static void ResetForTests();
};

/// Brews one potion at a time. The price is paid when the ring fills; the potion is taken by standing at the table
/// once it is ready, or at once when the hero is still there.
class FastAlchemist final : public BuildingBase {
public:
    static void Describe(engine::Type<FastAlchemist>& type);

    static constexpr const char* kStartSound = "BrewStart";
    static constexpr const char* kFinishSound = "BrewFinish";
    /// Off-screen markers, each followed by the unit id.
    static constexpr const char* kReadyMarker = "Alchemist";
    static constexpr const char* kFirstCraftMarker = "AlchemistFirstCraft";
    /// Seconds the panels take to swap.
    static constexpr float kFadeSeconds = 0.25f;
    /// Seconds of standing before the ring fills.
    static constexpr float kBarSeconds = 3;
    /// Seconds the flash over the cauldron shows when a potion is taken.
    static constexpr float kFxSeconds = 1;

    /// Pays and starts a brew; nothing while one brews or waits, or while the stock lacks the price.
    void OnCraftButton();
    /// The price, seconds and potion of the next brew, which the shared first-brew flag decides.
    const CostData& CurrentCost() const;
    float CurrentTime() const;
    bool IsCraftNow() const { return isCraftNow; }
    bool IsCraftReady() const { return isCraftReady; }
    const AlchemistSave& Brew() const { return save; }

    /// Seconds of a regular brew.
    float craftTime = 300;
    /// Potion ids of a regular brew, drawn with equal chance.
    std::vector<int> crafts{133, 1026, 1029};
    CostData craftCost{{Cost(25, 150), Cost(130, 60)}};
    int firstCraftId = 133;
    /// Seconds of the first brew.
    float firstCraftTime = 3;
    CostData firstCraftCost{{Cost(25, 5), Cost(130, 2)}};

    engine::Ref<ShowWorldElements> window;
    engine::Ref<engine::Object> progressBar;
    engine::Ref<engine::Object> costItemsPanel;
    engine::Ref<engine::WorldText> barText;
    engine::Ref<engine::SpriteRenderer> barImage;
    engine::Ref<engine::Object> craftReadyImage;
    /// One line for each entry of the price, in order, "held/needed" and red while short; lines past the price
    /// are hidden.
    std::vector<engine::Ref<engine::WorldText>> costItems;
    /// The icon beside each line.
    std::vector<engine::Ref<engine::SpriteRenderer>> costIcons;
    engine::Ref<PlayerActionWithProgressBar> actionProgressBarController;
    engine::Ref<engine::Object> potionCraftFx;
    engine::SceneEvent<> onTakePotion;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    // Named apart from the base's LoadSave and Save, whose building record would otherwise be lost.
    void LoadBrew();
    void SaveBrew();
    SaveKeyPair BrewKey() const;
    void CanCraft(bool& can);
    void StartCraft();
    void CompleteCraft();
    void TakeCraft();
    void UpdateCostItems();
    void UpdateBar(float elapsed);
    void ShowBar(bool bar);
    void OnStockChanged(int resourceType, int count);
    void OnStockAdded(int resourceType, int count);
    void HideFx();
    std::string MarkerId(const char* kind) const;
    /// Leads the player here once the first brew is affordable.
    void CheckFirstCraftMarker();

    AlchemistSave save;
    DelayCallData fxDelay;
    bool loaded = false;
    bool isCraftNow = false;
    bool isCraftReady = false;
    bool heroInZone = false;
};

} // namespace game
