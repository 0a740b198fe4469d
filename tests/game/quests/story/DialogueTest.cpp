#include <gtest/gtest.h>

#include <string>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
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

} // namespace
