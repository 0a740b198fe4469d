#include "Runner.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "Probes.h"
#include "SaveChecks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace playtest {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The exit status of a start whose damage found nothing of its kind in the record.
constexpr int kNothingToDamage = 3;
constexpr double kDefaultTimeout = 30.0;
// The interface is laid out for 1080 x 1920 units; scripts give points in those units.
constexpr engine::Vec2 kLayoutSize{1080, 1920};
// How close "walk to" brings the hero and how long it may take.
constexpr double kWalkArrival = 1.5;
constexpr double kWalkTimeout = 60;
constexpr int kStockCheckFrames = 30;
// How far the thumb pushes the stick, as a share of the stick's reach: inside it, so the base never trails the
// thumb and every push reads exactly the direction given, yet past the stick's full pace.
constexpr float kStickPush = 0.8f;
// The stick's reach in interface units, for a screen whose stick has not shown yet.
constexpr float kStickReachUnits = 150;
// Within this many metres of a corner of the way the hero may turn for the next one, once the straight walk there
// is open; he aims at the corner itself until he stands on it.
constexpr float kCornerNear = 0.3f;
constexpr float kCornerOn = 0.02f;
// When the way left to go has not shrunk by this much in this long, he is caught on something: he sidesteps for a
// moment, to one side and the next time to the other, as a player wiggles the stick.
constexpr float kStallMetres = 0.25f;
constexpr int kStallFrames = 90;
constexpr int kSidestepFrames = 30;
// The lightest push of an easing thumb, as a share of the usual one.
constexpr float kLeastEase = 1.0f / 16;

double ParseSeconds(const Line& line, const std::string& word, bool& ok) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    ok = end && *end == '\0' && !word.empty();
    (void)line;
    return value;
}

} // namespace

Runner::Runner(Options options) : options_(std::move(options)) {
    commands_ = {
        {"wait", &Runner::Wait},
        {"expect", &Runner::Expect},
        {"tap", &Runner::Tap},
        {"key", &Runner::Key},
        {"hold", &Runner::Hold},
        {"drag", &Runner::Drag},
        {"background", &Runner::Background},
        {"restart", &Runner::Restart},
        {"clock", &Runner::ClockCommand},
        {"shot", &Runner::Shot},
        {"print", &Runner::Print},
        {"random", &Runner::RandomTouches},
        {"walk", &Runner::Walk},
        {"keep", &Runner::KeepSave},
        {"restore", &Runner::RestoreSave},
        {"compare", &Runner::CompareSave},
        {"note", &Runner::Note},
        {"window", &Runner::WindowCommand},
    };
}

