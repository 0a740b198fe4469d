/*
 * Queues callbacks with the number of the frame they were asked in and, from the loop's frame
 * phase, runs those of earlier frames: one queued in frame 10 waits until frame 11.
 */
#include "engine/platform/PortAnswers.h"

#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Pending {
    std::int64_t queuedInFrame;
    std::function<void()> answer;
};

struct State {
    std::vector<Pending> pending;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void Deliver() {
    State& s = S();
    const std::int64_t frame = Time::FrameCount();
    std::vector<Pending> due;
    std::erase_if(s.pending, [&](Pending& entry) {
        if (entry.queuedInFrame >= frame) return false;
        due.push_back(std::move(entry));
        return true;
    });
    // The due answers have left the queue before the first one runs, so an answer may call Later
    // again without disturbing this loop.
    for (Pending& entry : due) Guarded("port answer", [&] { entry.answer(); });
}

} // namespace

void PortAnswers::Later(std::function<void()> answer) {
    Loop::AddSystem(Phase::Frame, 0, &Deliver);
    S().pending.push_back({Time::FrameCount(), std::move(answer)});
}

} // namespace engine
