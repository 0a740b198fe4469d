// A class that a quest opens: done in play, the class opens with a word to the player; a save that has the quest
// done already but not the class (a class added after the quest was played) gets it at the next world.
#pragma once

#include "engine/scene/Component.h"
#include "game/quests/conditions/WorldSetUp.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

struct QuestData;

class PlayerClassQuestUnlock final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassQuestUnlock>& type);

    int questId = 0;
    int classId = 0;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetUp();
    void OnCompleteQuest(const QuestData& quest, int index);

    WorldSetUp setUp;
    bool listening = false;
};

} // namespace game
