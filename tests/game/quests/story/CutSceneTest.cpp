#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/tools/LocalizedLabel.h"
#include "game/quests/cutscenes/CutSceneCamera.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/cutscenes/CutScenePanel.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"
#include "game/quests/cutscenes/TriggerScenario.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::CutSceneComponent;
using game::CutSceneManager;

std::vector<std::string> journal;

/// What a step's calls do, written down.
class Stagehand final : public engine::Component {};

class CutSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        parent = &engine::Object::Create("Cut-scenes");
        parent->Add<game::CutSceneList>().firstId = 600;
        stagehand = &engine::Object::Create("Stagehand").Add<Stagehand>();
        CutSceneManager::OnStartCutScene.Add(
            engine::Unowned([](int id) { journal.push_back("start " + std::to_string(id)); }));
        CutSceneManager::OnFinishCutScene.Add(
            engine::Unowned([](int id) { journal.push_back("finish " + std::to_string(id)); }));
    }
    void TearDown() override {
        CutSceneManager::OnStartCutScene.Clear();
        CutSceneManager::OnFinishCutScene.Clear();
        CutSceneManager::Reset();
        game::PersonageDialogueManager::Reset();
        EngineTest::TearDown();
    }
    /// A cut-scene of `steps` steps of a second each, every step writing its number down.
    CutSceneComponent& Scene(const char* name, int steps, bool curtain) {
        engine::Object& object = engine::Object::Create(name, parent);
        object.SetActive(false);
        auto& cutScene = object.Add<CutSceneComponent>();
        cutScene.startCurtain = curtain;
        cutScene.finishCurtain = curtain;
        cutScene.items.resize(std::size_t(steps));
        for (int i = 0; i < steps; ++i) {
            cutScene.items[std::size_t(i)].CanSkip = true;
            cutScene.items[std::size_t(i)].Action.Add(
                {stagehand, [name, i] { journal.push_back(std::string(name) + " " + std::to_string(i)); }});
        }
        object.SetActive(true);
        return cutScene;
    }
    /// The overlay as the interface gives it: the whole panel, its curtain and the tap area that skips a part.
    game::CutScenePanel& Panel() {
        engine::Object& root = engine::Object::Create("Panel");
        root.SetActive(false);
        root.Add<engine::RectTransform>();
        auto& panel = root.Add<game::CutScenePanel>();
        panel.panelShowable = root.Add<game::ShowableComponent>();
        engine::Object& curtain = engine::Object::Create("Curtain", &root);
        curtain.Add<engine::RectTransform>();
        panel.curtainShowable = curtain.Add<game::ShowableComponent>();
        engine::Object& tap = engine::Object::Create("TapArea", &root);
        tap.Add<engine::RectTransform>();
        tap.Add<engine::Image>();
        panel.skipPartButton = tap.Add<engine::Button>();
        root.SetActive(true);
        return panel;
    }
    void Bind() {
        test::Frames(1);
        CutSceneManager::Init();
    }
    static void Seconds(float seconds) { test::Frames(int(seconds * 60 + 0.5f)); }

    engine::Object* parent = nullptr;
    Stagehand* stagehand = nullptr;
};

