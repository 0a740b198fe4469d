#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/base/workers/WorkerBuildingWarehouseView.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/devtools/ViewGameSettings.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/units/visuals/HealthBarColor.h"

namespace {

using game::ViewGameSettingsDataManager;
using Service = ViewGameSettingsDataManager::TestManager;

class ViewGameSettingsTest : public test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        Service::ResetForTests();
    }
    void TearDown() override {
        Service::ResetForTests();
        EngineTest::TearDown();
    }

    // The shipped record, switched as the capture wants it before the game starts.
    static ViewGameSettingsDataManager& Switches() {
        auto* data = game::EntitiesDataManager::GetManagerData<ViewGameSettingsDataManager>();
        EXPECT_NE(data, nullptr) << "the switches ship with the game's data";
        return const_cast<ViewGameSettingsDataManager&>(*data);
    }

    // Install reads the data afresh, so the switches are set between it and the first frame.
    static void StartGame(const std::function<void(ViewGameSettingsDataManager&)>& setSwitches = {}) {
        ASSERT_TRUE(game::Install());
        if (setSwitches) setSwitches(Switches());
        test::Frames(12 * 30, 1.0f / 30); // the probe, the main scene and the first station
    }

    static int Active(const std::vector<game::HealthBarColor*>& bars) {
        int count = 0;
        for (auto* bar : bars) count += bar->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    }

    static bool MadeActive(const char* templateKey) {
        game::PrefabComponent* made = game::PrefabsManager::Instantiate(templateKey);
        EXPECT_NE(made, nullptr) << templateKey;
        return made && made->GetObject().ActiveSelf();
    }
};

TEST_F(ViewGameSettingsTest, AllSwitchesOffChangeNothing) {
    ViewGameSettingsDataManager& data = Switches();
    EXPECT_FALSE(data.HideAllViews || data.HideAllHpBars || data.HidePlayerHpBars || data.HideDialogues ||
                 data.HideEquipmentDrop)
        << "the game ships with every capture switch off";
    StartGame();
    EXPECT_FALSE(Service::FilterSubscribed());
    auto bars = engine::FindAll<game::HealthBarColor>(true);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(Active(bars), static_cast<int>(bars.size()));
    EXPECT_TRUE(MadeActive(Service::AttackTextTemplate));
    EXPECT_TRUE(MadeActive(Service::ResourceTextTemplate));
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

struct Capture {
    bool views, bars, playerBars, drops;
};

// Each case starts a game of its own, so each runs as a test of its own.
void CheckCapture(const Capture& c) {
    ViewGameSettingsTest::StartGame([&](ViewGameSettingsDataManager& data) {
        data.HideAllViews = c.views;
        data.HideAllHpBars = c.bars;
        data.HidePlayerHpBars = c.playerBars;
        data.HideEquipmentDrop = c.drops;
    });

    auto bars = engine::FindAll<game::HealthBarColor>(true);
    ASSERT_FALSE(bars.empty());
    game::PlayerBackPack* hero = game::PlayerBackPack::GetPlayerBackPack();
    ASSERT_NE(hero, nullptr);
    // The hero shows hearts on the HUD rather than a bar of his own; a bar given to him goes with either switch.
    if (auto* heroBar = hero->GetObject().GetInChildren<game::HealthBarColor>(true))
        EXPECT_EQ(heroBar->GetObject().ActiveSelf(), !(c.bars || c.playerBars));
    if (c.bars) EXPECT_EQ(ViewGameSettingsTest::Active(bars), 0);
    if (!c.bars) EXPECT_GT(ViewGameSettingsTest::Active(bars), 0) << "only the hero's bar goes";

    for (auto* panel : engine::FindAll<game::ShowWorldElements>(true))
        if (c.views) EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_EQ(Service::FilterSubscribed(), c.views);
    EXPECT_EQ(ViewGameSettingsTest::MadeActive(Service::AttackTextTemplate), !c.views);
    EXPECT_EQ(ViewGameSettingsTest::MadeActive(Service::ResourceTextTemplate), !c.views);
    // Drops go only together with the other views: the filter listens for HideAllViews alone.
    EXPECT_EQ(ViewGameSettingsTest::MadeActive("Props/Loot/DropPiece"), !(c.views && c.drops));
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(ViewGameSettingsTest, EveryViewAndBarGoesWithTheirSwitches) { CheckCapture({true, true, false, true}); }

TEST_F(ViewGameSettingsTest, TheHerosBarAloneGoesAndDropsStayWithoutTheViewsSwitch) {
    CheckCapture({false, false, true, true});
}

} // namespace
