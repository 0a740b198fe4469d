/*
 * Writes scene files with known mistakes and checks that each is reported with its file, its line
 * and what was expected there. The first test runs a table of spoilt files through
 * Templates::Check, one mistake each. The second shows that sound content gives no errors, that
 * Check finds several problems in one pass, and that building a scene from such content throws and
 * leaves the scene empty.
 */
#include "ContentFixture.h"
#include "engine/reflect/AssetName.h"

namespace {

using ContentErrorsTest = test::ContentTest;

// A lamp whose wick is its child W; each case spoils one line of it.
std::string LampWith(std::string_view lampFields, std::string_view extra = "") {
    return fmt::format(R"(- name: A
  components:
    Lamp: {{wick: W{}}}
  children:
    - name: W
      components: {{Wick: {{}}}}
{})",
                       lampFields, extra);
}

TEST_F(ContentErrorsTest, EveryMistakeNamesFileLineAndWhatWasExpected) {
    // Asset names are checked once their kind is registered. With Icons/Lamp as the only known
    // sprite, the misspelt Icons/Lamb further down is an error.
    engine::AssetKinds::Register("sprite", [](std::string_view name) { return name == "Icons/Lamp"; });
    // The mistake is a label for the trace. The expected text is matched as a prefix, so it may
    // stop before a long list of choices ends.
    struct Case {
        const char* mistake;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown type", "- name: A\n  components:\n    Lantern: {}\n",
         "Scenes/Case.yaml:3: expected a registered component type, found \"Lantern\""},
        {"unknown field", "- name: A\n  components:\n    Wick: {size: 2,\n      colour: red}\n",
         "Scenes/Case.yaml:4: expected a field of Wick (size, onSnuffed), found \"colour\""},
        {"unknown template", "- name: A\n- use: Props/Nope\n",
         "Scenes/Case.yaml:2: expected the name or key of a template, found \"Props/Nope\""},
        {"unknown object key", "- name: A\n  position: [1, 2, 3]\n",
         "Scenes/Case.yaml:2: expected one of name, use, at,"},
        {"bad number", "- name: A\n  at: [1, x, 2]\n", "Scenes/Case.yaml:2: expected a number"},
        {"bad path", "- name: A\n  components:\n    Lamp: {wick: Post/Wick}\n",
         "Scenes/Case.yaml:3: expected a path to an object from A, found \"Post/Wick\""},
        {"path to the wrong object", LampWith("", "- name: B\n  components:\n    Lamp: {wick: .}\n"),
         "Scenes/Case.yaml:9: expected a Wick on that object"},
        {"missing required reference", "- name: A\n  components:\n    Lamp: {fuel: 3}\n",
         "Scenes/Case.yaml:3: expected the required field wick of Lamp"},
        {"empty required reference", "- name: A\n  components:\n    Lamp:\n      wick: ~\n",
         "Scenes/Case.yaml:4: expected wick of Lamp to be set"},
        {"unknown action", LampWith(", onLit: [{call: Wick.Blow, on: W}]"),
         "Scenes/Case.yaml:3: expected an action of Wick (Grow, Light, Snap, Snuff), found \"Wick.Blow\""},
        {"unknown type in a call", LampWith(", onLit: [{call: Candle.Light}]"),
         "Scenes/Case.yaml:3: expected a registered component type before the dot"},
        {"wrong argument", LampWith(", onLit: [{call: Wick.Grow, on: W, with: lots}]"),
         "Scenes/Case.yaml:3: expected a number, found \"lots\""},
        {"argument to an action that takes none", LampWith(", onLit: [{call: Wick.Light, on: W, with: 2}]"),
         "Scenes/Case.yaml:3: expected no argument (Wick.Light takes none)"},
        {"call on an object without the type", LampWith(", onLit: [{call: Wick.Light}]"),
         "Scenes/Case.yaml:3: expected an object with a Wick"},
        {"object action without its flag", LampWith(", onLit: [{call: Object.SetActive, on: W}]"),
         "Scenes/Case.yaml:3: expected true or false after with:"},
        {"unknown object action", LampWith(", onLit: [{call: Object.Hide, on: W}]"),
         "Scenes/Case.yaml:3: expected an action of Object (SetActive, Destroy), found \"Object.Hide\""},
        {"unknown sprite", LampWith(", icon: Icons/Lamb"),
         "Scenes/Case.yaml:3: expected the name of a known sprite, found \"Icons/Lamb\""},
        {"unknown template in a field", LampWith(", spare: Props/Nope"),
         "Scenes/Case.yaml:3: expected the name or key of a template, found \"Props/Nope\""},
        {"malformed YAML", "- name: A\n  at: [1, 2\n- name: B\n", "Scenes/Case.yaml:3: expected well-formed YAML"},
        {"not a list of objects", "name: A\n", "Scenes/Case.yaml:1: expected a list of objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistake);
        // The path is the same in each round. Write makes Content forget what it had parsed, so
        // Check reads the new text.
        Write("Scenes/Case.yaml", c.text);
        const std::vector<engine::ContentError> errors = engine::Templates::Check("Scenes/Case.yaml");
        // ASSERT and not EXPECT, because errors[0] is read next and would be out of range if
        // nothing was reported.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors.back().what());
        EXPECT_THAT(errors[0].what(), testing::StartsWith(c.expected));
        EXPECT_TRUE(engine::Scenes::Active().Roots().empty()) << "checking leaves nothing behind";
    }
}

TEST_F(ContentErrorsTest, SoundContentChecksCleanAndBrokenContentStopsTheBuild) {
    engine::AssetKinds::Register("sprite", [](std::string_view name) { return name == "Icons/Lamp"; });
    Write("Scenes/Good.yaml", LampWith(", icon: Icons/Lamp, onLit: [{call: Wick.Grow, on: W, with: 2}]"));
    EXPECT_TRUE(engine::Templates::Check("Scenes/Good.yaml").empty());
    EXPECT_TRUE(engine::Scenes::Active().Roots().empty());

    Write("Scenes/Two.yaml",
          "- name: A\n  components:\n    Lantern: {}\n- name: B\n  components:\n    Wick: {heat: 1}\n");
    EXPECT_EQ(engine::Templates::Check("Scenes/Two.yaml").size(), 2u) << "every problem is found, not just the first";
    engine::Scene& scene = engine::Scenes::CreateEmpty("Two");
    // Caught by hand because both the spot and the text of the error are examined; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        engine::Templates::BuildScene(scene, "Scenes/Two.yaml");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
        // One exception carries all the problems: its spot is that of the first, and the others
        // follow in its text on lines of their own, hence the newline in the check below.
        EXPECT_EQ(error.Spot().line, 3);
        EXPECT_THAT(error.what(), testing::HasSubstr("\nScenes/Two.yaml:6: expected a field of Wick"));
    }
    EXPECT_TRUE(scene.Roots().empty()) << "a scene that fails to build keeps nothing";

    // Check returns a missing file as an error instead of throwing. There is no line to point at,
    // so the message has only the path.
    const auto missing = engine::Templates::Check("Scenes/Missing.yaml");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_THAT(missing[0].what(), testing::StartsWith("Scenes/Missing.yaml: expected a content file here"));
}

} // namespace
