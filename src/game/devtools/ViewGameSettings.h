// Switches for clean screen captures: with them on, the world loses its floating numbers, health bars, delivery
// markers, world panels and dropped items. All off, nothing changes. They act at every world initialisation.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

class PrefabComponent;
class SpawnZone;
class SpawnedUnit;

/// The capture switches, shipped all off.
struct ViewGameSettingsDataManager final : IEManagerData {
    bool HideAllViews = false;
    bool HideAllHpBars = false;
    bool HidePlayerHpBars = false;
    /// Read by nothing at world initialisation; `TestManager::HideDialogues` acts on it when called.
    bool HideDialogues = false;
    /// Acts only together with HideAllViews, whose template filter it refines.
    bool HideEquipmentDrop = false;

    static void Describe(engine::Type<ViewGameSettingsDataManager>& type);

    /// Static: started before the first scene, with no caller in the game itself.
    class TestManager {
    public:
        /// The floating damage number and the pick-up number, hidden by HideAllViews.
        static constexpr const char* AttackTextTemplate = "2421687890304";
        static constexpr const char* ResourceTextTemplate = "2321687890944";
        /// The one drop that HideEquipmentDrop leaves visible.
        static constexpr const char* KeptDropTemplate = "1911688063872";

        /// Start-up hook: applies the switches at every world initialisation of the run.
        static void Init();
        static void OnAfterAllInitialization();

        static void HideAllViews(bool hide);
        static void HideAllHpBars(bool hide);
        static void HidePlayerHpBars(bool hide);
        static void HideAllNeedResources(bool hide);
        static void HideAllWorldCanvases(bool hide);
        static void HideDialogues(bool hide);
        static void HideAllOutlines(bool hide);

        static void OnSpawnEvent(SpawnedUnit& unit);
        static void OnInstantiatePrefab(PrefabComponent& prefab);
        static bool HideAttackText(const PrefabComponent& prefab);
        static bool HideResourceText(const PrefabComponent& prefab);
        static bool HideDropComponent(const PrefabComponent& prefab);

        /// Whether the template filter is listening. For tests.
        static bool FilterSubscribed();
        /// Drops the subscriptions and references. For tests.
        static void ResetForTests();
    };
};

} // namespace game
