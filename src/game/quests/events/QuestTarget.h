// Marks its object as something a quest is about: the names it is found and counted under, what the pointers aim
// at, and what lights up while it is the current quest's target.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class IQuestTarget;
class DungeonArea;
class Outline;

/// Registers itself when created, when its object also has an IQuestTarget; without one it only renames its
/// object's events.
class QuestTarget final : public engine::Component {
public:
    static void Describe(engine::Type<QuestTarget>& type);

    static constexpr float kDefaultOutlineWidth = 2;
    /// What a width of 0 from the scene becomes.
    static constexpr float kZeroOutlineWidth = 3;

    /// Each outlined object as it gains (true) or loses its highlight, with the width; the drawing listens.
    static inline engine::Event<engine::Object&, float, bool> OnOutline;

    std::string FirstName;
    /// Filled from the object's IDComponent when left empty.
    std::string SecondName;
    std::string UniqueName;
    /// What the pointers aim at; none means this object.
    engine::Ref<engine::Object> worldTarget;
    std::vector<engine::Ref<engine::Object>> outlineTargets;
    float outlineWidth = kDefaultOutlineWidth;

    /// The value source found at creation, or null.
    IQuestTarget* GetIQuestTarget() const;
    engine::Object& WorldTarget() const;
    void OutlineActivate();
    void OutlineDeactivate();
    bool IsOutlined() const { return !addedOutlines.empty(); }

    /// The area the target (or, for a tile unit, its tile) lies in, looked up once; null in the open world. A tile
    /// unit whose tile is not known yet is asked again next time.
    DungeonArea* Dungeon();
    void UpdateDungeonArea(DungeonArea* area);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    IQuestTarget* FindValueSource() const;

    engine::Ref<IQuestTarget> questTarget;
    engine::Ref<DungeonArea> dungeon;
    bool isDungeonChecked = false;
    bool registered = false;
    std::vector<engine::Ref<Outline>> addedOutlines;
};

} // namespace game
