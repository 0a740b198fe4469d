#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/quests/dialogue/PersonageDialogueTrigger.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::DialogueQueueBehaviour;
using game::PersonageDialogueManager;
using game::WindowManager;
using game::WindowType;

class TestWindow final : public game::WindowBase {
public:
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
    void InitializationLocales() override {}
};

// The hero's bubble as the scene builds it: a world canvas with a back, a tail and the text.
class DialogueTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WindowManager::Reset();
        game::EntitiesDataManager::Reset(true);
        game::Stock::Initialization();
        auto data = std::make_unique<game::PersonageDialogueManagerData>();
        data->OnStockAddMessage.InsertOrAssign(5, "Crystals!");
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
        PersonageDialogueManager::Initialization();
        engine::Object& root = engine::Object::Create("Bubble");
        root.SetActive(false);
        root.Add<engine::RectTransform>();
        auto& canvas = root.Add<engine::Canvas>();
        canvas.space = engine::CanvasSpace::World;
        canvas.metresPerUnit = 0.005f;
        root.Add<engine::CanvasGroup>();
        panel = &root.Add<game::PersonageDialoguePanel>();
        panel->isMainPersonageDialoguePanel = true;
        panel->back = Child(root, "Back").Add<engine::Image>();
        panel->text = Child(root, "Text").Add<engine::Text>();
        root.SetActive(true);
        test::Frames(1);
    }
    void TearDown() override {
        PersonageDialogueManager::Reset();
        WindowManager::OnOpenWindow.Clear();
        WindowManager::OnCloseWindow.Clear();
        WindowManager::Reset();
        EngineTest::TearDown();
    }
    static engine::Object& Child(engine::Object& parent, const char* name) {
        engine::Object& child = engine::Object::Create(name, &parent);
        child.Add<engine::RectTransform>();
        return child;
    }
    TestWindow& Window(WindowType type) {
        engine::Object& object = engine::Object::Create(std::to_string(int(type)));
        object.Add<engine::CanvasGroup>().alpha = 0;
        TestWindow& window = object.Add<TestWindow>();
        WindowManager::Register(type, window);
        return window;
    }
    static void Seconds(float seconds) { test::Frames(int(seconds * 60 + 0.5f)); }
    std::string Shown() const { return panel->IsShowNow() ? panel->Line() : std::string(); }

    game::PersonageDialoguePanel* panel = nullptr;
};

TEST_F(DialogueTest, ReadingTimeGrowsWithTheLineBetweenFourAndTenSeconds) {
    struct Case {
        std::string text;
        float seconds;
    };
    const Case cases[] = {
        {"", 0},
        {std::string(10, 'a'), 4},
        {std::string(40, 'a'), 6},
        {std::string(100, 'a'), 10},
        // Counted by characters, not bytes: forty Cyrillic letters read as long as forty Latin ones.
        {[] {
             std::string line;
             for (int i = 0; i < 40; ++i) line += "ж";
             return line;
         }(),
         6},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PersonageDialogueManager::CalculateTime(c.text), c.seconds) << c.text.size() << " bytes";
}

TEST_F(DialogueTest, LinesAskedTogetherFollowOneAnotherWithoutAGap) {
    PersonageDialogueManager::ShowDialogue("First line");
    PersonageDialogueManager::ShowDialogue("Second line");
    EXPECT_EQ(Shown(), "First line");
    Seconds(3.9f);
    EXPECT_EQ(Shown(), "First line");
    Seconds(0.2f);
    EXPECT_EQ(Shown(), "Second line") << "the next line takes over the moment the first's time is up";
    Seconds(4.1f);
    Seconds(1.1f);
    EXPECT_FALSE(panel->IsShowNow());
    EXPECT_FALSE(PersonageDialogueManager::IsDialogueNow());
}

TEST_F(DialogueTest, QueueBehavioursDropWaitingLinesAndMayCutTheCurrentOne) {
    PersonageDialogueManager::ShowDialogue("On screen");
    PersonageDialogueManager::ShowDialogue("Waiting");
    PersonageDialogueManager::ShowDialogue("Polite", {}, DialogueQueueBehaviour::RemoveAllInQueueExcludeFirst);
    EXPECT_EQ(Shown(), "On screen");
    EXPECT_EQ(PersonageDialogueManager::Queue(), std::vector<std::string>{"Polite"});
    PersonageDialogueManager::ShowDialogue("Now!", {}, DialogueQueueBehaviour::RemoveAllInQueue);
    test::Frames(1);
    EXPECT_EQ(Shown(), "Now!");
    EXPECT_TRUE(PersonageDialogueManager::Queue().empty());
}

