/*
 * Runs a loop that refreshes the building's look from the research state once per period, and
 * opens or closes the lab windows as the hero enters and leaves the zone. WhenStarted starts the
 * loop and WhenEnabled restarts it, while StartWork refreshes at once without waiting for the next
 * round.
 */
#include "game/equipment/lab/LabBuilding.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/ui/presentation/ExclamationAnimation.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(LabBuilding);

namespace {
engine::Ref<LabBuilding> instance;
}

void LabBuilding::Describe(engine::Type<LabBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("animator", &LabBuilding::animator);
    type.Field("exclamationAnimation", &LabBuilding::exclamationAnimation);
}

LabBuilding* LabBuilding::Instance() {
    if (!instance)
        if (LabBuilding* found = engine::FindAny<LabBuilding>()) instance = *found;
    return instance.Get();
}

void LabBuilding::WhenStarted() {
    // From here on WhenEnabled may restart the loop; before this it returns early and leaves the
    // first start to this method.
    started = true;
    // No tile starts it: the carriage it stands in is already open when it wakes.
    if (!ParentTile()) Initialize();
    StartRoutine(CheckState());
}

void LabBuilding::WhenEnabled() {
    if (!started) return;
    // Stopping first keeps a second CheckState loop from running beside the old one. It ends this
    // building's other routines as well.
    StopAllRoutines();
    StartRoutine(CheckState());
}

engine::Routine LabBuilding::CheckState() {
    for (;;) {
        // The wait comes first, so a freshly started loop shows its first change after one period.
        co_await engine::Seconds(kCheckPeriod);
        UpdateState();
    }
}

void LabBuilding::UpdateState() {
    // The animator and the mark are each optional; a missing one is skipped and the other still
    // updates.
    if (engine::Animator* work = animator.Get()) work->SetBool("Work", LabResearchManager::IsResearchNow());
    if (ExclamationAnimation* mark = exclamationAnimation.Get()) {
        if (LabNotifications::CanResearch() || LabNotifications::CanUpgrade())
            mark->StartAnimation();
        else
            mark->StopAnimation();
    }
}

void LabBuilding::StartWork() {
    BuildingBase::StartWork();
    UpdateState();
}

void LabBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    // The opening is handed over as a callback, so the sound plays when the window is opened and
    // not merely because the hero stepped in.
    WindowManager::OpenFromZone(WindowType::LabWindow, {this, [] {
                                                            WindowManager::OpenWindow(WindowType::LabWindow);
                                                            SoundManager::PlaySound(kOpenSound, false, false, 1, false,
                                                                                    kOpenVolume);
                                                        }});
}

// Both tabs belong to the zone: walking away closes whichever is open.
void LabBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    for (WindowType tab : {WindowType::LabWindow, WindowType::LabUpgradeWindow}) WindowManager::CloseFromZone(tab);
}

} // namespace game
