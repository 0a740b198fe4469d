/*
 * Writes template and scene files into the test's content folder, instantiates them and compares
 * the resulting object trees with what the YAML asked for. A template can build on another with
 * `use`, found by path or by key, and references written as object paths are resolved within each
 * new copy before creation hooks run. Later tests cover cloning a live tree, the exact file and
 * line reported for broken templates, and loading whole scenes through Scenes. Most cases start
 * from the one lamp template that SetUp writes.
 */
#include "ContentFixture.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Object;
using engine::Templates;
using lamps::Lamp;
using lamps::Wick;

// The wick path is relative to the object holding the Lamp component, so it stays valid under any
// parent. The key is a second name for the template: "3001" and "Props/Lamp" instantiate the same
// file.
constexpr const char* kLamp = R"(name: Lamp
key: "3001"
components:
  Lamp: {fuel: 10, wick: Post/Wick}
children:
  - name: Post
    at: [0, 2, 0]
    children:
      - name: Wick
        components:
          Wick: {size: 1}
  - name: Base
)";

class TemplatesTest : public test::ContentTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the write below needs the content folder.
        ContentTest::SetUp();
        Write("Templates/Props/Lamp.yaml", kLamp);
    }
};

TEST_F(TemplatesTest, UseOverridesOnlyWhatDiffersDownIntoChildren) {
    Write("Templates/Props/BigLamp.yaml", R"(use: Props/Lamp
name: Big lamp
components:
  Lamp: {fuel: 30}
children:
  - name: Post
    children:
      - name: Wick
        components:
          Wick: {size: 3}
  - name: Flag
    at: [1, 0, 0]
)");
    Object& lamp = Templates::Instantiate("Props/BigLamp");

    EXPECT_EQ(lamp.Name(), "Big lamp");
    EXPECT_EQ(lamp.Get<Lamp>()->fuel, 30);
    // Children are matched by name. Post merges into the existing Post, Base is kept although the
    // override doesn't mention it, and the unmatched Flag is appended, which gives the order Post,
    // Base, Flag.
    ASSERT_EQ(lamp.ChildCount(), 3u);
    EXPECT_EQ(lamp.Child(0)->Name(), "Post");
    EXPECT_EQ(lamp.Child(1)->Name(), "Base");
    EXPECT_EQ(lamp.Child(2)->Name(), "Flag");
    Object* post = lamp.Find("Post");
    EXPECT_FLOAT_EQ(post->GetTransform().LocalPosition().y, 2.0f) << "untouched values come from the template";
    ASSERT_EQ(post->ChildCount(), 1u) << "a matched child is merged, not added again";
    std::vector<Wick*> wicks;
    post->Child(0)->GetAll(wicks);
    // Exactly one Wick must remain: the size of 3 overrides the component from the template and
    // doesn't add a second one beside it.
    ASSERT_EQ(wicks.size(), 1u);
    EXPECT_FLOAT_EQ(wicks[0]->size, 3.0f);
    EXPECT_EQ(lamp.Get<Lamp>()->wick.Get(), wicks[0]);
}