int Runner::Run() {
    try {
        lines_ = Load(options_.script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    // Every command must be known before anything runs: a typo should not cost a long playtest.
    for (const Line& line : lines_) {
        if (commands_.contains(line.Verb()) || Probes::HasSetUp(line.Verb())) continue;
        std::fprintf(stderr, "%s: unknown command \"%s\"\n", line.Where().c_str(), line.Verb().c_str());
        return 2;
    }

    engine::Files::SetDataFolder(options_.data);
    if (!options_.damage.empty()) {
        const std::size_t colon = options_.damage.rfind(':');
        std::string why = "damage is written KEY:HOW";
        const SaveChecks::Damaged damaged =
            colon == std::string::npos
                ? SaveChecks::Damaged::Failed
                : SaveChecks::Damage(options_.damage.substr(0, colon), options_.damage.substr(colon + 1), why);
        if (damaged == SaveChecks::Damaged::Failed) {
            std::fprintf(stderr, "playtest: %s\n", why.c_str());
            return 2;
        }
        // Nothing of that kind to damage: the game would start on the save as it is, which proves nothing.
        if (damaged == SaveChecks::Damaged::Nothing) {
            std::printf("nothing to damage: %s\n", why.c_str());
            return kNothingToDamage;
        }
    }
    engine::Random::Global().Seed(options_.seed);
    engine::Clock::Hold(options_.clock.value_or(1.8e9));
    Probes::Start(options_.windowSize);
    Probes::KeepSetUps();
    if (!game::Install()) return 2;
    SaveChecks::WatchPurchases();

    try {
        for (current_ = options_.resumeAt; current_ < lines_.size(); ++current_) Execute(lines_[current_]);
        // Let the last command's consequences reach the log before judging.
        Frames(0.1);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.message.c_str());
        // The moment of the failure, to see what the script was waiting on.
        if (!options_.shots.empty()) {
            std::filesystem::create_directories(options_.shots);
            std::string why;
            if (Probes::Capture(options_.shots / "failed.png", why))
                std::fprintf(stderr, "shot %s\n", (options_.shots / "failed.png").string().c_str());
        }
        return 1;
    }
    std::printf("playtest %s: %zu commands passed in %.0f s of game time\n", options_.script.string().c_str(),
                lines_.size(), static_cast<double>(options_.playedFrames + frames_) * kFrameSeconds);
    return 0;
}

void Runner::Execute(const Line& line) {
    if (auto found = commands_.find(line.Verb()); found != commands_.end()) {
        (this->*found->second)(line);
        return;
    }
    std::string error;
    if (!Probes::RunSetUp(line.words, error)) Fail(line, error);
    Frame();
}

void Runner::Frame() {
    engine::Application::RunFrames(1, kFrameSeconds);
    engine::Clock::Shift(kFrameSeconds);
    Probes::AfterFrame();
    // A count below zero or a purchase granted twice is a fault whatever the script does; looking twice a second
    // is enough to name the line.
    if (++frames_ % kStockCheckFrames == 0) {
        if (const std::string negative = SaveChecks::NegativeStock(); !negative.empty())
            Fail(lines_.at(std::min(current_, lines_.size() - 1)), "the stock went below zero: " + negative);
        if (const std::string twice = SaveChecks::GrantedTwice(); !twice.empty())
            Fail(lines_.at(std::min(current_, lines_.size() - 1)), "a purchase was granted twice: " + twice);
    }
    if (engine::Log::UnexpectedErrors() > 0)
        Fail(lines_.at(std::min(current_, lines_.size() - 1)), "contained error: " + engine::Log::LastError());
}

void Runner::Frames(double seconds) {
    const int count = std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5));
    for (int i = 0; i < count; ++i) Frame();
}

void Runner::WaitFor(const Line& line, const std::function<bool()>& condition, double timeout,
                     const std::string& what) {
    const int frames = static_cast<int>(timeout / kFrameSeconds);
    for (int i = 0; i <= frames; ++i) {
        if (condition()) return;
        Frame();
    }
    Fail(line, fmt::format("waited {} s for {}", timeout, what));
}

void Runner::Fail(const Line& line, const std::string& message) {
    throw Failure{fmt::format("{}: {} (in: {})", line.Where(), message, line.text)};
}

