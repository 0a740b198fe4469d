/*
 * Walks a hero in and out of a building's zone and checks that its window and its sign follow him.
 * SetUp registers the settings window and places the hero outside; Building makes one building at
 * the origin with its zone, sign and site; StandAt moves the hero and runs frames so the zone can
 * notice. The window manager is static, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/base/buildings/WindowBuilding.h"
#include "game/base/delivery/NeedResources.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::WindowType;

constexpr int kBuilt = 10770;
constexpr int kUnbuilt = 10771;
constexpr int kWood = 7;

// A gramophone-like building with the settings window behind it and a sign over it, and a hero put where he stands.
class WindowBuildingTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // Defined without a price, so it counts as built from the start; the other asks for 5
        // wood, which no test pays.
        Define(kBuilt, game::EntityType::Building);
        Define(kUnbuilt, game::EntityType::Building, Price({{kWood, 5}}));
        engine::Object& window = engine::Templates::Instantiate("Windows/SettingsWindow");
        // Registered before any building is made, since a building names its window just by type.
        game::WindowManager::Register(WindowType::SettingsWindow, *window.Get<game::SettingsWindow>());
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        StandAt(6);
    }
    void TearDown() override {
        // The manager still refers to this test's window, so it is reset before the base teardown.
        game::WindowManager::Reset();
        BaseTest::TearDown();
    }
    game::WindowBuilding& Building(int id, WindowType window, int unitId) {
        engine::Object& object = engine::Object::Create("Gramophone");
        object.Add<game::IDComponent>().ID = id;
        // The site is added before the building itself, so it is in place by the time Initialize
        // runs.
        if (id == kUnbuilt) object.Add<game::NeedResources>();
        sign = &engine::Object::Create("Sign", &object);
        // Starts switched off, so a sign seen later was switched on through the showable.
        sign->SetActive(false);
        game::ShowWorldElements& elements = object.Add<game::ShowWorldElements>();
        elements.containers = {sign};
        game::WindowBuilding& building = object.Add<game::WindowBuilding>();
        building.playerTrigger = &engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        building.windowToOpen = window;
        building.showable = &elements;
        building.unitId = unitId;
        building.Initialize();
        test::Frames(1);
        return building;
    }
    // Four frames of 0.3 s make 1.2 s for the zone to react. At 0 he stands in the zone, at 6
    // outside it.
    void StandAt(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        test::Frames(4, 0.3f);
    }
    engine::Object* hero = nullptr;
    engine::Object* sign = nullptr;
};

// Standing in the zone of a built one opens its window and shows its sign; leaving takes both away. Unbuilt, the
// zone only feeds the site, and a building without a window shows only its sign.
TEST_F(WindowBuildingTest, TheZoneOfABuiltOneOpensItsWindowAndShowsItsSign) {
    struct Case {
        const char* what;
        int id;
        WindowType window;
        bool opens;
        bool shows;
    };
    const Case cases[] = {
        {"built, with a window", kBuilt, WindowType::SettingsWindow, true, true},
        {"built, with no window", kBuilt, WindowType::None, false, true},
        {"not built yet", kUnbuilt, WindowType::SettingsWindow, false, false},
    };
    // Each case gets its own unitId, 1 to 3, so no building picks up the saved state of the one
    // before.
    int unitId = 0;
    for (const Case& c : cases) {
        game::WindowBuilding& building = Building(c.id, c.window, ++unitId);
        // He was at 6 while the building was made, so each case starts with a real entry into the
        // zone.
        StandAt(0);
        EXPECT_EQ(game::WindowManager::IsOpen(WindowType::SettingsWindow), c.opens) << c.what;
        EXPECT_EQ(sign->ActiveSelf(), c.shows) << c.what;
        StandAt(6);
        // Three more seconds give the window and the sign time to go before both are checked.
        test::Frames(30, 0.1f);
        EXPECT_FALSE(game::WindowManager::IsOpen(WindowType::SettingsWindow)) << c.what;
        EXPECT_FALSE(sign->ActiveSelf()) << c.what;
        // The next building stands in the same place, and this one's zone would answer to the hero
        // as well. The sign goes with it, so it is read before this.
        engine::Object::DestroyImmediate(building.GetObject());
        test::Frames(1);
    }
}

} // namespace
