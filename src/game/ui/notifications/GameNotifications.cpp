/*
 * Bubbles go straight to the panel, while banners pass through one flag and one queue. Show either
 * hands a banner to the panel, with CheckNextNotification as its completion, or leaves the text
 * waiting. The completion lowers the flag and calls ShowWaiting, which takes the front entry and
 * feeds it back through Show. The flag, the queue, the panel and the holders share one State, made
 * on first use and deleted by Reset.
 */
#include "game/ui/notifications/GameNotifications.h"

#include <algorithm>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/ui/notifications/GameNotificationPanel.h"

namespace game {
namespace {

struct State {
    engine::Ref<GameNotificationPanel> panel;
    engine::OrderedMap<std::string, float> staticNotificationOrder;
    bool staticNotificationShow = false;
    std::vector<const void*> holders;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

GameNotificationPanel* Panel() {
    State& s = S();
    if (!s.panel)
        if (GameNotificationPanel* found = engine::FindAny<GameNotificationPanel>(true)) s.panel = *found;
    return s.panel.Get();
}

} // namespace

void GameNotifications::Show(engine::Vec2 position, const std::string& text, float delay) {
    if (GameNotificationPanel* panel = Panel()) panel->Show(position, text, delay);
}

void GameNotifications::ShowClearOf(engine::Vec2 areaMin, engine::Vec2 areaMax, const std::string& text, float delay) {
    if (GameNotificationPanel* panel = Panel()) panel->ShowClearOf(areaMin, areaMax, text, delay);
}

void GameNotifications::Show(const std::string& text, float delay) {
    State& s = S();
    GameNotificationPanel* panel = Panel();
    if (!panel) return;
    if (s.staticNotificationShow || GameNotificationPanel::IsScreenCovered()) {
        // A waiting text keeps its place and its first delay: "A" asked for with 4 seconds and
        // then with 2 stays one entry of 4.
        if (!s.staticNotificationOrder.Contains(text)) s.staticNotificationOrder.InsertOrAssign(text, delay);
        return;
    }
    s.staticNotificationShow = true;
    panel->Show(text, delay, &GameNotifications::CheckNextNotification);
}

void GameNotifications::CheckNextNotification() {
    S().staticNotificationShow = false;
    ShowWaiting();
}

void GameNotifications::ShowWaiting() {
    State& s = S();
    if (s.staticNotificationShow || s.staticNotificationOrder.Empty() || GameNotificationPanel::IsScreenCovered())
        return;
    // A copy, because Erase destroys the entry whose text and delay Show still needs.
    auto first = *s.staticNotificationOrder.begin();
    s.staticNotificationOrder.Erase(first.first);
    Show(first.first, first.second);
}

void GameNotifications::HoldBanners(const void* holder, bool hold) {
    std::vector<const void*>& holders = S().holders;
    const auto found = std::find(holders.begin(), holders.end(), holder);
    // Holders are compared by address, so holding twice counts once and a single release is
    // enough.
    if (hold && found == holders.end()) holders.push_back(holder);
    if (!hold && found != holders.end()) holders.erase(found);
}

// Reads `state` directly, so asking does not create one.
bool GameNotifications::AreBannersHeld() { return state && !state->holders.empty(); }

void GameNotifications::ForgetWorldLines() {
    State& s = S();
    // Emptied before the panel hides, so that a completion run by the hiding would find nothing to
    // bring on.
    s.staticNotificationOrder.Clear();
    if (GameNotificationPanel* panel = Panel()) panel->HideAtOnce();
    s.staticNotificationShow = false;
}

int GameNotifications::WaitingCount() { return int(S().staticNotificationOrder.Size()); }

void GameNotifications::Reset() {
    delete state;
    state = nullptr;
}

} // namespace game
