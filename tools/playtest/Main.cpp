// playtest SCRIPT [--data DIR] [--seed N] [--shots DIR] [--size WxH] [--test-start NAME]: plays a script against the
// real game.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Probes.h"
#include "Runner.h"
#include "game/devtools/TestManager.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays a script of touches and checks against the real game, on a simulated clock."};
    playtest::Options options;
    std::string script, data, shots, size, testStart;
    std::size_t resume = 0;
    double clock = 0;
    app.add_option("script", script, "The script to play")->required();
    app.add_option("--data", data, "The data folder (saves, preferences); a fresh one by default");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers");
    app.add_option("--shots", shots, "Where pictures go; without it, shot lines take none");
    app.add_option("--size", size, "The window in pixels, WIDTHxHEIGHT (540x960 by default; 540x1260 is 9:21)");
    auto* resumeOption = app.add_option("--resume", resume, "Go on from this command (after a restart)");
    auto* clockOption = app.add_option("--clock", clock, "The wall clock to start from, in Unix seconds");
    auto* playedOption = app.add_option("--played", options.playedFrames, "Frames played before a restart");
    app.add_option("--damage", options.damage,
                   "Damage a record of the save before starting: KEY:HOW, HOW being "
                   "missing, null, wrong-type or unknown-ids; exits with 3 without playing when the record holds "
                   "nothing of that kind");
    app.add_option("--test-start", testStart,
                   "Start a first launch at a prepared test position, Data/TestStart/NAME.yaml (turns the "
                   "developer switch on)");
    resumeOption->group("");
    clockOption->group("");
    playedOption->group("");
    CLI11_PARSE(app, argc, argv);

    if (!size.empty()) {
        int width = 0, height = 0;
        char by = 0;
        if (std::sscanf(size.c_str(), "%d%c%d", &width, &by, &height) != 3 || by != 'x' || width < 64 || height < 64) {
            std::fprintf(stderr, "playtest: --size takes WIDTHxHEIGHT in pixels, such as 540x1260\n");
            return 2;
        }
        options.windowSize = {width, height};
    }
    if (resumeOption->count() == 0) {
        // A script begins on a player's machine whatever shell started it: the developer switch, the test data set
        // and the skipped intro come from its own set-ups alone. A restart inherits what they chose.
        ::unsetenv("DUSKHOLD_DEVELOPER");
        ::unsetenv(game::TestManager::kDataSetVariable);
        ::unsetenv(playtest::Probes::kSkipIntroVariable);
    }
    if (!testStart.empty()) {
        // The game reads both when it starts; a restart inherits them.
        ::setenv("DUSKHOLD_DEVELOPER", "1", 1);
        ::setenv(game::TestManager::kDataSetVariable, testStart.c_str(), 1);
    }
    options.script = script;
    options.shots = shots;
    options.resumeAt = resume;
    if (clockOption->count() > 0) options.clock = clock;
    if (data.empty()) {
        // A folder nobody has used, so that the game starts as on a first launch.
        std::string folder = (std::filesystem::temp_directory_path() / "duskhold-playtest-XXXXXX").string();
        if (!::mkdtemp(folder.data())) {
            std::fprintf(stderr, "playtest: no fresh data folder could be made\n");
            return 2;
        }
        data = folder;
    }
    options.data = data;
    return playtest::Runner(std::move(options)).Run();
}
