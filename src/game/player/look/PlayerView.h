// The hero's class form: while he is transformed, his class's form look stands in for his own.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
class Object;
class ParticleSystem;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class AnimationEventsHandler;
class AnimatorHolder;

/// One class's form under the hero, with the burst it plays as the form comes and goes. The form's look is its
/// animator's object: a model of its own, played by that animator while the form is on.
class PlayerViewItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerViewItem>& type);

    void PlayFx();
    void StopFx();
    void ResetView() { StopFx(); }

    int ClassId = 0;
    /// The form model's; the first animator below the item when not set, and the relay beside it.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<game::AnimationEventsHandler> AnimationEventsHandler;
    engine::Ref<engine::ParticleSystem> fx;
    /// Shown while the form is on.
    engine::Ref<engine::Object> aura;
};

/// On the hero. Follows the class manager's current class and form; a form needs a view for the current class,
/// and without one the hero keeps his own look. While the form is on, the hero's animator holder plays the form
/// model's animator and hears its relay, and the hero's own animator passes everything set on it to the form's
/// (the hero's movement, shooting and mining keep driving whichever model is shown); leaving the form gives both
/// back.
class PlayerView final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerView>& type);

    void SetCurrentClass(int classId) { currClassId = classId; }
    int CurrentClass() const { return currClassId; }
    void OnFormActivateStatus(bool active);
    void ResetView() {}
    PlayerViewItem* ViewOf(int classId) const;
    bool IsFormShown() const { return shownForm.Get() != nullptr; }
    /// Lays every look of the hero (his own and each form's) at a place in the world, such as a bed, while the hero
    /// himself stays where he stands; with no place they come back onto him.
    void LayLooksAt(const engine::Transform* place);

    /// The hero's own model, shown whenever the form is off, with its animator and relay (found on it when not set).
    engine::Ref<engine::Object> defaultView;
    engine::Ref<engine::Animator> defaultAnimator;
    engine::Ref<game::AnimationEventsHandler> defaultAnimationEventsHandler;
    /// The hero's; the one on this object when not set.
    engine::Ref<game::AnimatorHolder> animatorHolder;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnClassChanged();
    void ShowForm(PlayerViewItem& form);
    void HideForm();
    void ShowDefaultLook(bool shown);

    engine::OrderedMap<int, engine::Ref<PlayerViewItem>> views;
    engine::Ref<PlayerViewItem> shownForm;
    std::vector<engine::Ref<engine::MeshRenderer>> hiddenRenderers;
    /// The looks laid elsewhere, each with where it stood on the hero.
    struct LaidLook {
        engine::Ref<engine::Object> look;
        engine::Vec3 position;
        engine::Quat rotation;
    };
    std::vector<LaidLook> laidLooks;
    int currClassId = 0;
};

} // namespace game