TEST_F(TemplatesTest, EachCopyResolvesItsReferencesInsideItselfBeforeCreation) {
    Write("Templates/Props/Pair.yaml", R"(name: Pair
children:
  - {name: Left, use: Props/Lamp}
  - {name: Right, use: "3001", at: [5, 0, 0]}
)");
    // The pair holds one lamp used by path and one used by key; the third is instantiated by key
    // with a position of its own. All three hold the same path text, Post/Wick, yet each must end
    // up at a different wick.
    Object& pair = Templates::Instantiate("Props/Pair");
    Object& third = Templates::Instantiate("3001", engine::Vec3(0, 0, 9), engine::Quat(1, 0, 0, 0));

    std::vector<Object*> lamps{pair.Find("Left"), pair.Find("Right"), &third};
    for (Object* root : lamps) {
        ASSERT_NE(root, nullptr);
        Lamp* lamp = root->Get<Lamp>();
        ASSERT_TRUE(lamp->wick) << root->Path();
        EXPECT_EQ(&lamp->wick->GetObject(), root->Find("Post/Wick")) << root->Path() << " points into another copy";
        EXPECT_TRUE(lamp->wickSetWhenCreated) << "creation hooks run after every reference is resolved";
        EXPECT_TRUE(lamp->IsActiveAndEnabled());
    }
    EXPECT_FLOAT_EQ(pair.Find("Right")->GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(third.GetTransform().Position().z, 9.0f);
}

TEST_F(TemplatesTest, ReferencesHeldInMapsAndListsResolveInPlace) {
    Write("Templates/Props/Chandelier.yaml", R"(use: Props/Lamp
components:
  Lamp: {lights: {first: Post/Wick, second: Post/Wick, third: Post/Wick, fourth: Post/Wick, fifth: Post/Wick}}
)");
    Object& lamp = Templates::Instantiate("Props/Chandelier");
    Wick* wick = lamp.Find("Post/Wick")->Get<Wick>();
    std::vector<std::string> names;
    for (const auto& [name, light] : lamp.Get<Lamp>()->lights) {
        names.push_back(name);
        EXPECT_EQ(light.Get(), wick) << name;
    }
    // The entries must come back in the order of the file. Sorted by name they would read fifth,
    // first, fourth, second, third and fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third", "fourth", "fifth"}));
}

TEST_F(TemplatesTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Write("Templates/Props/Wired.yaml", R"(use: Props/Lamp
components:
  Lamp:
    onLit:
      - {call: Wick.Light, on: Post/Wick}
      - {call: Wick.Grow, on: Post/Wick, with: 2}
      - {call: Object.SetActive, on: Base, with: true}
)");
    Object& outside = Object::Create("Fence");
    Object& original = Templates::Instantiate("Props/Wired");
    // These three changes exist only on the live object, not in the template. The copy can show
    // them only if Clone reads the current state of the original instead of instantiating its
    // template again.
    original.Get<Lamp>()->post = engine::Ref<Object>(&outside);
    original.Get<Lamp>()->fuel = 42;
    original.Find("Base")->SetActive(false);

    Object& copy = Templates::Clone(original);

    Lamp* lamp = copy.Get<Lamp>();
    Wick* copiedWick = copy.Find("Post/Wick")->Get<Wick>();
    Wick* originalWick = original.Find("Post/Wick")->Get<Wick>();
    EXPECT_EQ(lamp->fuel, 42);
    EXPECT_EQ(lamp->wick.Get(), copiedWick) << "a reference inside the copied tree points into the copy";
    EXPECT_EQ(lamp->post.Get(), &outside) << "a reference outside it stays";
    EXPECT_FALSE(copy.Find("Base")->ActiveSelf());
    EXPECT_TRUE(lamp->wickSetWhenCreated);

    // The wired targets must be remapped like the plain references. Grow takes the copied wick
    // from 1 to 1 + 2 = 3, and SetActive wakes the copy's Base while the original's stays
    // inactive.
    lamp->onLit.Raise(1);
    EXPECT_EQ(copiedWick->lit, 1);
    EXPECT_FLOAT_EQ(copiedWick->size, 3.0f);
    EXPECT_EQ(originalWick->lit, 0) << "the copy's wired event calls into the copy";
    EXPECT_TRUE(copy.Find("Base")->ActiveSelf());
    EXPECT_FALSE(original.Find("Base")->ActiveSelf());
}

TEST_F(TemplatesTest, TemplateThatUsesItselfIsAnErrorAtTheUse) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;
        const char* expected;
    };
    // Each expected line number is that of the `use` which closes the loop. In the third case Loop
    // leads into the cycle but isn't part of it, so the reported chain starts at Other. Some texts
    // stop early because only the start of the message is compared.
    const Case cases[] = {
        {"directly",
         {{"Templates/Loop.yaml", "name: Loop\nuse: Loop\n"}},
         "Templates/Loop.yaml:2: expected a template"},
        {"through a second",
         {{"Templates/Loop.yaml", "use: Other\n"}, {"Templates/Other.yaml", "name: Other\n\nuse: Loop\n"}},
         "Templates/Other.yaml:3: expected a template that does not use itself, found Loop uses Other uses Loop"},
        {"in a template it uses",
         {{"Templates/Loop.yaml", "use: Other\n"},
          {"Templates/Other.yaml", "use: Third\n"},
          {"Templates/Third.yaml", "use: Other\n"}},
         "Templates/Third.yaml:1: expected a template that does not use itself, found Other uses Third uses Other"},
        {"through a child",
         {{"Templates/Loop.yaml", "name: Loop\nchildren:\n  - name: Inner\n    use: Loop\n"}},
         "Templates/Loop.yaml:4: expected a template that does not use itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files of the previous case, and the lamp from SetUp with them, so only the
        // templates listed in the case can be found.
        std::filesystem::remove_all(folder / "Templates");
        for (auto& [path, text] : c.files) Write(path, text);
        try {
            Templates::Instantiate("Loop");
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(c.expected));
        }
        EXPECT_TRUE(engine::Scenes::Active().Roots().empty()) << "nothing of a broken template is left behind";
    }
}

