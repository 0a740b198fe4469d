// The spell craft bench: the hero lays runes into its slots in the craft window, and the bench crafts one spell at
// a time on the wall clock. The finished spell waits in the bench until the window takes it and teaches it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"

namespace engine {
class Animator;
}

namespace game {

class Craft;
class GardenBedBuildingPanel;
class Warehouse;

/// Idle, crafting one spell, or holding the finished one. A bench outside any land tile (in a carriage) starts
/// itself when it wakes. Its upgrade 0 is the number of open rune slots.
class SpellCraftBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<SpellCraftBuilding>& type);

    /// Every refresh: each second while crafting and after every change.
    engine::Event<> OnUpdateUI;
    /// A craft finished, also one found finished at start for the time the game was closed.
    engine::Event<> OnCraftComplete;

    /// Refused while a spell is queued or waits, or when the stock lacks the price; pays only when it starts.
    bool StartCraft(int spellId, const CostData& price);
    bool IsCraftingNow() const;
    bool IsCraftReady() const;
    /// (duration, elapsed) in seconds while crafting, else (0, 0).
    std::pair<float, float> GetCraftTime() const;
    /// The finished spell, emptying the store; 0 when none waits.
    int TakeCraft();
    /// Finishes the queued craft at once; false when nothing was queued.
    bool SpeedUp();
    /// The value of upgrade 0 at its current level; 0 before the bench works.
    int OpenRuneSlots() const;
    /// The spell in production, 0 when idle.
    int CurrentCraftSpell() const;

    /// "Action1" asks whether a craft could start now.
    bool CanComplete(std::string_view eventName) override;
    void CopyFromAnother(BuildingBase& other) override;

    engine::Ref<GardenBedBuildingPanel> panel;
    std::string startCraftSound;
    std::string takeCraftSound;
    engine::SceneEvent<> onStartCraft;
    engine::SceneEvent<> onTakeCraft;
    engine::Ref<engine::Animator> animator;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void UpdateUI();
    void OnTakeFromWarehouse();
    void OnCompleteCraft(int, int, int);
    bool IsTutorialCraft() const;
    int DataSeconds() const;

    SpellCraftBuildingComponentData data;
    engine::Ref<Warehouse> warehouse;
    engine::Ref<Craft> craft;
    int produceTime = 1;
};

} // namespace game
