/*
 * Runs the story content check over a small scene written to a temporary folder and expects its
 * two mistakes to be reported at their own lines. The fixture points the engine's content folder
 * there and puts the old one back afterwards, because that setting is static and would carry over
 * into other tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Support.h"
#include "engine/reflect/Content.h"
#include "game/quests/story/StoryContentCheck.h"

namespace {

namespace fs = std::filesystem;

// A scene with one of each mistake, and the same things written right beside them.
constexpr std::string_view kScene = R"(- name: Zones
  children:
    - name: First
      components:
        PersonageDialogueTrigger: {message: "Hello", uniqueId: Line1}
    - name: Second
      components:
        PersonageDialogueCall: {message: "Hello again", uniqueId: Line1}
    - name: Third
      components:
        PersonageDialogueCall: {message: "Something else", uniqueId: Line2}
- name: Walkers
  children:
    - name: Short
      components:
        CutScenePersonagePath: {container: [Way]}
      children:
        - name: Way
    - name: Long
      components:
        CutScenePersonagePath: {container: [Way]}
      children:
        - name: Way
          children:
            - {name: Start}
            - {name: Next}
)";

class StoryContentCheckTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previous = engine::Content::Folder();
        // The process id keeps test processes that run side by side from overwriting each other's
        // scene.
        folder = fs::temp_directory_path() / ("duskhold-story-" + std::to_string(getpid()));
        fs::create_directories(folder / "Scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the check reads it.
        std::ofstream(folder / "Scenes" / "Story.yaml") << kScene;
        engine::Content::SetFolder(folder.string());
    }
    void TearDown() override {
        engine::Content::SetFolder(previous);
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    std::string previous;
    fs::path folder;
};

TEST_F(StoryContentCheckTest, ARepeatedLineIdAndAWalkWithoutMarksAreReportedWhereTheyAreWritten) {
    std::vector<engine::ContentError> errors;
    game::CheckStoryContent(errors, {"Scenes"});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Spot().line, 8);
    EXPECT_NE(std::string(errors[0].what()).find("Line1"), std::string::npos);
    EXPECT_NE(std::string(errors[0].what()).find(":5"), std::string::npos) << "names where it was first given";
    EXPECT_EQ(errors[1].Spot().line, 16);
    EXPECT_NE(std::string(errors[1].what()).find("found 1"), std::string::npos);
}

} // namespace
