/*
 * Plays the timing game with two rings in the world and turns its result into tool speed and
 * colour. Step drives one cycle at a time: it waits out currentDelay, places the rings over a
 * mined node, shrinks the outer one and judges the tap. A hit, a miss or a ring left unanswered
 * ends the cycle through HideCycle, which draws the next pause. Step returns early until
 * Initialize has run.
 */
#include "game/player/combos/MagickToolsComboCircles.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/tools/MagickTool.h"
#include "game/player/tools/MagickTools.h"

namespace game {

ENGINE_REGISTER(MagickToolsComboCircles);

void MagickToolsComboCircles::Describe(engine::Type<MagickToolsComboCircles>& type) {
    type.Field("circle1", &MagickToolsComboCircles::circle1).Required();
    type.Field("circle2", &MagickToolsComboCircles::circle2).Required();
    type.Field("randomDelay", &MagickToolsComboCircles::randomDelay);
    type.Field("container", &MagickToolsComboCircles::container).Required();
    type.Field("comboCountText", &MagickToolsComboCircles::comboCountText);
    type.Field("comboTextContainer", &MagickToolsComboCircles::comboTextContainer);
    type.Field("comboDurationImage", &MagickToolsComboCircles::comboDurationImage);
    type.Field("boostParticle", &MagickToolsComboCircles::boostParticle);
}

void MagickToolsComboCircles::WhenCreated() {
    // circle1Size is what OnTarget compares with, circle2Size the scale each cycle starts from.
    // Both are taken now, before Step begins to shrink the outer ring.
    if (circle1) circle1Size = circle1->GetTransform().LocalScale().x;
    if (circle2) circle2Size = circle2->GetTransform().LocalScale().x;
    WorldManager::OnAfterAllInitialization.Add({this, &MagickToolsComboCircles::Initialize});
    if (container) container->SetActive(false);
}

void MagickToolsComboCircles::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &MagickToolsComboCircles::Initialize});
}

// The rings live in the world, not under whatever carried them in.
void MagickToolsComboCircles::Initialize() {
    WorldManager::OnAfterAllInitialization.Remove({this, &MagickToolsComboCircles::Initialize});
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    magickTools = hero ? hero->GetObject().Get<MagickTools>() : nullptr;
    playerController = hero ? hero->GetObject().Get<PlayerController>() : nullptr;
    defaultColor = MagickTools::kDefaultColor;
    if (container) {
        container->SetParent(nullptr, true);
        container->GetTransform().SetLocalScale(engine::Vec3(1));
    }
    isInitialized = true;
}

void MagickToolsComboCircles::EveryFrame() {
    bool pressed = false;
    bool released = false;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        pressed |= touch.phase == engine::TouchPhase::Began;
        released |= touch.phase == engine::TouchPhase::Ended;
        break;
    }
    Step(engine::Time::Delta(), pressed, released);
}

float MagickToolsComboCircles::OuterScale() const { return circle2 ? circle2->GetTransform().LocalScale().x : 0; }

// With the default sizes the rings count as met while the outer scale is between 0.05 and 0.09.
bool MagickToolsComboCircles::OnTarget() const { return std::abs(OuterScale() - circle1Size) < kWindow; }