std::function<bool()> Runner::Condition(const Line& line, std::size_t first, std::string& description) {
    const std::string kind = line.Word(first);
    const std::string subject = line.Word(first + 1);
    const std::string state = line.Word(first + 2);
    if (subject.empty()) Fail(line, "expected text, object, sound, scene, stock or saved, and what");
    const bool negated =
        state == "gone" || state == "hidden" || state == "inactive" || state == "unloaded" || state == "stopped";
    if (kind == "text") {
        description = fmt::format("the text \"{}\" {}", subject, negated ? "to go" : "on screen");
        return [subject, negated] { return Probes::TextVisible(subject) != negated; };
    }
    if (kind == "object" && state == "playing") {
        const std::string animation = line.Word(first + 3);
        description = fmt::format("the object \"{}\" playing \"{}\"", subject, animation);
        return [subject, animation] { return Probes::AnimatorIn(subject, animation); };
    }
    if (kind == "object" && (state == "fill" || state == "alpha" || state == "scale")) {
        const std::string side = line.Word(first + 3);
        bool ok = false;
        const double bound = ParseSeconds(line, line.Word(first + 4), ok);
        if ((side != "above" && side != "below") || !ok)
            Fail(line, fmt::format("a measure is checked as \"{0} above 0.5\" or \"{0} below 0.5\"", state));
        description = fmt::format("the object \"{}\" {} {} {}", subject, state, side, bound);
        auto measure = state == "fill" ? &Probes::Fill : state == "alpha" ? &Probes::Alpha : &Probes::Scale;
        return [subject, measure, above = side == "above", bound] {
            const std::optional<float> value = measure(subject);
            return value && (above ? *value > bound : *value < bound);
        };
    }
    if (kind == "object" && (state == "drawn" || state == "undrawn" || state == "emitting")) {
        description = fmt::format("the object \"{}\" {}", subject, state);
        auto probe = state == "emitting" ? &Probes::Emitting : &Probes::Drawn;
        return [subject, probe, wanted = state != "undrawn"] {
            const std::optional<bool> now = probe(subject);
            return now && *now == wanted;
        };
    }
    if (kind == "object" && (state == "moving" || state == "still")) {
        description = fmt::format("the object \"{}\" {}", subject, state);
        return [subject, moving = state == "moving"] {
            const std::optional<bool> now = Probes::Moving(subject);
            return now && *now == moving;
        };
    }
    if (kind == "object" && state == "reads") {
        const std::string text = line.Word(first + 3);
        description = fmt::format("the object \"{}\" reading \"{}\"", subject, text);
        return [subject, text] { return Probes::ObjectReads(subject, text); };
    }
    if (kind == "object" && state == "turning") {
        // Its rotation changes from one frame to the next: a frame is played here to have the first one to go by.
        description = fmt::format("the object \"{}\" turning", subject);
        auto last = std::make_shared<std::optional<engine::Quat>>(Probes::Rotation(subject));
        Frame();
        return [subject, last] {
            const std::optional<engine::Quat> now = Probes::Rotation(subject);
            const bool turned = now && *last && std::abs(glm::dot(*now, **last)) < 1.0f - 1e-7f;
            *last = now;
            return turned;
        };
    }
    if (kind == "sound") {
        description = fmt::format("the sound \"{}\" {}", subject, negated ? "to stop" : "playing");
        return [subject, negated] { return Probes::SoundPlaying(subject) != negated; };
    }
    if (kind == "object") {
        description = fmt::format("the object \"{}\" {}", subject, state.empty() ? "active" : state);
        return [subject, state] { return Probes::ObjectIs(subject, state.empty() ? "active" : state); };
    }
    if (kind == "scene") {
        description = fmt::format("the scene \"{}\" {}", subject, negated ? "unloaded" : "loaded");
        return [subject, negated] { return engine::Scenes::IsLoaded(subject) != negated; };
    }
    if (kind == "stock") {
        bool ok = false;
        const int resource = static_cast<int>(ParseSeconds(line, subject, ok));
        bool countOk = false;
        const int count = static_cast<int>(ParseSeconds(line, line.Word(first + 3), countOk));
        if (!ok || !countOk || (state != "is" && state != "up" && state != "down"))
            Fail(line, "a count is checked as \"stock 25 is 40\", \"stock 25 up 40\" or \"stock 25 down 40\"");
        if (state != "is" && !notedStock_.contains(resource))
            Fail(line, fmt::format("\"{} {}\" needs a \"note stock {}\" before it", state, count, resource));
        const int from = state == "is" ? 0 : notedStock_.at(resource);
        const int want = state == "down" ? from - count : from + count;
        description = fmt::format("the stock of {} at {}", resource, want);
        return [resource, want] { return Probes::StockCount(resource) == want; };
    }
    if (kind == "saved") {
        const std::string contains = line.Word(first + 2) == "contains" ? line.Word(first + 3) : std::string();
        description = fmt::format("the saved value \"{}\"{}", subject, contains.empty() ? "" : " with " + contains);
        return [subject, contains] { return Probes::SavedValueHas(subject, contains); };
    }
    Fail(line, "expected text, object, sound, scene, stock or saved after the command, found \"" + kind + "\"");
}

