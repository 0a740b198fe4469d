#include "game/travel/hud/TrainLevelNotification.h"

#include <array>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(TrainLevelNotification);

namespace {

// Indexed by the station's scene: once past the last station the rounds go over the later scenes again, and the
// banner names the scene the player arrives at, not the round.
constexpr std::array<std::string_view, LevelsManager::maxLevel + 1> kStationNames = {
    "Deadwood Junction", "Ironvale Depot", "Raven Creek Station", "Ashen Falls Terminal", "Red Rock Outpost"};

} // namespace

void TrainLevelNotification::Describe(engine::Type<TrainLevelNotification>& type) {
    type.Field("levelText", &TrainLevelNotification::levelText);
    type.Field("stationNameText", &TrainLevelNotification::stationNameText);
    type.Field("showable", &TrainLevelNotification::showable);
    type.Field("delay", &TrainLevelNotification::delay);
}

std::string TrainLevelNotification::StationName(int levelCounter) {
    const int scene = LevelsManager::GetLevelId(levelCounter < 0 ? 0 : levelCounter);
    return std::string(kStationNames.at(std::size_t(scene)));
}

// The station of the run's start shows no banner: only later tile initialisations, brought by the bed, do.
void TrainLevelNotification::WhenStarted() {
    WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization())
        Hook();
    else
        WorldManager::OnAfterAllInitialization.Add({this, &TrainLevelNotification::Hook});
}

void TrainLevelNotification::Hook() {
    WorldManager::OnAfterAllInitialization.Remove({this, &TrainLevelNotification::Hook});
    TilesManager* manager = TilesManager::Instance();
    if (!manager || tiles.Get() == manager) return;
    tiles = engine::Ref<TilesManager>(manager);
    manager->OnInitialize.Add({this, &TrainLevelNotification::UpdateLevel});
}

void TrainLevelNotification::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &TrainLevelNotification::Hook});
    if (TilesManager* manager = tiles.Get()) manager->OnInitialize.Remove({this, &TrainLevelNotification::UpdateLevel});
}

void TrainLevelNotification::UpdateLevel() {
    const int counter = LevelsManager::CurrentLevel();
    if (levelText) levelText->SetText("Level " + std::to_string(counter + 1));
    if (stationNameText) stationNameText->SetText(StationName(counter));
    if (!showable) return;
    showable->Show();
    showable->Hide(delay);
}

} // namespace game
