// Plays a script against the real game on a simulated clock, as fast as it can.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/base/Math.h"

namespace playtest {

struct Options {
    std::filesystem::path script;
    std::filesystem::path data;
    std::filesystem::path shots;
    std::uint64_t seed = 1;
    /// The window in pixels, portrait; the interface is 1080 units wide and as tall as the shape allows.
    engine::IVec2 windowSize{540, 960};
    /// After a restart: the index of the command to go on with, and the wall clock to go on from.
    std::size_t resumeAt = 0;
    std::optional<double> clock;
    /// Frames played by the launches before a restart, so that the end counts the whole script's game time.
    std::uint64_t playedFrames = 0;
    /// KEY:HOW, a record of the save to damage before the game reads it (see SaveChecks::Damage).
    std::string damage;
};

/// Raised by a failed expectation or a contained error; the message names the line.
struct Failure {
    std::string message;
};

class Runner {
public:
    explicit Runner(Options options);
    /// Runs the script to its end; the process's exit code.
    int Run();

private:
    using Command = void (Runner::*)(const Line&);

    void Execute(const Line& line);
    void Frame();
    void Frames(double seconds);
    /// Steps frames until `condition` holds, failing at `line` after `timeout` seconds of game time.
    void WaitFor(const Line& line, const std::function<bool()>& condition, double timeout, const std::string& what);
    [[noreturn]] void Fail(const Line& line, const std::string& message);
    /// A condition written after "until" or "expect": text, object, scene or saved value.
    std::function<bool()> Condition(const Line& line, std::size_t first, std::string& description);
    std::optional<engine::Vec2> PointOf(const Line& line, std::size_t first, std::size_t* used = nullptr);

    void Wait(const Line& line);
    void Expect(const Line& line);
    void Tap(const Line& line);
    void Key(const Line& line);
    void Hold(const Line& line);
    void Drag(const Line& line);
    void Background(const Line& line);
    void Restart(const Line& line);
    /// Quits as a player would; `restore` names a kept save put back on disk before the game starts again.
    void Relaunch(const Line& line, const std::string& restore);
    void ClockCommand(const Line& line);
    void WindowCommand(const Line& line);
    void Shot(const Line& line);
    void Print(const Line& line);
    void RandomTouches(const Line& line);
    void Walk(const Line& line);
    void KeepSave(const Line& line);
    void RestoreSave(const Line& line);
    void CompareSave(const Line& line);
    void Note(const Line& line);

    Options options_;
    std::vector<Line> lines_;
    std::size_t current_ = 0;
    std::uint64_t frames_ = 0;
    std::map<std::string, Command> commands_;
    // Counts taken by "note stock", which "stock ID up N" and "down N" measure from; a restart forgets them.
    std::map<int, int> notedStock_;
};

} // namespace playtest
