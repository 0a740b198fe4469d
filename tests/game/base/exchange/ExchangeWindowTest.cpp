/*
 * Shows an exchange's rate on a sign made of two icons and two counts. The fixture registers two
 * resources with sprites and builds a window whose four slots sit on child objects. The test first
 * lets a building fill the window from its definition, then calls UpdateWindow itself with odd
 * values. The resources have to be registered first, because the icons are looked up by id.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/exchange/ChangeResourceBuilding.h"
#include "game/base/exchange/ChangeResourceBuildingWindow.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"

namespace {

constexpr int kWood = 8000;
constexpr int kCrystal = 8001;
constexpr int kExchange = 10500;

class ExchangeWindowTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Sprite(kWood, "Icons/Wood");
        Sprite(kCrystal, "Icons/Crystal");
        engine::Object& object = engine::Object::Create("Window");
        window = &object.Add<game::ChangeResourceBuildingWindow>();
        window->needResourceSprite = &engine::Object::Create("Need", &object).Add<engine::SpriteRenderer>();
        window->needResourceCount = &engine::Object::Create("NeedCount", &object).Add<engine::WorldText>();
        window->getResourceSprite = &engine::Object::Create("Get", &object).Add<engine::SpriteRenderer>();
        window->getResourceCount = &engine::Object::Create("GetCount", &object).Add<engine::WorldText>();
    }
    // Builds the entity by hand because it needs a sprite as well as a type.
    static void Sprite(int id, const std::string& sprite) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Resource;
        entity.Sprite = sprite;
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }
    game::ChangeResourceBuildingWindow* window = nullptr;
};

// The exchange hands its rate to its sign when it wakes, and the sign keeps an icon when an id is unknown.
TEST_F(ExchangeWindowTest, TheExchangeShowsItsRateOnItsSign) {
    game::ChangeResourceBuildingDataComponent rate;
    rate.NeedResourceId = kWood;
    rate.NeedResourceCount = 1200;
    rate.GetResourceId = kCrystal;
    rate.GetResourceCount = 3;
    Define(kExchange, game::EntityType::Building, rate);
    engine::Object& building = engine::Object::Create("Exchange");
    building.Add<game::IDComponent>().ID = kExchange;
    // The window is attached before the first frame. Nothing calls Initialize here, so the frame
    // below is what wakes the exchange and makes it pass on its rate.
    building.Add<game::ChangeResourceBuilding>().window = window;
    test::Frames(1);

    EXPECT_EQ(window->needResourceSprite->sprite, "Icons/Wood");
    // The sign prints the count in full and does not shorten it to 1.2K.
    EXPECT_EQ(window->needResourceCount->text, "1200");
    EXPECT_EQ(window->getResourceSprite->sprite, "Icons/Crystal");
    EXPECT_EQ(window->getResourceCount->text, "3");

    // No entity has id 424242, so the left icon keeps the wood from before while its count still
    // changes to 0. The right icon turns from crystal to wood, which shows that the call did not
    // stop at the unknown id.
    window->UpdateWindow(424242, 0, kWood, -5);
    EXPECT_EQ(window->needResourceSprite->sprite, "Icons/Wood");
    EXPECT_EQ(window->needResourceCount->text, "0");
    EXPECT_EQ(window->getResourceSprite->sprite, "Icons/Wood");
    // A negative count is printed as it stands, not clamped to 0.
    EXPECT_EQ(window->getResourceCount->text, "-5");
}

} // namespace
