// Hands one building's state to another when a quest is done: the old camp's upgrades move to the new one.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class BuildingBase;
struct QuestData;

/// Listens from creation until the quest completes once, or until it is destroyed.
class CopyBuildingOnQuest final : public engine::Component {
public:
    static void Describe(engine::Type<CopyBuildingOnQuest>& type);

    int questId = 0;
    engine::Ref<BuildingBase> from;
    engine::Ref<BuildingBase> to;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnCompleteQuest(const QuestData& quest, int index);
};

} // namespace game
