// The hero's class form: while he is transformed, his class's form model stands in for his own.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class ParticleSystem;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One class's form model under the hero, with the burst it plays as the form comes and goes.
class PlayerViewItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerViewItem>& type);

    void PlayFx();
    void StopFx();
    void ResetView() { StopFx(); }

    int ClassId = 0;
    engine::Ref<engine::ParticleSystem> fx;
};

/// On the hero. The class manager tells it the current class and when the form starts and ends; a form needs a
/// view for the current class, and without one the hero keeps his own look.
class PlayerView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerView>& type);

    void SetCurrentClass(int classId) { currClassId = classId; }
    int CurrentClass() const { return currClassId; }
    void OnFormActivateStatus(bool active);
    void ResetView() {}
    PlayerViewItem* ViewOf(int classId) const;

    /// The hero's own model, shown whenever the form is off.
    engine::Ref<engine::Object> defaultView;

private:
    void WhenStarted() override;

    engine::OrderedMap<int, engine::Ref<PlayerViewItem>> views;
    int currClassId = 0;
};

} // namespace game