TEST_F(DialogueTest, ALineWithAnIdIsAskedForOnceInTheLifeOfASave) {
    PersonageDialogueManager::ShowDialogue("Hello", "greeting");
    PersonageDialogueManager::ClearDialogueQueue(true);
    PersonageDialogueManager::ShowDialogue("Hello again", "greeting");
    EXPECT_EQ(PersonageDialogueManager::Queue().size(), 0u);
    test::Frames(2);
    game::Stock::Add(5, 1);
    game::Stock::Add(5, 1);
    EXPECT_TRUE(PersonageDialogueManager::IsSaved("5")) << "a resource's first arrival is keyed by its id";
    EXPECT_EQ(Shown(), "Crystals!");
    EXPECT_TRUE(PersonageDialogueManager::Queue().empty()) << "said once, not for every arrival";

    PersonageDialogueManager::Save();
    PersonageDialogueManager::Reset();
    PersonageDialogueManager::SetPersonageDialoguePanel(panel);
    PersonageDialogueManager::ClearDialogueQueue(true);
    PersonageDialogueManager::ShowDialogue("Hello at last", "greeting");
    PersonageDialogueManager::ShowDialogue("Fresh", "other");
    EXPECT_TRUE(PersonageDialogueManager::IsSaved("greeting"));
    EXPECT_EQ(PersonageDialogueManager::CurrentLine(), "Fresh") << "the saved id is refused after a restart";
}

// Two windows on top of each other: only the last to close gives the bubble back, and the interrupted line comes
// back for the rest of its time.
TEST_F(DialogueTest, TheBubbleComesBackOnlyWhenTheLastWindowCloses) {
    Window(WindowType::SettingsWindow);
    Window(WindowType::ComingSoonWindow);
    test::Frames(1);
    PersonageDialogueManager::ShowDialogue("Interrupted");
    Seconds(1);
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    WindowManager::OpenWindow(WindowType::ComingSoonWindow);
    EXPECT_FALSE(panel->IsShowNow());
    PersonageDialogueManager::ShowDialogue("Asked while open");
    Seconds(10);
    WindowManager::CloseWindow(WindowType::ComingSoonWindow);
    EXPECT_TRUE(PersonageDialogueManager::IsPaused()) << "a window is still open";
    EXPECT_FALSE(panel->IsShowNow());
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_FALSE(PersonageDialogueManager::IsPaused());
    EXPECT_EQ(Shown(), "Interrupted");
    Seconds(3.1f);
    EXPECT_EQ(Shown(), "Asked while open") << "the reading time stood still while the windows were open";
}

// A window opened and closed while a cut-scene has the game does not bring the bubble back over it; a cut-scene
// that gives the game back under a window leaves the waiting line to that window's closing.
TEST_F(DialogueTest, WindowsAndCutScenesEachGiveTheBubbleBackOnlyWhenTheOtherIsDone) {
    Window(WindowType::SettingsWindow);
    engine::Object& scene = engine::Object::Create("Cut-scene");
    scene.SetActive(false);
    auto& cutScene = scene.Add<game::CutSceneComponent>();
    test::Frames(1);
    PersonageDialogueManager::ShowDialogue("Before the curtain");
    game::CutSceneManager::PrepareCutScene(cutScene);
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_TRUE(PersonageDialogueManager::IsPaused());
    EXPECT_FALSE(panel->IsShowNow()) << "the cut-scene still has the game";
    Seconds(5);

    WindowManager::OpenWindow(WindowType::SettingsWindow);
    PersonageDialogueManager::ShowDialogue("After the curtain");
    game::CutSceneManager::ResetGame();
    EXPECT_FALSE(panel->IsShowNow()) << "a window is open";
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_EQ(Shown(), "After the curtain");
    game::CutSceneManager::Reset();
}