TEST_F(CutSceneTest, ACutScenePlaysItsStepsOnceAndIsSavedFromItsStart) {
    CutSceneComponent& first = Scene("Welcome", 3, false);
    Bind();
    EXPECT_EQ(first.Id(), 600) << "numbered after its list's first id";
    CutSceneManager::StartCutScene(first);
    CutSceneManager::StartCutScene(first);
    EXPECT_TRUE(CutSceneManager::IsCompleteCutScene(600)) << "marked the moment it starts";
    EXPECT_EQ(CutSceneManager::GetCurrCutScene(), &first);
    Seconds(3.5f);
    // The routine runs up to its first wait before the start is told.
    EXPECT_EQ(journal, (std::vector<std::string>{"Welcome 0", "start 600", "Welcome 1", "Welcome 2", "finish 600"}));
    EXPECT_EQ(CutSceneManager::GetCurrCutScene(), nullptr);

    // A new run on the same save: it never plays again.
    game::CutSceneSaveManager::Save();
    CutSceneManager::Reset();
    journal.clear();
    CutSceneManager::Init();
    CutSceneManager::StartCutScene(600);
    Seconds(3.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CutSceneTest, TheHoldSkipEndsItBeforeItsLastStepButNotDuringIt) {
    CutSceneComponent& scene = Scene("Long", 4, false);
    CutSceneComponent& other = Scene("Short", 2, false);
    Bind();
    CutSceneManager::StartCutScene(scene);
    Seconds(1.5f);
    CutSceneManager::SkipCutScene();
    Seconds(0.5f);
    EXPECT_EQ(journal.back(), "finish 600");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Long 2"), 0) << "the steps after the skip never run";

    CutSceneManager::StartCutScene(other);
    Seconds(1.2f);
    CutSceneManager::SkipCutScene();
    Seconds(0.5f);
    EXPECT_EQ(other.IsRunning(), true) << "a skip in the last step is refused";
    Seconds(1);
    EXPECT_EQ(journal.back(), "finish 601");
}

TEST_F(CutSceneTest, TwoTapsSkipTheStepAndTheSecondTapMayComeInALaterStep) {
    CutSceneComponent& scene = Scene("Talk", 4, false);
    Bind();
    CutSceneManager::StartCutScene(scene);
    Seconds(0.5f);
    CutSceneManager::SkipDialogue();
    EXPECT_EQ(scene.SkipClickCount(), 1);
    Seconds(1);
    CutSceneManager::SkipDialogue();
    test::Frames(1);
    EXPECT_EQ(scene.Index(), 2) << "the second tap, a step later, skips that step";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Talk 2"), 1);
}

// Without an opening the hero keeps the stick: no tap area covers the screen, yet a quick tap still counts towards
// skipping a step, while a held or dragged finger steers and counts for nothing.
TEST_F(CutSceneTest, WithoutAnOpeningQuickTapsSkipAndSteeringDoesNot) {
    game::CutScenePanel& panel = Panel();
    CutSceneComponent& scene = Scene("Aside", 4, false);
    Bind();
    CutSceneManager::StartCutScene(scene);
    test::Frames(2);
    EXPECT_FALSE(panel.IsSkipPartActive()) << "no tap area: the stick stays free";
    EXPECT_TRUE(panel.IsSkipPartTaps());
    const auto touch = [](engine::Vec2 from, engine::Vec2 to, float seconds) {
        engine::Input::PressFinger(1, from);
        test::Frames(1);
        engine::Input::MoveFinger(1, to);
        Seconds(seconds);
        engine::Input::ReleaseFinger(1, to);
        test::Frames(1);
    };
    touch({200, 300}, {260, 300}, 0.1f);
    touch({200, 300}, {200, 300}, 0.6f);
    EXPECT_EQ(scene.SkipClickCount(), 0) << "a drag and a hold are steering";
    touch({200, 300}, {203, 301}, 0.05f);
    EXPECT_EQ(scene.SkipClickCount(), 1);
    const int before = scene.Index();
    touch({200, 300}, {200, 300}, 0.05f);
    test::Frames(1);
    EXPECT_EQ(scene.Index(), before + 1) << "the second quick tap skips the step";
}

// A sign in the world steps aside while a cut-scene has the game, and stands again once it is given back.
TEST_F(CutSceneTest, WorldSignsHideWhileACutSceneHasTheGame) {
    engine::Object& sign = engine::Object::Create("Sign");
    auto& text = sign.Add<engine::WorldText>();
    sign.Add<game::LocalizedLabel>().key = "Magic tools";
    CutSceneComponent& scene = Scene("Opening", 2, true);
    Bind();
    test::Frames(1);
    EXPECT_TRUE(text.Enabled());
    CutSceneManager::StartCutScene(scene);
    Seconds(1.5f);
    ASSERT_TRUE(CutSceneManager::HasGame());
    EXPECT_FALSE(text.Enabled());
    Seconds(8);
    ASSERT_FALSE(CutSceneManager::HasGame());
    EXPECT_TRUE(text.Enabled());
}

// One cut-scene starts while another runs: each finish names its own id, and only the running one's finish clears it.
TEST_F(CutSceneTest, AStartDuringAnotherLeavesEachFinishItsOwn) {
    CutSceneComponent& first = Scene("First", 3, false);
    CutSceneComponent& second = Scene("Second", 5, false);
    Bind();
    CutSceneManager::StartCutScene(first);
    Seconds(1);
    CutSceneManager::StartCutScene(second);
    Seconds(2.5f);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "finish 600"), journal.end());
    EXPECT_EQ(CutSceneManager::GetCurrCutScene(), &second) << "the first's end does not clear the second";
    Seconds(3);
    EXPECT_EQ(journal.back(), "finish 601");
    EXPECT_EQ(CutSceneManager::GetCurrCutScene(), nullptr);
}

