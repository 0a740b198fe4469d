#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Content.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/quests/rewards/QuestReward.h"

namespace {

class QuestPanelTemplate : public quests::QuestTest {};

// The shipped HUD piece: the panel's references reach its texts, and the reward button opens the list.
TEST_F(QuestPanelTemplate, TheShippedPanelShowsTheQuestAndItsButtonOpensTheReward) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Canvas::SetSafeArea(std::nullopt);
    game::QuestData quest = quests::Quest(86, {"Stock", "7", "", "Collect"}, 5);
    quest.Reward.Cost = {{25, 1500}, {7, 3}};
    quests::Author({quest});
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    game::WorldManager::OnAfterAllInitialization.Raise();
    test::Frames(1);
    EXPECT_EQ(hud.Find("Panel/Info/Title")->Get<engine::Text>()->text, "Quest 86");
    EXPECT_EQ(hud.Find("Panel/Bar/Count")->Get<engine::Text>()->text, "0/5");
    EXPECT_EQ(hud.Find("Panel/RewardList/Item0/Count")->Get<engine::Text>()->text, "1.5K");
    EXPECT_FALSE(hud.Find("Panel/RewardList/Item2")->ActiveSelf());
    // The button's face shows the first of it, amount and all, before any tap.
    EXPECT_EQ(hud.Find("Panel/RewardButton/Item0/Count")->Get<engine::Text>()->text, "1.5K");
    // The compact row is filled with the same reward but stays down while the quest is still going.
    EXPECT_EQ(hud.Find("Panel/RewardRow/Item1/Count")->Get<engine::Text>()->text, "3");
    EXPECT_FALSE(hud.Find("Panel/RewardRow/Item2")->ActiveSelf());
    EXPECT_FALSE(hud.Find("Panel/RewardRow")->ActiveSelf());

    engine::Object* button = hud.Find("Panel/RewardButton");
    const engine::PixelRect rect = button->Get<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 middle = (rect.min + rect.max) * 0.5f;
    EXPECT_EQ(engine::Ui::HitTest(middle), button);
    engine::Input::PressFinger(0, middle);
    test::Frames(1);
    engine::Input::ReleaseFinger(0, middle);
    test::Frames(1);
    EXPECT_TRUE(hud.Find("Panel/RewardList")->Get<game::QuestReward>()->IsShow());
}

} // namespace

namespace {

// The card moves as it comes and goes: it fades up while its texts grow in from nothing, its bar slides to the
// count, the glow behind it pulses, the reward list fades, and hiding fades the card and its glow away.
TEST_F(QuestPanelTemplate, TheCardFadesPopsInSlidesItsBarAndPulsesItsGlow) {
    quests::Author({quests::Quest(86, {"Stock", "7", "", "Collect"}, 4)});
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    game::WorldManager::OnAfterAllInitialization.Raise();
    auto* card = hud.Find("Panel")->Get<engine::CanvasGroup>();
    engine::Transform& info = hud.Find("Panel/Info")->GetTransform();
    auto* glow = hud.Find("Glow")->Get<engine::CanvasGroup>();
    auto* bar = hud.Find("Panel/Bar/Fill")->Get<engine::Image>();
    test::Frames(1, 0.1f);
    EXPECT_GT(card->alpha, 0);
    EXPECT_LT(card->alpha, 1) << "fading up";
    EXPECT_LT(info.LocalScale().x, 1) << "growing in";
    test::Frames(8, 0.1f);
    EXPECT_FLOAT_EQ(card->alpha, 1);
    EXPECT_NEAR(info.LocalScale().x, 1, 0.01f);

    game::Stock::Add(7, 2);
    test::Frames(1, 0.1f);
    EXPECT_GT(bar->fillAmount, 0);
    EXPECT_LT(bar->fillAmount, 0.5f) << "the bar slides to the count";
    test::Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);

    std::vector<float> glows;
    for (int frame = 0; frame < 12; ++frame) {
        test::Frames(1, 0.1f);
        glows.push_back(glow->alpha);
    }
    EXPECT_LT(*std::min_element(glows.begin(), glows.end()), 0.3f);
    EXPECT_GT(*std::max_element(glows.begin(), glows.end()), 0.7f) << "an early quest's glow keeps pulsing";

    auto* list = hud.Find("Panel/RewardList")->Get<game::QuestReward>();
    auto* listGroup = hud.Find("Panel/RewardList")->Get<engine::CanvasGroup>();
    list->Show();
    test::Frames(1, 0.1f);
    EXPECT_GT(listGroup->alpha, 0);
    EXPECT_LT(listGroup->alpha, 1) << "the reward list fades in";