// A cut-scene moves the story on: the line it cut short is over, while a line asked during it is said after it.
TEST_F(DialogueTest, ALineACutSceneCutsShortDoesNotComeBackAfterIt) {
    engine::Object& scene = engine::Object::Create("Cut-scene");
    scene.SetActive(false);
    auto& cutScene = scene.Add<game::CutSceneComponent>();
    test::Frames(1);
    PersonageDialogueManager::ShowDialogue("A long line of the moment before the curtain rises");
    Seconds(1);
    game::CutSceneManager::PrepareCutScene(cutScene);
    EXPECT_FALSE(panel->IsShowNow());
    PersonageDialogueManager::ShowDialogue("Asked in it");
    Seconds(1);
    game::CutSceneManager::ResetGame();
    EXPECT_EQ(Shown(), "Asked in it");
    Seconds(4.1f);
    EXPECT_EQ(Shown(), "") << "and nothing of before the cut-scene follows it";
    game::CutSceneManager::Reset();
}

TEST_F(DialogueTest, ADelayedLineIsSaidEvenWhenItsObjectIsGone) {
    engine::Object& object = engine::Object::Create("Caller");
    auto& call = object.Add<game::PersonageDialogueCall>();
    call.message = "Later";
    call.delay = 1;
    call.CallDialogue();
    engine::Object::Destroy(object);
    Seconds(1.2f);
    EXPECT_EQ(Shown(), "Later");
}

TEST_F(DialogueTest, TheBackGrowsWithTheTextWithinItsLimits) {
    panel->ShowWithAnimation("Hi");
    EXPECT_FLOAT_EQ(panel->BackHeight(), panel->minMaxBackHeight.x);
    panel->ShowWithAnimation(std::string(400, 'w'));
    EXPECT_FLOAT_EQ(panel->BackHeight(), panel->minMaxBackHeight.y);
    EXPECT_GT(panel->TextWidth(), game::PersonageDialoguePanel::kTextWidth) << "a long line widens the box";
}

// Where the bubble's back lies on the screen, in pixels from the bottom left.
engine::PixelRect BubbleOnScreen(const game::PersonageDialoguePanel& bubble, const engine::Camera& camera) {
    const engine::Transform& at = bubble.GetTransform();
    const engine::Vec3 right = at.Rotation() * engine::Vec3(1, 0, 0);
    const engine::Vec3 up = at.Rotation() * engine::Vec3(0, 1, 0);
    // Drawn smaller when it would be too wide for the screen.
    const float scale = at.LossyScale().x;
    const float halfWidth = (bubble.TextWidth() + game::PersonageDialoguePanel::kBackPaddingWidth) * 0.5f * scale;
    const engine::Vec3 bottom = at.Position() + up * game::PersonageDialoguePanel::kTailHeight * scale;
    const engine::Vec3 top = bottom + up * bubble.BackHeight() * scale;
    engine::PixelRect rect{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec3& corner :
         {bottom - right * halfWidth, bottom + right * halfWidth, top - right * halfWidth, top + right * halfWidth}) {
        const engine::Vec2 point(camera.WorldToScreenPoint(corner));
        rect.min = glm::min(rect.min, point);
        rect.max = glm::max(rect.max, point);
    }
    return rect;
}

