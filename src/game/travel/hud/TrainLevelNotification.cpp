#include "game/travel/hud/TrainLevelNotification.h"

#include <array>
#include <string_view>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(TrainLevelNotification);

namespace {

constexpr std::array<std::string_view, 10> kLevelsName = {
    "Deadwood Junction",    "Ironvale Depot",    "Raven Creek Station", "Ashen Falls Terminal", "Red Rock Outpost",
    "Shadow Ridge Station", "Dustford Terminal", "Hollow Point Depot",  "Echo Bay Station",     "Forsaken Crossroads"};
constexpr int kUnnamedFirst = 100;
constexpr int kUnnamedLast = 999;

} // namespace

void TrainLevelNotification::Describe(engine::Type<TrainLevelNotification>& type) {
    type.Field("levelText", &TrainLevelNotification::levelText);
    type.Field("stationNameText", &TrainLevelNotification::stationNameText);
    type.Field("showable", &TrainLevelNotification::showable);
    type.Field("delay", &TrainLevelNotification::delay);
}

std::string TrainLevelNotification::StationName(int levelCounter) {
    if (levelCounter >= 0 && levelCounter < int(kLevelsName.size())) return std::string(kLevelsName[levelCounter]);
    return "Station " + std::to_string(engine::Random::Global().Range(kUnnamedFirst, kUnnamedLast + 1));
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