TEST_F(CutSceneTest, AFailingStepIsContainedAndTheCutSceneStillEnds) {
    CutSceneComponent& scene = Scene("Broken", 2, true);
    scene.items[0].Action.Add({stagehand, [] { throw std::runtime_error("a prop fell over"); }});
    Bind();
    engine::Log::ExpectErrors(1);
    CutSceneManager::StartCutScene(scene);
    Seconds(8);
    EXPECT_EQ(journal.back(), "finish 600");
    EXPECT_FALSE(scene.IsRunning());
    EXPECT_FALSE(game::PersonageDialogueManager::IsPaused()) << "the game was given back";
}

TEST_F(CutSceneTest, AnObjectGoneMidwayGivesTheGameBack) {
    CutSceneComponent& scene = Scene("Cut short", 3, true);
    Bind();
    CutSceneManager::StartCutScene(scene);
    Seconds(1);
    EXPECT_TRUE(game::PersonageDialogueManager::IsPaused());
    engine::Object::Destroy(scene.GetObject());
    test::Frames(2);
    EXPECT_FALSE(game::PersonageDialogueManager::IsPaused());
    EXPECT_EQ(journal.back(), "finish 600");
}

// A cut-scene with no closing curtain leaves by the skip road: a short curtain, its scenario closed, and the
// finish only once the curtain covers the screen.
TEST_F(CutSceneTest, WithoutAClosingCurtainItEndsAsASkippedOneDoes) {
    game::CutScenePanel& panel = Panel();
    engine::Object& object = engine::Object::Create("Ravens", parent);
    object.SetActive(false);
    auto& cutScene = object.Add<CutSceneComponent>();
    cutScene.startCurtain = false;
    cutScene.finishCurtain = false;
    cutScene.items.resize(2);
    auto& scenario = engine::Object::Create("Scenario", &object).Add<game::TriggerScenario>();
    scenario.saveKey = "TestRavens";
    int scenarioEnds = 0;
    scenario.onScenarioEnd.Add({stagehand, [&scenarioEnds] { ++scenarioEnds; }});
    object.SetActive(true);
    Bind();
    CutSceneManager::StartCutScene(cutScene);
    Seconds(2.2f);
    EXPECT_GT(panel.curtainShowable->CanvasGroup().alpha, 0.9f) << "the curtain drops as the last step ends";
    EXPECT_TRUE(scenario.IsAfterScenario());
    EXPECT_EQ(scenarioEnds, 1);
    EXPECT_EQ(journal.back(), "start 600") << "not finished before the curtain covers the screen";
    Seconds(0.2f);
    EXPECT_EQ(journal.back(), "finish 600");
    Seconds(1.5f);
    EXPECT_LT(panel.curtainShowable->CanvasGroup().alpha, 0.01f);
    EXPECT_FALSE(panel.panelShowable->IsShow()) << "the overlay goes once the curtain has lifted";
    EXPECT_EQ(scenarioEnds, 1);
}

