/*
 * Stateless steps around a single craft. The caller queues first and, when the returned count is
 * above 0, passes it on to the start announcement; the take announcement stands apart and follows
 * a collection. Both announcements report quest events keyed by the id of the building's
 * definition, play a sound at its position and raise the caller's scene event.
 */
#include "game/base/crafting/OneCraftSteps.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"
#include "game/base/crafting/Craft.h"
#include "game/core/data/EntityData.h"
#include "game/core/device/AdsManager.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game::OneCraftSteps {

namespace {

std::string BuildingId(const BuildingBase& building) {
    const EntityData* definition = building.Definition();
    return definition ? std::to_string(definition->Id) : std::string();
}

void PlayAt(const BuildingBase& building, const std::string& sound) {
    if (!sound.empty())
        SoundManager::PlaySound(sound, false, false, 1, false, 1, 0, 0, building.GetTransform().Position());
}

} // namespace

// TryCraftOne answers only yes or no, so the number that joined is the difference in InQueueCount
// around the call: 0 before and 1 after gives 1.
int Queue(Craft& queue, int id, const CostData& price, int count, int seconds) {
    const int before = queue.Record().InQueueCount;
    const bool started = queue.TryCraftOne(id, price, count);
    queue.SetCraftTime(seconds);
    return started ? queue.Record().InQueueCount - before : 0;
}

void AnnounceStart(BuildingBase& building, int queued, const std::string& sound, engine::SceneEvent<>& onStart) {
    const std::string id = BuildingId(building);
    QuestEvent::Report("Building", id, "Action1", queued, &building.GetObject());
    QuestEvent::Report("Building", id, "ActionAny", queued, &building.GetObject());
    PlayAt(building, sound);
    onStart.Raise();
}

void AnnounceTake(BuildingBase& building, const std::string& sound, engine::SceneEvent<>& onTake) {
    PlayAt(building, sound);
    const std::string id = BuildingId(building);
    QuestEvent::Report("Building", id, "Action2", 1, &building.GetObject());
    QuestEvent::Report("Building", id, "ActionAny", 1, &building.GetObject());
    onTake.Raise();
    // Checked after onTake has been raised, so a window that a listener opens there already counts
    // and holds the ad back.
    if (!WindowManager::IsSomeWindowOpen()) AdsManager::TryShowInterstitialAd();
}

} // namespace game::OneCraftSteps
