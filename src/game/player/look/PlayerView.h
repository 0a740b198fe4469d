// The hero's class form: while he is transformed, his class's form look stands in for his own.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Object;
class ParticleSystem;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One class's form under the hero, with the burst it plays as the form comes and goes. With a model, the form is
/// that model drawn on the hero's own jointed body, so his walk and attacks carry over; without one the item's
/// object is the form's whole look and stands in for the default view.
class PlayerViewItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerViewItem>& type);

    void PlayFx();
    void StopFx();
    void ResetView() { StopFx(); }

    int ClassId = 0;
    engine::Ref<engine::ParticleSystem> fx;
    std::string model;
    /// Shown while the form is on.
    engine::Ref<engine::Object> aura;
};

/// On the hero. Follows the class manager's current class and form; a form needs a view for the current class,
/// and without one the hero keeps his own look.
class PlayerView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerView>& type);

    void SetCurrentClass(int classId) { currClassId = classId; }
    int CurrentClass() const { return currClassId; }
    void OnFormActivateStatus(bool active);
    void ResetView() {}
    PlayerViewItem* ViewOf(int classId) const;
    bool IsFormShown() const { return shownForm.Get() != nullptr; }

    /// The hero's own model, shown whenever the form is off.
    engine::Ref<engine::Object> defaultView;
    /// The body a form model is drawn on; the default view's renderer when not set.
    engine::Ref<engine::MeshRenderer> body;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnClassChanged();
    void ShowForm(PlayerViewItem& form);
    void HideForm();

    engine::OrderedMap<int, engine::Ref<PlayerViewItem>> views;
    engine::Ref<PlayerViewItem> shownForm;
    std::string ownModel;
    int currClassId = 0;
};

} // namespace game
