/*
 * Moves the hero to a set point whenever the progress ring fills, then tells the scene and the
 * quests. Two flags gate the ring: the circle must be initialised and working, and the ring's
 * controller asks for both through a callback. Switching work on or off also shows or hides the
 * ring and the view. A filled ring leaves both flags as they were, so the circle can be used
 * again.
 */
#include "game/base/teleports/FastTeleport.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/QuestManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(FastTeleport);

void FastTeleport::Describe(engine::Type<FastTeleport>& type) {
    type.Field("actionController", &FastTeleport::actionController).Required();
    type.Field("teleportTransform", &FastTeleport::teleportTransform).Required();
    type.Field("dungeonArea", &FastTeleport::dungeonArea);
    type.Field("view", &FastTeleport::view);
    type.Field("fx", &FastTeleport::fx);
    type.Field("onStartInitialization", &FastTeleport::onStartInitialization);
    type.Field("OnTeleport", &FastTeleport::OnTeleport);
    type.Action("Initialization", &FastTeleport::Initialization);
    type.Action("StartWork", &FastTeleport::StartWork);
    type.Action("StopWork", &FastTeleport::StopWork);
}

void FastTeleport::WhenStarted() {
    if (onStartInitialization)
        Initialization(true);
    else
        StopWork();
}

void FastTeleport::Initialization(bool startWork) {
    if (initialized) return;
    initialized = true;
    if (startWork) StartWork();
    // The controller is hooked up whether or not work starts, so a later StartWork only has to set
    // the flag and show the objects.
    if (actionController)
        actionController->Initialization({this, &FastTeleport::OnComplete}, {this, &FastTeleport::CanDoAction}, 0,
                                         {this, &FastTeleport::OnStartAction});
}

void FastTeleport::StartWork() {
    isWork = true;
    SetShown(true);
}

void FastTeleport::StopWork() {
    isWork = false;
    SetShown(false);
}

void FastTeleport::SetShown(bool shown) {
    if (actionController) actionController->GetObject().SetActive(shown);
    if (view) view->SetActive(shown);
}

// Only narrows the answer: a false that came in stays false.
void FastTeleport::CanDoAction(bool& can) { can = can && initialized && isWork; }

void FastTeleport::OnStartAction() {
    if (fx) fx->Play();
    SoundManager::PlaySound(kSound);
}

void FastTeleport::OnComplete() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    PlayerTeleport* teleport = hero ? hero->GetObject().Get<PlayerTeleport>() : nullptr;
    // Without a hero, its PlayerTeleport or a target the move is skipped, while the scene event
    // and the quest event below still go out.
    if (teleport && teleportTransform) teleport->TeleportTo(teleportTransform->Position(), dungeonArea);
    OnTeleport.Raise();
    QuestEvents event;
    event.EventName = kQuestEvent;
    QuestManager::Event(event, &GetObject(), 1);
}

} // namespace game