    hud.Get<game::QuestPanel>()->Hide();
    test::Frames(1, 0.1f);
    EXPECT_LT(card->alpha, 1);
    EXPECT_GT(card->alpha, 0) << "fading away";
    test::Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(card->alpha, 0);
    EXPECT_FLOAT_EQ(glow->alpha, 0) << "and the glow with it";

    // Shown again (after a cut-scene, say), the early quest's glow pulses again without waiting for progress.
    hud.Get<game::QuestPanel>()->Show();
    float brightest = 0;
    for (int frame = 0; frame < 8; ++frame) {
        test::Frames(1, 0.1f);
        brightest = std::max(brightest, glow->alpha);
    }
    EXPECT_GT(brightest, 0.7f) << "the pulse comes back with the card";
}

} // namespace

namespace {

// Every quest on the first station's way to the bed reads whole on the card at its full size, in each language: a
// text the card has to shrink runs to a third line, into the bar and under the reward button.
// A land bought in one step finishes its quest and brings the next on the same frame: the bar goes back to the new
// quest's count, not on to the full bar the finished one had begun to slide toward.
TEST_F(QuestPanelTemplate, TheNextQuestsBarStartsFromItsOwnCount) {
    quests::Author(
        {quests::Quest(86, {"Stock", "7", "", "Collect"}, 1), quests::Quest(87, {"Stock", "8", "", "Collect"}, 4)});
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    game::WorldManager::OnAfterAllInitialization.Raise();
    auto* bar = hud.Find("Panel/Bar/Fill")->Get<engine::Image>();
    test::Frames(10, 0.1f);
    game::Stock::Add(7, 1);
    test::Frames(10, 0.1f);
    EXPECT_EQ(hud.Find("Panel/Bar/Count")->Get<engine::Text>()->text, "0/4");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    game::Stock::Add(8, 1);
    test::Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
}

// The card is never drawn with its title missing: a quest that follows another in a card still in view swaps
// its texts in place, and a card coming back from hidden grows them from a readable size while it fades up.
TEST_F(QuestPanelTemplate, TheCardIsNeverDrawnWithoutItsTitle) {
    quests::Author(
        {quests::Quest(86, {"Stock", "7", "", "Collect"}, 1), quests::Quest(87, {"Stock", "8", "", "Collect"}, 4)});
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    game::WorldManager::OnAfterAllInitialization.Raise();
    auto* panel = hud.Get<game::QuestPanel>();
    auto* card = hud.Find("Panel")->Get<engine::CanvasGroup>();
    const engine::Transform& info = hud.Find("Panel/Info")->GetTransform();
    const auto* title = hud.Find("Panel/Info/Title")->Get<engine::Text>();
    const auto drawnWhole = [&](const char* when) {
        for (int frame = 0; frame < 40; ++frame) {
            test::Frames(1, 1.0f / 60);
            if (card->alpha < 0.3f) continue;
            ASSERT_GE(info.LocalScale().x, 0.6f) << when << ", frame " << frame << " at alpha " << card->alpha;
        }
        EXPECT_NEAR(info.LocalScale().x, 1, 0.01f) << when;
    };
    drawnWhole("first shown");
    game::Stock::Add(7, 1);
    ASSERT_EQ(title->text, "Quest 87");
    EXPECT_FLOAT_EQ(card->alpha, 1) << "the card stays up as one quest follows another";
    drawnWhole("the next quest");
    panel->Hide();
    test::Frames(30, 1.0f / 60);
    ASSERT_FLOAT_EQ(card->alpha, 0);
    panel->Show();
    drawnWhole("shown again");
}

TEST_F(QuestPanelTemplate, TheFirstStationsQuestTextsFitTheCardUnshrunk) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Canvas::SetSafeArea(std::nullopt);
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    test::Frames(1);
    auto* description = hud.Find("Panel/Info/Description")->Get<engine::Text>();

    std::vector<int> chain;
    std::map<int, std::string> descriptions;
    for (const engine::Value& record : engine::Content::File("Data/Entities/Quest/Quests.yaml").AsList()) {
        if (const engine::Value* manager = record.Find("ManagerData")) {
            for (const engine::Value& holder : manager->Find("QuestsHolders")->AsList())
                if (holder.Find("WorldId")->AsInt() == 0)
                    for (const engine::Value& id : holder.Find("Quests")->AsList()) chain.push_back(id.AsInt());
        } else if (const engine::Value* components = record.Find("Components")) {
            for (const engine::Value& component : components->AsList())
                if (const engine::Value* id = component.Find("QuestId"))
                    descriptions[id->AsInt()] = component.Find("Description")->AsText();
        }
    }
    const auto bed = std::find(chain.begin(), chain.end(), 222);
    ASSERT_NE(bed, chain.end());

