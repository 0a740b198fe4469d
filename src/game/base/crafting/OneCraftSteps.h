// What every building that crafts one thing at a time does around a craft, whatever it makes: queueing it on its
// time, and announcing a start and a take to quests, ears, hands and the scene.
#pragma once

#include <string>

#include "engine/scene/SceneEvent.h"

namespace game {

class BuildingBase;
class Craft;
struct CostData;

namespace OneCraftSteps {

/// Queues `count` of `id` for `price` and sets the queue's time to `seconds` whether or not it started; returns how
/// many crafts joined the queue, 0 when it refused (a full queue or store, or the price not in stock).
int Queue(Craft& queue, int id, const CostData& price, int count, int seconds);
/// A craft joined the queue: "Action1" and "ActionAny" for the building, the start sound at it, `onStart`.
void AnnounceStart(BuildingBase& building, int queued, const std::string& sound, engine::SceneEvent<>& onStart);
/// What was made was taken: the sound at the building, "Action2" and "ActionAny", `onTake`, and an interstitial
/// when no window is open to be covered by it.
void AnnounceTake(BuildingBase& building, const std::string& sound, engine::SceneEvent<>& onTake);

} // namespace OneCraftSteps
} // namespace game
