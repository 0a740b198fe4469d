// The scene inside the first-launch intro: a dark sorcerer rises from his portal and comes at the fallen wizard,
// a ghost fox hops through her own portal to stand between them, words are traded, and the fox drives him off in
// a whirl of light.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PersonageDialoguePanel;

/// Saves and sends nothing; the intro starts it and removes it. About 23.4 s without a skip, after which its
/// object switches itself off.
class StoryIntro final : public engine::Component {
public:
    static void Describe(engine::Type<StoryIntro>& type);

    /// The portal's one state: it stands, shakes and falls in, and lies there.
    static constexpr const char* kPortalCollapse = "Collapse";

    engine::Ref<engine::Animator> sorcererAnimator;
    engine::Ref<engine::ParticleSystem> sorcererShowParticle;
    engine::Ref<PersonageDialoguePanel> sorcererPanel;
    engine::Ref<PersonageDialoguePanel> foxPanel;
    engine::Ref<engine::Animator> foxAnimator;
    engine::Ref<engine::ParticleSystem> foxShowParticle;
    /// At least three marks below it; the fox hops to the second and the third.
    engine::Ref<engine::Transform> foxPathParent;
    /// Carries the sorcerer and the fox away; its first child lights up in the fight.
    engine::Ref<engine::Transform> flyParticles;
    /// Where the wizard lies while it plays, and the broken portal behind him.
    engine::Ref<engine::Transform> playerPoint;
    engine::Ref<engine::Animator> portalAnimator;

    void StartStory();
    /// Switches the scene off where it stands.
    void OnSkip();
    bool IsPlaying() const { return playing; }

private:
    void WhenCreated() override;
    engine::Routine StoryCoro();
    engine::Routine SorcererShow();
    engine::Routine SorcererMoveToPlayer();
    engine::Routine ShowFox();
    engine::Routine FoxMoveToPlayer();
    engine::Routine Dialogue();
    engine::Routine Fight();
    void Bell(float pitch);
    void TurnFoxTo(engine::Vec3 point, float seconds);

    bool playing = false;
};

} // namespace game