    game::LocalesManager::LoadLocalesFromFile();
    for (game::Language language : {game::Language::En, game::Language::Ua}) {
        game::LocalesManager::SetLanguage(language);
        for (auto id = chain.begin(); id != std::next(bed); ++id) {
            description->SetText(game::LocalesManager::Locale(descriptions.at(*id)));
            EXPECT_FLOAT_EQ(description->UsedFontSize(), description->fontSize) << *id << ": " << description->text;
        }
    }
    game::LocalesManager::SetLanguage(game::Language::En);
}

// Every quest of every world, on the shipped card: its description fits its place, shrunk if it must be, and that
// place lies clear of the reward button and the bar, so that no line runs under either.
class QuestCardTexts : public quests::QuestTest {};

TEST_F(QuestCardTexts, EveryQuestsDescriptionFitsBesideTheRewardButtonAndTheBar) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Canvas::SetSafeArea(std::nullopt);
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    test::Frames(1);
    auto* description = hud.Find("Panel/Info/Description")->Get<engine::Text>();
    const engine::PixelRect place = description->GetObject().Get<engine::RectTransform>()->ScreenRect();
    const auto overlaps = [&](const char* path) {
        const engine::PixelRect other = hud.Find(path)->Get<engine::RectTransform>()->ScreenRect();
        return place.min.x < other.max.x && other.min.x < place.max.x && place.min.y < other.max.y &&
               other.min.y < place.max.y;
    };
    EXPECT_FALSE(overlaps("Panel/RewardButton"));
    EXPECT_FALSE(overlaps("Panel/Bar"));

    game::LocalesManager::LoadLocalesFromFile();
    for (game::Language language : {game::Language::En, game::Language::Ua}) {
        game::LocalesManager::SetLanguage(language);
        for (const char* file : {"Data/Entities/Quest/Quests.yaml", "Data/Entities/Quest/FarIsland.yaml"})
            for (const engine::Value& record : engine::Content::File(file).AsList()) {
                const engine::Value* components = record.Find("Components");
                if (!components) continue;
                for (const engine::Value& component : components->AsList())
                    if (const engine::Value* text = component.Find("Description")) {
                        description->SetText(game::LocalesManager::Locale(text->AsText()));
                        EXPECT_LE(description->RenderedSize().y, place.max.y - place.min.y + 0.5f) << description->text;
                    }
            }
    }
    game::LocalesManager::SetLanguage(game::Language::En);
}
} // namespace

namespace {

// When the shop's first quest comes up the shipped card says that a tap puts it away, with a hand pulsing on it;
// the tap does put it away, and the hint goes with it.
TEST_F(QuestPanelTemplate, TheHideHintComesWithItsQuestAndATapOnTheCardPutsBothAway) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Canvas::SetSafeArea(std::nullopt);
    quests::Author({quests::Quest(88, {"Stock", "7", "", "Collect"}, 2),
                    quests::Quest(game::QuestPanel::CLICK_TUTORIAL_START_QUEST_ID, {"Stock", "7", "", "Collect"}, 50)});
    engine::Object& hud = engine::Templates::Instantiate("Quests/QuestPanel");
    game::WorldManager::OnAfterAllInitialization.Raise();
    test::Frames(10, 0.1f);
    engine::Object* hint = hud.Find("Panel/HideHint");
    engine::Object* hand = hud.Find("Panel/HideHand");
    ASSERT_TRUE(hint && hand);
    EXPECT_FALSE(hint->ActiveSelf()) << "not on the quests before it";

    game::Stock::Add(7, 2);
    test::Frames(10, 0.1f);
    ASSERT_EQ(game::QuestManager::GetCurrentQuestId(), game::QuestPanel::CLICK_TUTORIAL_START_QUEST_ID);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(hand->ActiveSelf());
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        test::Frames(1, 0.1f);
        smallest = std::min(smallest, hand->GetTransform().LocalScale().x);
        largest = std::max(largest, hand->GetTransform().LocalScale().x);
    }
    EXPECT_LT(smallest, 1.05f);
    EXPECT_GT(largest, 1.15f) << "the hand pulses";

    // A tap on the card's text, away from its buttons.
    const engine::PixelRect rect = hud.Find("Panel/Info")->Get<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 middle = (rect.min + rect.max) * 0.5f;
    engine::Input::PressFinger(0, middle);
    test::Frames(1);
    engine::Input::ReleaseFinger(0, middle);
    test::Frames(5, 0.1f);
    EXPECT_FALSE(hud.Get<game::QuestPanel>()->IsShow());
    EXPECT_FLOAT_EQ(hud.Find("Panel")->Get<engine::CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(hand->ActiveSelf());
}

} // namespace
