/*
 * Counts the seconds between tile openings and sends the count as an analytics event at each
 * opening. WhenCreated loads the saved count and subscribes to the save, opening, tick and train
 * events; WhenDestroyed takes the same five subscriptions back. The count sits in static state, so
 * it outlives the component that feeds it.
 */
#include "game/base/tiles/TilesTimerAnalytics.h"

#include "game/base/tiles/TilesManager.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace game {
namespace {

struct State {
    float timer = 0;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(TilesTimerAnalytics);

void TilesTimerAnalytics::Describe(engine::Type<TilesTimerAnalytics>&) {}

float TilesTimerAnalytics::Timer() { return S().timer; }

// The next access builds a new state that starts from 0.
void TilesTimerAnalytics::ResetForTests() {
    delete state;
    state = nullptr;
}

void TilesTimerAnalytics::WhenCreated() {
    S().timer = SaveLoadDataManager::LoadValue<float>(SAVE_KEY);
    ApplicationLoader::SaveEvent.Add({this, &TilesTimerAnalytics::Save});
    TilesManager::OnOpenNewTile.Add({this, &TilesTimerAnalytics::OnOpenNewTile});
    FrameUpdateEvent::onSecondTick.Add({this, &TilesTimerAnalytics::OnSecondTick});
    TrainPlayerImmortal::OnEnterTrain.Add({this, &TilesTimerAnalytics::OnTrainChanged});
    TrainPlayerImmortal::OnExitTrain.Add({this, &TilesTimerAnalytics::OnTrainChanged});
    // The hero may already be aboard at this point, and no enter event would follow to say so.
    OnTrainChanged();
}

void TilesTimerAnalytics::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &TilesTimerAnalytics::Save});
    TilesManager::OnOpenNewTile.Remove({this, &TilesTimerAnalytics::OnOpenNewTile});
    FrameUpdateEvent::onSecondTick.Remove({this, &TilesTimerAnalytics::OnSecondTick});
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &TilesTimerAnalytics::OnTrainChanged});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &TilesTimerAnalytics::OnTrainChanged});
}

// The ride between stations is not play on the land, so the count rests while the hero is aboard.
void TilesTimerAnalytics::OnTrainChanged() { needTimer = !TrainPlayerImmortal::IsInTrain; }

void TilesTimerAnalytics::OnSecondTick() {
    if (needTimer) S().timer += 1;
}

void TilesTimerAnalytics::OnOpenNewTile(const std::string& tileKey) {
    // Sent before the reset: after 90 counted ticks from zero the event carries 90, and the next
    // tile starts again from 0.
    Analytics::CustomEvent("TileTimer", {{"tileId", tileKey}, {"tileTimer", S().timer}});
    S().timer = 0;
}

void TilesTimerAnalytics::Save() { SaveLoadDataManager::SaveValue(SAVE_KEY, S().timer); }

} // namespace game
