/*
 * Turns finger and key events that arrive between frames into a picture that holds still during a
 * frame. Finger calls only queue a report; BeginFrame, added to the loop's Input phase when the
 * state is first used, replays the queue in order into the touch list. Key presses and releases
 * wait in pending lists that BeginFrame swaps in, while the held list changes at once.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

struct Report {
    int id;
    Vec2 position;
    enum class Kind { Press, Move, Release, Cancel } kind;
};

struct State {
    std::vector<Touch> touches;
    std::vector<Report> reports;
    std::vector<std::string> held;
    std::vector<std::string> pressedThisFrame;
    std::vector<std::string> pressedPending;
    std::vector<std::string> releasedThisFrame;
    std::vector<std::string> releasedPending;
    bool installed = false;
};

State* state = nullptr;

State& S() {
    if (!state) {
        state = new State();
    }
    if (!state->installed) {
        state->installed = true;
        Loop::AddSystem(Phase::Input, 0, &Input::BeginFrame);
    }
    return *state;
}

Touch* Find(std::vector<Touch>& touches, int id) {
    for (Touch& touch : touches)
        if (touch.id == id) return &touch;
    return nullptr;
}

} // namespace

// The span, like the pointer from FindTouch, is good only until the next BeginFrame, which erases
// from the vector and adds to it.
std::span<const Touch> Input::Touches() { return S().touches; }

const Touch* Input::FindTouch(int id) { return Find(S().touches, id); }

void Input::PressFinger(int id, Vec2 position) { S().reports.push_back({id, position, Report::Kind::Press}); }
void Input::MoveFinger(int id, Vec2 position) { S().reports.push_back({id, position, Report::Kind::Move}); }
void Input::ReleaseFinger(int id, Vec2 position) { S().reports.push_back({id, position, Report::Kind::Release}); }
// The id and position are fillers: a cancel applies to every finger.
void Input::CancelAll() { S().reports.push_back({0, {}, Report::Kind::Cancel}); }

void Input::PressKey(std::string_view name) {
    if (!Device::DeveloperMode()) return;
    State& s = S();
    if (std::find(s.held.begin(), s.held.end(), name) == s.held.end()) s.held.emplace_back(name);
    // Queued even when the key is already held, so a repeated press shows up again in
    // KeyPressedThisFrame although `held` lists the key once.
    s.pressedPending.emplace_back(name);
}

void Input::ReleaseKey(std::string_view name) {
    State& s = S();
    // A release counts only for a held key, so a press ignored outside developer mode leaves no
    // stray release behind.
    if (std::erase(s.held, std::string(name)) > 0) s.releasedPending.emplace_back(name);
}

// A key tapped between two frames is already gone from this list, yet the next frame reports it as
// both pressed and released.
bool Input::KeyHeld(std::string_view name) {
    const auto& held = S().held;
    return std::find(held.begin(), held.end(), name) != held.end();
}

bool Input::KeyPressedThisFrame(std::string_view name) {
    const auto& pressed = S().pressedThisFrame;
    return std::find(pressed.begin(), pressed.end(), name) != pressed.end();
}

bool Input::KeyReleasedThisFrame(std::string_view name) {
    const auto& released = S().releasedThisFrame;
    return std::find(released.begin(), released.end(), name) != released.end();
}

void Input::BeginFrame() {
    State& s = S();
    // Fingers that ended last frame are gone; the rest start this frame standing still.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // The queue is emptied before the loop starts, so a release pushed back below waits for the
    // next frame and does not disturb this iteration.
    for (const Report& report : std::exchange(s.reports, {})) {
        // Looked up afresh for each report, since a press may make the vector move its elements.
        Touch* touch = Find(s.touches, report.id);
        switch (report.kind) {
        case Report::Kind::Press:
            // A second press of a finger that is still listed is ignored.
            if (!touch) s.touches.push_back({report.id, report.position, Vec2(0), TouchPhase::Began});
            break;
        case Report::Kind::Move:
            if (!touch) break;
            // Moves within one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
            // Began is kept over Moved, so a finger that lands and slides within one frame is
            // still seen to land.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case Report::Kind::Release:
            if (!touch) break;
            touch->delta += report.position - touch->position;
            // Storing the position now means that a release held over to the next frame adds no
            // delta there: the touch is then Stationary, becomes Ended, and is erased a frame
            // later.
            touch->position = report.position;
            // A tap pressed and released between two frames still shows as Began for one frame.
            if (touch->phase != TouchPhase::Began)
                touch->phase = TouchPhase::Ended;
            else
                s.reports.push_back(report);
            break;
        case Report::Kind::Cancel:
            for (Touch& t : s.touches) t.phase = TouchPhase::Cancelled;
            break;
        }
    }
    // The previous frame's lists are dropped here, so a press or release is reported for one
    // frame.
    s.pressedThisFrame = std::exchange(s.pressedPending, {});
    s.releasedThisFrame = std::exchange(s.releasedPending, {});
}

} // namespace engine