void Runner::Wait(const Line& line) {
    if (line.Word(1) != "until") {
        bool ok = false;
        const double seconds = ParseSeconds(line, line.Word(1), ok);
        if (!ok || seconds < 0) Fail(line, "wait takes seconds, or until a condition");
        Frames(seconds);
        return;
    }
    std::string what;
    auto condition = Condition(line, 2, what);
    double timeout = kDefaultTimeout;
    for (std::size_t i = 2; i + 1 < line.words.size(); ++i) {
        if (line.words[i] != "within") continue;
        bool ok = false;
        timeout = ParseSeconds(line, line.words[i + 1], ok);
        if (!ok) Fail(line, "within takes seconds");
    }
    WaitFor(line, condition, timeout, what);
}

void Runner::Expect(const Line& line) {
    std::string what;
    auto condition = Condition(line, 1, what);
    if (!condition()) Fail(line, "expected " + what);
    // "throughout 0.8": the condition must hold on every frame of that long a stretch of play.
    for (std::size_t i = 1; i + 1 < line.words.size(); ++i) {
        if (line.words[i] != "throughout") continue;
        bool ok = false;
        const double seconds = ParseSeconds(line, line.words[i + 1], ok);
        if (!ok || seconds <= 0) Fail(line, "throughout takes seconds");
        const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
        for (int frame = 1; frame <= frames; ++frame) {
            Frame();
            if (!condition())
                Fail(line, fmt::format("expected {} throughout {} s, and it stopped after {:.2f} s", what, seconds,
                                       frame * kFrameSeconds));
        }
    }
}

std::optional<engine::Vec2> Runner::PointOf(const Line& line, std::size_t first, std::size_t* used) {
    const std::string word = line.Word(first);
    if (word == "at") {
        bool okX = false, okY = false;
        const double x = ParseSeconds(line, line.Word(first + 1), okX);
        const double y = ParseSeconds(line, line.Word(first + 2), okY);
        if (!okX || !okY) Fail(line, "a point is written \"at X Y\" in interface units (1080 x 1920)");
        if (used) *used = 3;
        // The interface is 1080 units wide at every shape and grows in height, so one scale serves both axes.
        const float scale = float(Probes::ScreenSize().x) / kLayoutSize.x;
        return engine::Vec2(float(x) * scale, float(y) * scale);
    }
    if (word.empty()) Fail(line, "expected a text or an object to touch, or \"at X Y\"");
    if (used) *used = 1;
    std::string why;
    std::optional<engine::Vec2> point = Probes::TapPoint(word, why);
    if (!point) Fail(line, why);
    return point;
}

// "tap A or B": the first of the places on screen is touched, as a player touches whichever of two buttons a
// card shows in the same spot; the line fails only when none of them is there.
void Runner::Tap(const Line& line) {
    std::size_t first = 1;
    while (line.Word(first) != "at" && line.Word(first + 1) == "or") {
        std::string why;
        if (Probes::TapPoint(line.Word(first), why)) break;
        first += 2;
    }
    const engine::Vec2 point = *PointOf(line, first);
    engine::Input::PressFinger(0, point);
    Frame();
    engine::Input::ReleaseFinger(0, point);
    Frame();
    Frame();
}

// A developer's keyboard: the key goes down for a frame and up again. It reaches the game only in developer mode.
void Runner::Key(const Line& line) {
    const std::string name = line.Word(1);
    if (name.empty()) Fail(line, "key takes a key's name, such as P or F10");
    engine::Input::PressKey(name);
    Frame();
    engine::Input::ReleaseKey(name);
    Frame();
}