void MagickToolsComboCircles::Step(float seconds, bool pressed, bool released) {
    if (!isInitialized) return;
    const bool counting = counter.Count() > 0;
    if (counter.Tick(seconds)) ApplyToTools(counter.SpeedAfterRemove());
    if (counting && comboDurationImage) comboDurationImage->arc = counter.Fill();
    if (comboTextContainer) comboTextContainer->SetActive(counting);
    // This runs down during a shown cycle too, but HideCycle overwrites it, so a pause is counted
    // from the end of a cycle. It starts at 0, so the first cycle needs no wait once the tools are
    // mining.
    currentDelay -= seconds;

    const bool mining = magickTools && magickTools->IsMiningNow() && magickTools->HasTakenOver();
    if (mining && !isUiNow && currentDelay <= 0 && !counter.IsMaxComboMode()) ShowCycle();
    if (isUiNow && (!mining || counter.IsMaxComboMode())) HideCycle();
    if (!isUiNow) return;

    if (circle2) {
        // From 0.18 with no points the ring loses 0.1 a second: it enters the window at 0.09 after
        // 0.9 seconds and leaves it at 0.05 after 1.3. With 10 points the rate is 0.2 and both
        // times halve.
        const float shrink = seconds * (kShrink + kShrinkByCombo * static_cast<float>(counter.Count()));
        circle2->GetTransform().SetLocalScale(circle2->GetTransform().LocalScale() - engine::Vec3(shrink));
    }
    const engine::Color tint = OnTarget() ? kOnTargetTint : engine::Color(1, 1, 1, 1);
    if (circle1) circle1->tint = tint;
    if (circle2) circle2->tint = tint;
    // Being smaller than the inner ring is not enough: down to 0.05 a tap still counts. Past that
    // the cycle ends with no point lost, and the return skips a tap made on this same frame.
    if (OuterScale() < circle1Size && !OnTarget()) {
        ResetOuter();
        HideCycle();
        return;
    }

    if (pressed) {
        isClickNow = true;
        if (OnTarget()) {
            isClickNow = false;
            AddComboPoint();
            return;
        }
    }
    if (playerController && playerController->IsMove()) isClickNow = false;
    if (released && isClickNow) {
        isClickNow = false;
        if (OnTarget())
            AddComboPoint();
        else
            RemoveComboPoint();
    }
}

void MagickToolsComboCircles::ShowCycle() {
    // Step calls this only while mining is true, which already proves magickTools is set. With no
    // mined node the rings stay hidden and the delay untouched, so the next frame tries again.
    const std::vector<Resource*> nodes = magickTools->MinedNodes();
    if (nodes.empty() || !container) return;
    isUiNow = true;
    container->GetTransform().SetPosition(nodes.front()->GetTransform().Position() + engine::Vec3(0, kLift, 0));
    ResetOuter();
    container->SetActive(true);
}

void MagickToolsComboCircles::HideCycle() {
    isUiNow = false;
    isClickNow = false;
    if (container) container->SetActive(false);
    // A cycle cut short because mining stopped passes here too, so it is also followed by the
    // pause, 3 to 10 seconds by default.
    currentDelay = engine::Random::Global().Range(randomDelay.x, randomDelay.y);
}

void MagickToolsComboCircles::ResetOuter() {
    if (circle2) circle2->GetTransform().SetLocalScale(engine::Vec3(circle2Size));
}

void MagickToolsComboCircles::AddComboPoint() {
    ApplyToTools(counter.Add());
    if (magickTools && boostParticle)
        for (Resource* node : magickTools->MinedNodes()) {
            // A node without a tool, or a burst that could not be made, is passed over; the point
            // still counts.
            MagickTool* tool = magickTools->ToolOf(*node);
            PrefabComponent* burst = tool ? PrefabsManager::Instantiate(boostParticle.name) : nullptr;
            if (!burst) continue;
            burst->GetObject().GetTransform().SetPosition(tool->GetTransform().Position());
            if (engine::ParticleSystem* particles = burst->GetObject().Get<engine::ParticleSystem>()) particles->Play();
            engine::Object::Destroy(burst->GetObject(), kBoostSeconds);
        }
    ResetOuter();
    HideCycle();
}

void MagickToolsComboCircles::RemoveComboPoint() {
    // With no points left the count stays at zero, the clock restarts and the tools get the base
    // speed of 0.7.
    ApplyToTools(counter.Remove());
    ResetOuter();
    HideCycle();
}

void MagickToolsComboCircles::ApplyToTools(float speed) {
    if (comboCountText) comboCountText->text = "x" + std::to_string(counter.Count());
    if (!magickTools) return;
    magickTools->SetAttackSpeed(speed);
    magickTools->SetToolsColor(counter.ToolsColor(defaultColor));
}

} // namespace game
