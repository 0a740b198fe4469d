/*
 * Writes clips and controllers as YAML files, then plays or reads them by name. A name is the
 * file's path below Animations/ or Animations/Controllers/ without its extension, which is how the
 * controller Hero reaches the clip Hero/Swing. One test follows that chain to a fired event, the
 * other follows mistakes to errors that carry a file and line.
 */
#include <gmock/gmock.h>

#include "Support.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentFixture.h"
#include "engine/reflect/ContentChecks.h"

namespace {

using engine::Animations;
using testing::HasSubstr;

class AnimationFilesTest : public test::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Animations::Forget();
    }
};

TEST_F(AnimationFilesTest, AnAnimatorNamesItsControllerAndTheClipsComeFromTheirFiles) {
    Write("Animations/Hero/Swing.yaml", "length: 0.5\n"
                                        "events: [{time: 0.25, name: Hit}]\n");
    Write("Animations/Controllers/Hero.yaml", "layers:\n"
                                              "  - states: {Swing: {clip: Hero/Swing}}\n");
    engine::Object& hero = engine::Object::Create("Hero");
    auto& animator = hero.Add<engine::Animator>();
    animator.SetControllerByName("Hero");
    int hits = 0;
    animator.ClipEvents().Add({&hero, [&](const std::string&) { ++hits; }});
    // Thirty frames make one second, which is two passes of the half-second clip, so Hit falls at
    // 0.25 and 0.75.
    test::Frames(30, 1.0f / 30);
    EXPECT_EQ(hits, 2);
}

TEST_F(AnimationFilesTest, MistakesAreReportedWithTheirFileAndLine) {
    // A position key is a time followed by x, y and z; this one stops after three numbers, on the
    // file's third line.
    Write("Animations/Hero/Broken.yaml", "length: 1\n"
                                         "tracks:\n"
                                         "  Arm: {position: [[0, 1, 2]]}\n");
    Write("Animations/Controllers/Lost.yaml", "layers:\n"
                                              "  - states: {Swing: {clip: Hero/Missing}}\n");
    try {
        Animations::Clip("Hero/Broken");
        ADD_FAILURE() << "a key with three numbers was read";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Animations/Hero/Broken.yaml:3"));
    }
    EXPECT_THROW(Animations::Controller("Nobody"), engine::ContentError);

    // The check that content-check runs finds both, without playing.
    std::vector<engine::ContentError> errors;
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (std::string_view(entry->name) == "animations") entry->check(errors);
    // The clip's error comes before the controller's, and the two checks below rely on that order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0].what(), HasSubstr("Broken.yaml"));
    EXPECT_THAT(errors[1].what(), HasSubstr("Animations/Controllers/Lost.yaml:2"));
}

} // namespace
