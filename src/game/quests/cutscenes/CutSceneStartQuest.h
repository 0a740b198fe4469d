// What starts a cut-scene: the completion of a quest, or the hero touching a zone.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class CutSceneComponent;
class TriggerObserver;
struct QuestData;

/// On the cut-scene's object. A completion forced by a developer shortcut starts nothing and marks nothing.
class CutSceneStartQuest final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneStartQuest>& type);

    int questId = 0;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnCompleteQuest(const QuestData& quest, int index);

    engine::Ref<CutSceneComponent> cutScene;
};

/// On the cut-scene's object, beside a TriggerObserver and a trigger collider. The hero entering or leaving starts
/// it, unless it has played, he fights or he is dead: a hero who came in fighting starts it on his way out.
class CutSceneStartTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneStartTrigger>& type);

    bool IsCanShow() const;
    static bool IsCorrectTrigger(const engine::Collider& other);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnContact(engine::Collider& other);

    engine::Ref<CutSceneComponent> cutScene;
    engine::Ref<TriggerObserver> triggerObserver;
};

} // namespace game
