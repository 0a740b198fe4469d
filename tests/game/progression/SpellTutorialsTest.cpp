/*
 * Checks the lesson that teaches putting a spell in a slot, together with the helper that lifts a
 * widget above the dim. A test authors a short quest chain, builds the lesson with Lesson, and
 * then raises the spell, quest and window events by hand in the order play would. What is observed
 * is whether the lesson still guides, whether its dim is active and which quests are complete. The
 * events and managers are static, so an old lesson has to be destroyed before another one is
 * tried.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "../quests/QuestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/WorldManager.h"
#include "game/progression/spells/PlayerSpellChangeTutorial.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/progression/spells/PlayerSpellWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::PlayerSpellChangeTutorial;
using game::QuestManager;

// Not defined as an entity here, because the lesson only needs the id passed along.
constexpr int kBloom = 4772;
constexpr int kAfter = 500;

// The spell book's lesson on a bare interface: the lesson's layer with its dim, and a spell book with no window
// manager around it, over the quest chain of the first craft.
class SpellTutorialsTest : public quests::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        core::FreshDataFolder();
        game::PlayerSpellManager::ResetForTests();
    }
    // The lessons were started through this static event, so it is cleared to keep a later test
    // from reaching them.
    void TearDown() override {
        game::PlayerSpellManager::ResetForTests();
        game::WorldManager::OnAfterAllInitialization.Clear();
        QuestTest::TearDown();
    }
    // Builds the chain of craft, assignment, closing and one quest beyond, then completes and
    // leaves the first currentIndex of them. With 2, the craft and the assignment are done and the
    // closing quest is current. Earlier quests are forgotten first, so it can be called again
    // within one test.
    static void AuthorChain(int currentIndex) {
        quests::ForgetAll();
        quests::Author({quests::Quest(PlayerSpellChangeTutorial::CraftQuestId, {"Building", "10776", "", "Action2"}, 1),
                        quests::Quest(PlayerSpellChangeTutorial::CompleteTutorialQuestId,
                                      {"SpellSystem", "AssignAnySpell", "", "Complete"}, 1),
                        quests::Quest(PlayerSpellChangeTutorial::AfterCompleteTutorialQuestId,
                                      {"SpellSystem", "AfterAssignAnySpell", "", "Complete"}, 1),
                        quests::Quest(kAfter)});
        for (int i = 0; i < currentIndex; ++i) {
            QuestManager::CompleteQuest();
            QuestManager::MoveToNextQuest();
        }
    }
    /// The lesson set up as the first world's start would.
    PlayerSpellChangeTutorial& Lesson() {
        // The book and the lesson's layer are siblings under one canvas, and the dim is a child of
        // the layer. Destroying the canvas therefore removes the whole setup.
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        engine::Object& book = engine::Object::Create("Book", &canvas);
        book.Add<engine::RectTransform>();
        engine::Object& layer = engine::Object::Create("Lesson", &canvas);
        layer.Add<engine::RectTransform>().Stretch();
        dim = &engine::Object::Create("Dim", &layer);
        dim->Add<engine::RectTransform>();
        auto& lesson = layer.Add<PlayerSpellChangeTutorial>();
        // The references are set before the event is raised, since the lesson decides on it
        // whether to guide and whether to show the dim.
        lesson.window = book.Add<game::PlayerSpellWindow>();
        lesson.fadeImage = *dim;
        game::WorldManager::OnAfterAllInitialization.Raise();
        return lesson;
    }
    // Points at the dim of the latest Lesson call and dangles once that canvas is destroyed, until
    // the next call.
    engine::Object* dim = nullptr;
};

TEST_F(SpellTutorialsTest, TheBookLessonRunsOnlyWhileItsQuestIsCurrentAndAQuitBeforeTheBookClosedIsMadeGood) {
    struct Case {
        const char* what;
        int currentIndex;
        // Expected both of NeedTutorial and of the dim, which must agree.
        bool guides;
        // True at index 2 although the chain left that quest open: starting the lesson completes
        // it, so a player who quit with the book open is not stuck.
        bool afterAssignDone;
    } const cases[] = {
        {"the craft not yet taken", 0, false, false},
        {"the assignment due", 1, true, false},
        {"quit with the book still open", 2, false, true},
        {"past the lesson", 3, false, true},
    };
    for (const Case& c : cases) {
        AuthorChain(c.currentIndex);
        PlayerSpellChangeTutorial& lesson = Lesson();
        EXPECT_EQ(lesson.NeedTutorial(), c.guides) << c.what;
        EXPECT_EQ(dim->ActiveSelf(), c.guides) << c.what;
        EXPECT_EQ(QuestManager::IsCompleteQuest(PlayerSpellChangeTutorial::AfterCompleteTutorialQuestId),
                  c.afterAssignDone)
            << c.what;
        // The lesson sits on the layer, whose parent is the canvas. Removing it at once keeps this
        // lesson from reacting to the next case's quests.
        engine::Object::DestroyImmediate(*lesson.GetObject().Parent());
        test::Frames(1);
    }
}

// The whole lesson without its widgets: the craft taken, the spell put in a slot, the book closing by itself and
// the dim lifting a moment later, with the quest after the assignment done.
TEST_F(SpellTutorialsTest, TheAssignmentClosesTheBookAndItsClosingFinishesTheLesson) {
    AuthorChain(0);
    PlayerSpellChangeTutorial& lesson = Lesson();
    // Raised by hand in place of a real craft. The lesson remembers the spell from the event's
    // second argument.
    game::PlayerSpellManager::OnAddCombSpell.Raise(game::CombId{392, 392, 0, 0}, kBloom);
    EXPECT_EQ(lesson.LastCraftedSpell(), kBloom);

    QuestManager::CompleteQuest();
    // Guiding starts when the craft quest is completed, before the chain has moved to the next
    // one.
    EXPECT_TRUE(lesson.NeedTutorial());
    EXPECT_TRUE(dim->ActiveSelf());
    QuestManager::MoveToNextQuest();

    // Filling a slot is what completes the assignment quest, within the call.
    game::PlayerSpellManager::ChangeSpell(0, kBloom);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(PlayerSpellChangeTutorial::CompleteTutorialQuestId));
    QuestManager::MoveToNextQuest();

    // With no window manager here, the closing is announced by hand. It ends the guiding and
    // completes the closing quest at once.
    game::WindowManager::OnCloseWindow.Raise(game::WindowType::PlayerSpellWindow);
    EXPECT_FALSE(lesson.NeedTutorial());
    EXPECT_TRUE(QuestManager::IsCompleteQuest(PlayerSpellChangeTutorial::AfterCompleteTutorialQuestId));
    // The dim outlasts the lesson for a moment, so it is checked on both sides of the wait.
    EXPECT_TRUE(dim->ActiveSelf());
    test::Frames(70);
    EXPECT_FALSE(dim->ActiveSelf());
}

// A widget lifted above the dim stays where it was on screen, and goes back to its place among its siblings.
TEST_F(SpellTutorialsTest, ALiftedWidgetKeepsItsPlaceOnScreenAndComesBackToItsSiblings) {
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>();
    engine::Object& list = engine::Object::Create("List", &canvas);
    auto& listRect = list.Add<engine::RectTransform>();
    // Off its anchor and with a size of its own, so a card that merely kept its local values under
    // the layer would land elsewhere.
    listRect.anchoredPosition = {120, -300};
    listRect.sizeDelta = {600, 800};
    engine::Object::Create("First", &list).Add<engine::RectTransform>();
    engine::Object& card = engine::Object::Create("Card", &list);
    auto& cardRect = card.Add<engine::RectTransform>();
    // The card stretches with its parent's width: 600 - 20 = 580 in the list. Under the layer,
    // which spans the canvas, the same anchors would follow another width, so lifting has to
    // recompute the rectangle.
    cardRect.anchorMin = {0, 1};
    cardRect.anchorMax = {1, 1};
    cardRect.sizeDelta = {-20, 200};
    cardRect.anchoredPosition = {0, -150};
    engine::Object::Create("Last", &list).Add<engine::RectTransform>();
    engine::Object& layer = engine::Object::Create("Lesson", &canvas);
    auto& layerRect = layer.Add<engine::RectTransform>();
    layerRect.Stretch();

    const engine::UiRect before = cardRect.CanvasRect();
    game::LiftedWidget lifted;
    lifted.Lift(cardRect, layerRect);
    EXPECT_EQ(card.Parent(), &layer);
    const engine::UiRect above = cardRect.CanvasRect();
    // A small tolerance, since moving between parents goes through float arithmetic.
    EXPECT_NEAR(above.min.x, before.min.x, 0.01f);
    EXPECT_NEAR(above.min.y, before.min.y, 0.01f);
    EXPECT_NEAR(above.max.x, before.max.x, 0.01f);
    EXPECT_NEAR(above.max.y, before.max.y, 0.01f);

    lifted.Restore();
    EXPECT_EQ(card.Parent(), &list);
    // The card stood between First and Last. Being added back at the end would give 2.
    EXPECT_EQ(card.SiblingIndex(), 1);
    // Compared exactly: the original anchors and position must come back as they were, not as
    // values worked out from the lifted rectangle.
    EXPECT_EQ(cardRect.anchorMin, engine::Vec2(0, 1));
    EXPECT_EQ(cardRect.anchoredPosition, engine::Vec2(0, -150));
    EXPECT_FALSE(lifted.IsLifted());
}

} // namespace