TEST_F(DialogueTest, TheBubbleStaysWholeOnTheScreenAndOutFromUnderTheHudsPanels) {
    // A tall phone, the follow camera's angle, and a quest card in the top left corner.
    engine::Draw2D::SetScreenSize({540, 1260});
    engine::Object& eye = engine::Object::Create("Camera");
    eye.GetTransform().SetPosition({0, 13.2f, -11});
    eye.GetTransform().SetEulerAngles({50, 0, 0});
    engine::Camera& camera = eye.Add<engine::Camera>();
    camera.fieldOfView = 40;
    const engine::PixelRect card{{15, 1260 - 205}, {305, 1260 - 75}};
    engine::LabelKeepOut::Set(1, {card});
    engine::Object& speaker = engine::Object::Create("Speaker");
    panel->SetTarget(&speaker.GetTransform());
    const std::string line = "The runes on this circle still glow. Maybe it can take me off this isle";
    struct Case {
        const char* where;
        engine::Vec3 feet;
    };
    const auto underCard = [&card](const engine::PixelRect& rect) {
        return rect.min.x < card.max.x && card.min.x < rect.max.x && rect.min.y < card.max.y && card.min.y < rect.max.y;
    };
    for (const Case& c : {Case{"at the right edge", {3.2f, 0, 0}}, Case{"at the left edge", {-3.2f, 0, 0}},
                          Case{"high under the card", {-1.5f, 0, 2.5f}}, Case{"in the middle", {0, 0, 0}}}) {
        speaker.GetTransform().SetPosition(c.feet);
        panel->ShowWithAnimation(line);
        test::Frames(2);
        const engine::PixelRect rect = BubbleOnScreen(*panel, camera);
        EXPECT_GE(rect.min.x, 0) << c.where;
        EXPECT_LE(rect.max.x, 540) << c.where;
        EXPECT_LE(rect.max.y, 1260) << c.where;
        EXPECT_FALSE(underCard(rect)) << c.where;
    }
    // Those places are hard ones: where it would stand unmoved, it is cut by the edge or lies under the card.
    panel->GetTransform().SetPosition(engine::Vec3(3.2f, 0, 0) + panel->offset);
    EXPECT_GT(BubbleOnScreen(*panel, camera).max.x, 540);
    panel->GetTransform().SetPosition(engine::Vec3(-1.5f, 0, 2.5f) + panel->offset);
    EXPECT_TRUE(underCard(BubbleOnScreen(*panel, camera)));
    test::Frames(1);
    // With room all round, it stands right over its speaker.
    EXPECT_LT(glm::distance(panel->GetTransform().Position(), speaker.GetTransform().Position() + panel->offset),
              1e-3f);
    engine::LabelKeepOut::Clear(1);
}

TEST_F(DialogueTest, TheBubbleFindsTheNearestPlaceOffItsSpeakerAndTheHudsPanels) {
    using game::PersonageDialoguePanel;
    const engine::Vec2 screen(540, 960);
    const engine::PixelRect bubble{{200, 500}, {400, 620}};
    // The hero stands under the bubble; the chicken button and its column hang down the right edge.
    const engine::PixelRect hero{{270, 330}, {330, 480}};
    const engine::PixelRect column{{430, 300}, {540, 900}};
    const auto overlaps = [](const engine::PixelRect& a, const engine::PixelRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    struct Case {
        const char* where;
        engine::PixelRect start;
        engine::PixelRect speaker;
        std::vector<engine::PixelRect> panels;
        bool moves;
    };
    const engine::PixelRect onHisHead{{270, 330}, {330, 560}};
    const engine::PixelRect overTheButton{{300, 500}, {500, 620}};
    const engine::PixelRect leftBand{{0, 700}, {200, 960}};
    for (const Case& c : {Case{"with room all round", bubble, hero, {}, false},
                          Case{"when it would lie on his head", bubble, onHisHead, {}, true},
                          Case{"beside the side buttons", bubble, hero, {column}, false},
                          Case{"over the side buttons", overTheButton, hero, {column, leftBand}, true}}) {
        const engine::Vec2 shift = PersonageDialoguePanel::ClearShift(c.start, c.speaker, c.panels, screen);
        const engine::PixelRect at{c.start.min + shift, c.start.max + shift};
        EXPECT_EQ(glm::length(shift) > 0, c.moves) << c.where;
        EXPECT_FALSE(overlaps(at, c.speaker)) << c.where;
        for (const engine::PixelRect& panel : c.panels) EXPECT_FALSE(overlaps(at, panel)) << c.where;
        EXPECT_GE(at.min.x, 0) << c.where;
        EXPECT_LE(at.max.x, screen.x) << c.where;
        EXPECT_GE(at.min.y, c.speaker.min.y) << c.where << ": not below his feet";
        EXPECT_LT(glm::length(shift), screen.x * 0.5f) << c.where << ": near him";
    }
    // Hemmed in on every side, it stays whole on the screen over his head rather than wander off.
    const std::vector<engine::PixelRect> walls{{{0, 0}, {540, 560}}, {{0, 600}, {540, 960}}};
    const engine::Vec2 shift = PersonageDialoguePanel::ClearShift(overTheButton, hero, walls, screen);
    EXPECT_LE(overTheButton.max.x + shift.x, screen.x);
    EXPECT_GE(overTheButton.min.y + shift.y, hero.max.y);
}

} // namespace
