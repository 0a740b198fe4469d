#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/boot/WorldManager.h"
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
