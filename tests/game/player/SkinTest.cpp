/*
 * Checks which skins the hero owns and wears by reading the model name on his body renderer.
 * PlayerSkin keeps its record in static state that outlives a hero, so the fixture resets it
 * before and after each test. MakeHero links skins to models through PlayerSkinItem entries, and
 * the static calls of PlayerSkin then change the look. A restart is imitated by raising the save
 * event and then dropping the record, so the next hero has to read it from disk.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/look/PlayerSkin.h"

namespace {

using game::PlayerSkin;
using game::PlayerSkinType;

// A hero whose body renderer has three looks; the record is read afresh for each hero, as after a restart.
class SkinTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        core::FreshContentFolder();
        // The three models are the same box, so a look can be told by its model name but not by
        // its shape.
        for (const char* model : {"Plain", "Red", "Arena"})
            core::WriteContent(std::string("Models/") + model + ".yaml", "- {shape: box, size: [1, 1, 1]}\n");
        PlayerSkin::ResetForTests();
    }
    void TearDown() override {
        PlayerSkin::ResetForTests();
        EngineTest::TearDown();
    }
    // Returns the body renderer, whose object is a child of the hero; the hero itself is reached
    // through Parent.
    engine::MeshRenderer& MakeHero() {
        engine::Object& hero = engine::Object::Create("Player");
        engine::MeshRenderer& body = engine::Object::Create("Model", &hero).Add<engine::MeshRenderer>();
        body.SetModel("Plain");
        const std::pair<PlayerSkinType, const char*> looks[] = {
            {PlayerSkinType::Default, "Plain"}, {PlayerSkinType::RedSkin, "Red"}, {PlayerSkinType::ArenaSkin, "Arena"}};
        // The entries share one renderer and differ in the model they put on it. They are in place
        // before PlayerSkin is added.
        for (const auto& [skin, model] : looks) {
            auto& item = engine::Object::Create("Look", &hero).Add<game::PlayerSkinItem>();
            item.playerSkinType = skin;
            item.container = &body;
            item.model = model;
        }
        hero.Add<PlayerSkin>();
        test::Frames(1);
        return body;
    }
    // The order matters: resetting first would drop the record before it was written.
    static void SaveAndForget() {
        game::ApplicationLoader::SaveEvent.Raise();
        PlayerSkin::ResetForTests();
    }
};

TEST_F(SkinTest, ANewGameWearsTheDefaultAndOnlyOwnedSkinsCanBeWorn) {
    engine::MeshRenderer& body = MakeHero();
    EXPECT_EQ(PlayerSkin::GetAvailablePlayerSkins(), std::vector<PlayerSkinType>{PlayerSkinType::Default});
    PlayerSkin::ChangePlayerSkin(PlayerSkinType::RedSkin);
    EXPECT_EQ(body.ModelName(), "Plain") << "not owned";
    std::vector<PlayerSkinType> heard;
    // Added after the refused change. The list then holds a single RedSkin, which shows that
    // unlocking by itself raises nothing.
    PlayerSkin::OnChangePlayerSkin.Add({&body, [&heard](PlayerSkinType skin) { heard.push_back(skin); }});
    PlayerSkin::UnlockPlayerSkin(PlayerSkinType::RedSkin);
    PlayerSkin::UnlockPlayerSkin(PlayerSkinType::RedSkin);
    PlayerSkin::ChangePlayerSkin(PlayerSkinType::RedSkin);
    EXPECT_EQ(body.ModelName(), "Red");
    EXPECT_EQ(heard, std::vector<PlayerSkinType>{PlayerSkinType::RedSkin});
    EXPECT_EQ(PlayerSkin::GetAvailablePlayerSkins().size(), 2u) << "unlocking twice owns it once";
}

// The worn skin is saved; a skin chosen while no hero exists is worn by the next one.
TEST_F(SkinTest, TheWornSkinComesBackAfterARestartAndWaitsForAHero) {
    // Removes the whole hero, not just the body, so the skin below is chosen with nobody there to
    // wear it.
    engine::Object::DestroyImmediate(*MakeHero().GetObject().Parent());
    PlayerSkin::UnlockPlayerSkin(PlayerSkinType::RedSkin);
    PlayerSkin::ChangePlayerSkin(PlayerSkinType::RedSkin);
    SaveAndForget();
    EXPECT_EQ(MakeHero().ModelName(), "Red");
}

// The developer's key swaps between the default and the arena look, owning the arena look first.
TEST_F(SkinTest, TheDeveloperKeyTogglesTheArenaLook) {
    engine::MeshRenderer& body = MakeHero();
    // The third press shows that the arena look can be put on again once it is owned.
    for (const char* expected : {"Arena", "Plain", "Arena"}) {
        engine::Input::PressKey(PlayerSkin::kToggleKey);
        test::Frames(1);
        // Released with a frame in between, so the next round counts as a new press and not as a
        // key still held.
        engine::Input::ReleaseKey(PlayerSkin::kToggleKey);
        test::Frames(1);
        EXPECT_EQ(body.ModelName(), expected);
    }
}

} // namespace