// The quest card is not the HUD's and shows itself as the chain moves: a cut-scene that takes the game over still
// hides the whole card, and gives it back with the game.
TEST_F(CutSceneTest, TheQuestCardGoesWhileACutSceneHasTheGame) {
    engine::Object& card = engine::Object::Create("QuestHud");
    card.Add<game::QuestPanel>();
    CutSceneComponent& scene = Scene("Curtained", 3, true);
    Bind();
    CutSceneManager::StartCutScene(scene);
    Seconds(0.2f);
    const engine::CanvasGroup* group = card.Get<engine::CanvasGroup>();
    EXPECT_TRUE(group == nullptr || group->alpha == 1.0f) << "on screen until the curtain covers it";
    Seconds(1.2f);
    ASSERT_NE(group = card.Get<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksTouches);
    Seconds(6);
    EXPECT_EQ(journal.back(), "finish 600");
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
}

// The panel is bound again at every initialisation; its tap area keeps one listener, the latest action.
TEST_F(CutSceneTest, RebindingThePanelReplacesItsSkipPartAction) {
    game::CutScenePanel& panel = Panel();
    int first = 0;
    int second = 0;
    panel.Init({}, {stagehand, [&first] { ++first; }});
    panel.Init({}, {stagehand, [&second] { ++second; }});
    panel.skipPartButton->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The camera's place is the cut-scene's plus its offset, or, with cameraOnHero, the hero's once the curtain is
// down: a hero who walked on through the zone meanwhile is still in the shot.
TEST_F(CutSceneTest, TheCameraIsPlacedFromTheSceneOrFromWhereTheHeroStandsUnderTheCurtain) {
    auto& rig = engine::Object::Create("Cut-scene camera").Add<game::CutSceneCamera>();
    engine::Object& hero = engine::Object::Create("Hero");
    hero.Add<game::PlayerBackPack>();
    for (const bool onHero : {false, true}) {
        hero.GetTransform().SetPosition({5, 0, -2});
        CutSceneComponent& view = Scene(onHero ? "Hero view" : "Scene view", 1, true);
        view.GetTransform().SetPosition({1.6f, 0, -3.2f});
        view.cameraPosOffset = {0, -1, 8.5f};
        view.cameraOnHero = onHero;
        Bind();
        CutSceneManager::StartCutScene(view);
        hero.GetTransform().SetPosition({7, 0, -2});
        Seconds(CutSceneComponent::kCurtainCovers + 0.2f);
        const engine::Vec3 expected = onHero ? engine::Vec3(7, -1, 6.5f) : engine::Vec3(1.6f, -1, 5.3f);
        EXPECT_NEAR(glm::distance(rig.DefaultPosition(), expected), 0, 1e-4f) << onHero;
        Seconds(4);
        ASSERT_EQ(CutSceneManager::GetCurrCutScene(), nullptr);
    }
}

// Every personage the loader knows comes as a drawn figure at its place's origin, and goes again at the reset;
// the types without a figure leave their place empty.
TEST_F(CutSceneTest, EachPersonageSpawnsItsFigureAndTheResetTakesItAway) {
    auto& loader = engine::Object::Create("Loader").Add<game::CutScenePrefabLoader>();
    using Type = game::CutSceneViewPrefabType;
    const struct {
        Type type;
        bool figure;
    } cases[] = {{Type::Player, true},       {Type::GhostFox, true},     {Type::OldMan, true},
                 {Type::Cedric, true},       {Type::Cultist, true},      {Type::None, false},
                 {Type::Necromancer, false}, {Type::PlayerIngame, false}};
    for (const auto& c : cases) {
        engine::Object& place = engine::Object::Create("Place");
        engine::Object& container = engine::Object::Create("Figure", &place);
        container.GetTransform().SetLocalPosition(engine::Vec3(1, 0, 2));
        auto& view = place.Add<game::CutSceneViewPrefab>();
        view.ViewPrefabType = c.type;
        view.Container = container.GetTransform();
        loader.SpawnView(view);
        SCOPED_TRACE(int(c.type));
        ASSERT_EQ(container.ChildCount(), c.figure ? 1u : 0u);
        if (!c.figure) continue;
        engine::Object& figure = *container.Child(0);
        EXPECT_NE(figure.Get<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(figure.GetTransform().LocalPosition(), engine::Vec3(0));
        loader.DestroyView(&view);
        test::Frames(1);
        EXPECT_EQ(container.ChildCount(), 0u);
    }
}

} // namespace