void Runner::Hold(const Line& line) {
    std::size_t used = 0;
    const engine::Vec2 point = *PointOf(line, 1, &used);
    bool ok = false;
    const double seconds = ParseSeconds(line, line.Word(1 + used), ok);
    if (!ok) Fail(line, "hold takes a place and seconds");
    engine::Input::PressFinger(0, point);
    Frames(seconds);
    engine::Input::ReleaseFinger(0, point);
    Frame();
}

void Runner::Drag(const Line& line) {
    std::size_t used = 0;
    const engine::Vec2 from = *PointOf(line, 1, &used);
    std::size_t next = 1 + used;
    if (line.Word(next) != "to") Fail(line, "drag is written \"drag PLACE to PLACE [over SECONDS]\"");
    std::size_t usedTo = 0;
    const engine::Vec2 to = *PointOf(line, next + 1, &usedTo);
    double seconds = 0.5;
    if (line.Word(next + 1 + usedTo) == "over") {
        bool ok = false;
        seconds = ParseSeconds(line, line.Word(next + 2 + usedTo), ok);
        if (!ok) Fail(line, "over takes seconds");
    }
    const int steps = std::max(2, static_cast<int>(seconds / kFrameSeconds));
    engine::Input::PressFinger(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        engine::Input::MoveFinger(0, from + (to - from) * (float(i) / float(steps)));
        Frame();
    }
    engine::Input::ReleaseFinger(0, to);
    Frame();
}

void Runner::Background(const Line& line) {
    bool ok = true;
    const double seconds = line.words.size() > 1 ? ParseSeconds(line, line.Word(1), ok) : 1.0;
    if (!ok) Fail(line, "background takes seconds away");
    engine::Input::CancelAll();
    engine::Loop::SetFocused(false);
    engine::Loop::SetPaused(true);
    Frame();
    // Away from the game only the wall clock moves.
    engine::Clock::Shift(seconds);
    engine::Loop::SetPaused(false);
    engine::Loop::SetFocused(true);
    Frame();
}

void Runner::Restart(const Line& line) { Relaunch(line, {}); }

