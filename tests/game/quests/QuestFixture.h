// What the quest tests share: a chain of quests authored in code, a world goal to point at, and a fresh quest
// manager on world 0.
#pragma once

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/quests/IQuestTarget.h"
#include "game/quests/QuestManager.h"
#include "game/quests/events/QuestTarget.h"

namespace quests {

/// A quest on the stock's wood count unless a test says otherwise.
game::QuestData Quest(int id, game::QuestEvents events = {"Stock", "7", "", "Collect"}, int count = 5);

/// Registers the quests and the chain of world 0 in their order.
void Author(const std::vector<game::QuestData>& chain);

/// Forgets the definitions and the manager, for a test that runs one case after another.
void ForgetAll();

/// A goal in the world with a value and a can-complete answer that tests set.
class Goal final : public engine::Component, public game::IQuestTarget {
public:
    int GetEventValue(std::string_view) override { return value; }
    bool CanComplete(std::string_view) override { return canComplete; }
    int value = 0;
    bool canComplete = true;
};

/// An object with a Goal and a QuestTarget under these names.
game::QuestTarget& AddTarget(std::string first, std::string second, std::string unique = {},
                             engine::Object* parent = nullptr);

class QuestTest : public test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace quests