TEST_F(TemplatesTest, KeysAreDigitsAndEachNamesOneTemplate) {
    Write("Templates/Props/Other.yaml", "name: Other\nkey: \"3001\"\n");
    Write("Templates/Props/Worse.yaml", "name: Worse\nkey: x1\n");
    // Props/Lamp.yaml sorts before Props/Other.yaml, so Lamp owns 3001. The two broken files don't
    // disturb this lookup; their errors surface when they are instantiated themselves.
    EXPECT_EQ(Templates::Instantiate("3001").Name(), "Lamp") << "the first template by path keeps its key";
    const std::pair<const char*, const char*> broken[] = {
        {"Props/Other", "Templates/Props/Other.yaml:2: expected a key of its own, found 3001 (also Props/Lamp)"},
        {"Props/Worse", "Templates/Props/Worse.yaml:2: expected a key of digits, found \"x1\""},
    };
    for (auto [name, expected] : broken) {
        try {
            Templates::Instantiate(name);
            ADD_FAILURE() << name << " built";
        } catch (const engine::ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

TEST_F(TemplatesTest, SceneFilesLoadThroughScenesByNameOrStem) {
    // Must come before the loads below, as it lets Scenes find scene files in the content folder.
    Templates::ServeScenes();
    Write("Scenes/Boot.yaml", R"(- name: Lamp one
  use: Props/Lamp
- name: Ground
  components:
    Lamp: {wick: ../Lamp one/Post/Wick}
)");
    Write("Scenes/Stations/Junction.yaml", "- name: Platform\n");
    Write("Scenes/Broken.yaml", "- name: Lamp\n  components:\n    Lamp: {wick: Nowhere}\n");

    engine::SceneOperation& boot = engine::Scenes::Load("Boot");
    // Loading runs over frames, so the operation's result is read only after a few have passed.
    test::Frames(3);
    ASSERT_TRUE(boot.IsDone());
    ASSERT_FALSE(boot.Failed());
    engine::Scene* scene = engine::Scenes::Find("Boot");
    ASSERT_NE(scene, nullptr);
    Object* ground = scene->Find("Ground");
    ASSERT_NE(ground, nullptr);
    // The path climbs out of Ground with `..` and comes down in a sibling root, so references in a
    // scene file may cross from one root object to another.
    EXPECT_EQ(ground->Get<Lamp>()->wick.Get(), scene->Find("Lamp one/Post/Wick")->Get<Wick>());
    EXPECT_TRUE(ground->Get<Lamp>()->wickSetWhenCreated);

    // The file lies in Scenes/Stations, but its stem alone is enough to load it and to find the
    // scene afterwards.
    engine::Scenes::Load("Junction");
    test::Frames(3);
    EXPECT_NE(engine::Scenes::Find("Junction")->Find("Platform"), nullptr);

    // Announced before the load because the error is logged while the frames run. A broken scene
    // file marks the operation as failed and doesn't throw out of Load.
    engine::Log::ExpectErrors(1);
    engine::SceneOperation& broken = engine::Scenes::Load("Broken");
    test::Frames(3);
    EXPECT_TRUE(broken.Failed());
    EXPECT_THAT(engine::Log::LastError(), testing::HasSubstr("Scenes/Broken.yaml:3: expected a path to an object"));
}

} // namespace
