/*
 * Puts three alternative save back ends through the same calls on their common interface, then
 * looks at the file and the preference left behind. They keep plain pairs of key and text;
 * Contains and a save into a group throw std::logic_error.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "game/core/save/FileSaveLoadDataManagerOneData.h"

namespace {

TEST(AlternativeBackEnds, KeepTextsWithoutGroups) {
    core::FreshDataFolder();
    engine::Preferences::Clear();
    // Written by none of the back ends, so its loss below shows how far ClearAll reaches.
    engine::Preferences::SetString("Volume", "0.5");

    game::FileSaveLoadDataManagerOneData file;
    game::PrefsSaveLoadDataManager prefs;
    game::PrefsSaveLoadDataManagerOneData onePref;
    for (game::ISaveLoadDataManager* backEnd :
         std::initializer_list<game::ISaveLoadDataManager*>{&file, &prefs, &onePref}) {
        backEnd->Save("Gold", "5");
        backEnd->SaveAll(false);
        EXPECT_EQ(backEnd->Load("Gold"), "5");
        EXPECT_EQ(backEnd->Load("Nothing"), "");
        EXPECT_THROW(backEnd->Contains("Gold"), std::logic_error);
        EXPECT_THROW(backEnd->Save("Tile", "unit", "1"), std::logic_error);
    }
    EXPECT_EQ(engine::Files::Read(engine::Files::DataFolder() / "QVDSave.json"), R"({"Gold":"5"})");
    EXPECT_EQ(engine::Preferences::GetString("AllSaves"), R"({"Gold":"5"})");

    // Nothing was saved through this instance, so the value has to come from what the first one
    // wrote.
    game::FileSaveLoadDataManagerOneData reread;
    EXPECT_EQ(reread.Load("Gold"), "5");
    onePref.ClearAll();
    EXPECT_FALSE(engine::Preferences::Has("Volume")) << "clearing takes every preference of the game with it";
    file.ClearAll();
    EXPECT_FALSE(engine::Files::Exists(engine::Files::DataFolder() / "QVDSave.json"));
}

} // namespace