void Runner::Relaunch(const Line& line, const std::string& restore) {
    // Closing the window reaches the game as a phone's pause does, so it saves as a player's quit would.
    engine::Loop::SetFocused(false);
    engine::Loop::SetPaused(true);
    Frame();
    if (std::string why; !restore.empty() && !SaveChecks::Restore(restore, why)) Fail(line, why);
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string resume = std::to_string(current_ + 1);
    const std::string clock = fmt::format("{:.3f}", engine::Clock::UtcSeconds());
    const std::string seed = std::to_string(options_.seed + 1);
    std::vector<std::string> args = {"playtest", options_.script.string(),
                                     "--data",   options_.data.string(),
                                     "--seed",   seed,
                                     "--resume", resume,
                                     "--clock",  clock,
                                     "--played", std::to_string(options_.playedFrames + frames_),
                                     "--size",   fmt::format("{}x{}", options_.windowSize.x, options_.windowSize.y)};
    if (!options_.shots.empty()) {
        args.push_back("--shots");
        args.push_back(options_.shots.string());
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    Fail(line, "could not start the game again");
}

// A phone of another shape is another launch: the game starts again on the same data in a window of that size.
void Runner::WindowCommand(const Line& line) {
    bool okX = false, okY = false;
    const double width = ParseSeconds(line, line.Word(1), okX);
    const double height = ParseSeconds(line, line.Word(2), okY);
    if (!okX || !okY || width < 64 || height < 64) Fail(line, "window is written \"window WIDTH HEIGHT\" in pixels");
    options_.windowSize = {int(width), int(height)};
    Restart(line);
}

void Runner::ClockCommand(const Line& line) {
    const std::string word = line.Word(1);
    bool ok = false;
    const double seconds = ParseSeconds(line, word, ok);
    if (!ok || (word[0] != '+' && word[0] != '-')) Fail(line, "clock takes +SECONDS or -SECONDS");
    engine::Clock::Shift(seconds);
    Frame();
}

void Runner::Shot(const Line& line) {
    if (line.Word(1).empty()) Fail(line, "shot takes a name");
    if (options_.shots.empty()) return;
    std::filesystem::create_directories(options_.shots);
    const std::filesystem::path path = options_.shots / (line.Word(1) + ".png");
    std::string why;
    if (!Probes::Capture(path, why)) Fail(line, why);
    std::printf("shot %s\n", path.string().c_str());
}

void Runner::Print(const Line& line) {
    const std::string what = line.Word(1);
    std::string text;
    if (what == "tree")
        text = Probes::SceneTree();
    else if (what == "texts")
        text = Probes::VisibleTexts();
    else if (what == "stock")
        text = Probes::StockText();
    else
        Fail(line, "print takes tree, texts or stock");
    std::printf("%s\n", text.c_str());
}

void Runner::Note(const Line& line) {
    bool ok = false;
    const int resource = static_cast<int>(ParseSeconds(line, line.Word(2), ok));
    if (line.Word(1) != "stock" || !ok) Fail(line, "note is written \"note stock RESOURCE\"");
    notedStock_[resource] = Probes::StockCount(resource);
}

void Runner::RestoreSave(const Line& line) {
    if (line.Word(1) != "save" || line.Word(2).empty()) Fail(line, "restore is written \"restore save NAME\"");
    Relaunch(line, line.Word(2));
}

void Runner::KeepSave(const Line& line) {
    if (line.Word(1) != "save" || line.Word(2).empty()) Fail(line, "keep is written \"keep save NAME\"");
    std::string why;
    if (!SaveChecks::Keep(line.Word(2), why)) Fail(line, why);
}

void Runner::CompareSave(const Line& line) {
    const bool except = line.Word(3) == "except";
    if (line.Word(1) != "save" || line.Word(2).empty() || (except && line.Word(4).empty()))
        Fail(line, "compare is written \"compare save NAME [except KEY...]\"");
    std::vector<std::string> excepted;
    if (except) excepted.assign(line.words.begin() + 4, line.words.end());
    if (const std::string differing = SaveChecks::Differences(line.Word(2), excepted); !differing.empty())
        Fail(line, "the save differs from the one kept: " + differing);
}

namespace {

// The point to steer for along `path`. A corner close by is kept until the straight walk from the hero to the
// corner after it is open: turning early aims him across whatever the way bends round.
engine::Vec3 NextCorner(const engine::NavPath& path, engine::Vec3 from, engine::Vec3 to) {
    const std::vector<engine::Vec3>& corners = path.corners;
    for (std::size_t c = 1; c < corners.size(); ++c) {
        const float distance = engine::FlatDistance(corners[c], from);
        if (distance > kCornerNear) return corners[c];
        if (c + 1 == corners.size()) break;
        if (distance > kCornerOn && engine::Navigation::Raycast(from, corners[c + 1]).hit) return corners[c];
    }
    return to;
}

} // namespace

void Runner::Walk(const Line& line) {
    if (line.Word(1) != "to" || line.Word(2).empty()) Fail(line, "walk is written \"walk to PLACE [within METRES]\"");
    double within = kWalkArrival;
    if (line.Word(3) == "within") {
        bool ok = false;
        within = ParseSeconds(line, line.Word(4), ok);
        if (!ok) Fail(line, "within takes metres");
    }
    // A finger goes down on the lower middle of the screen, where a thumb rests, and steers the stick toward the
    // next corner of the way there, as a player would.
    const engine::IVec2 screen = Probes::ScreenSize();
    const engine::Vec2 thumb{float(screen.x) * 0.5f, float(screen.y) * 0.3f};
    const float reach = kStickPush * Probes::StickReach().value_or(kStickReachUnits * float(screen.x) / kLayoutSize.x);
    engine::Input::PressFinger(0, thumb);
    Frame();
    const int frames = static_cast<int>(kWalkTimeout / kFrameSeconds);
    float best = std::numeric_limits<float>::max();
    int sinceProgress = 0;
    int sidestep = 0;
    float side = 1;
    // A fast hero can stride over a small ring in one frame: near it the thumb eases off, halving the push each
    // time a stride would carry him past, as a player's thumb does.
    float ease = 1;
    std::optional<engine::Vec3> last;
    for (int i = 0; i < frames; ++i) {
        engine::Object* hero = Probes::Hero();
        engine::Object* target = Probes::Find(line.Word(2));
        if (!hero || !target) break;
        const engine::Vec3 from = hero->GetTransform().Position();
        const engine::Vec3 to = target->GetTransform().Position();
        if (engine::FlatDistance(from, to) <= within) {
            engine::Input::ReleaseFinger(0, thumb);
            Frame();
            return;
        }
        engine::NavPath path = engine::Navigation::CalculatePath(from, to);
        // A target on land not yet open lies off the mesh: make for the walkable spot nearest it within the reach
        // asked for, round whatever stands between, as a player would.
        if (path.status == engine::NavPathStatus::Invalid)
            if (const auto near = engine::Navigation::SamplePosition(to, float(within)))
                path = engine::Navigation::CalculatePath(from, *near);
        const engine::Vec3 next = NextCorner(path, from, to);
        const float stride = last ? engine::FlatDistance(from, *last) : 0;
        last = from;
        if (stride > 2 * float(within) && engine::FlatDistance(from, to) < stride + float(within))
            ease = std::max(ease * 0.5f, kLeastEase);
        const float left = path.corners.empty() ? engine::FlatDistance(from, to) : path.Length();
        if (left < best - kStallMetres) {
            best = left;
            sinceProgress = 0;
        } else if (++sinceProgress >= kStallFrames && sidestep == 0) {
            sidestep = kSidestepFrames;
            side = -side;
            sinceProgress = 0;
            best = left;
        }
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) Fail(line, "no camera shows the hero");
        const engine::Vec3 a = camera->WorldToScreenPoint(from);
        const engine::Vec3 b = camera->WorldToScreenPoint(from + engine::SafeNormalize(next - from));
        engine::Vec2 direction = engine::SafeNormalize(engine::Vec3(b.x - a.x, b.y - a.y, 0));
        if (sidestep > 0) {
            --sidestep;
            // Half a right angle off the way, so he still gains ground while he frees himself.
            const float turn = side * 0.785f;
            direction = {direction.x * std::cos(turn) - direction.y * std::sin(turn),
                         direction.x * std::sin(turn) + direction.y * std::cos(turn)};
        }
        engine::Input::MoveFinger(0, thumb + direction * reach * ease);
        Frame();
    }
    engine::Input::ReleaseFinger(0, thumb);
    Frame();
    Fail(line, fmt::format("the hero did not reach \"{}\" in {} s", line.Word(2), kWalkTimeout));
}

void Runner::RandomTouches(const Line& line) {
    if (line.Word(1) != "touches") Fail(line, "random is written \"random touches SECONDS\"");
    bool ok = false;
    const double seconds = ParseSeconds(line, line.Word(2), ok);
    if (!ok) Fail(line, "random touches takes seconds");
    engine::Random random(options_.seed * 7919 + current_);
    const engine::IVec2 screen = Probes::ScreenSize();
    const int frames = static_cast<int>(seconds / kFrameSeconds);
    bool down = false;
    engine::Vec2 at{0};
    for (int i = 0; i < frames; ++i) {
        const int roll = random.Range(0, 10);
        if (!down && roll < 3) {
            at = {random.Range(0.0f, float(screen.x)), random.Range(0.0f, float(screen.y))};
            engine::Input::PressFinger(0, at);
            down = true;
        } else if (down && roll < 6) {
            at += engine::Vec2(random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f));
            engine::Input::MoveFinger(0, at);
        } else if (down) {
            engine::Input::ReleaseFinger(0, at);
            down = false;
        }
        Frame();
    }
    if (down) engine::Input::ReleaseFinger(0, at);
    Frame();
}

} // namespace playtest
