// The engine's log, and the count of contained errors that tests and playtests hold the game to.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes to standard error. Errors are counted even while writing is switched off.
class Log {
public:
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    /// A contained error: the game goes on, and a test or playtest that did not expect it fails.
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Switches writing off or on; in developer mode it stays on.
    static void SetEnabled(bool enabled);

    /// Contained errors since the start, less those that were expected.
    static int UnexpectedErrors();

    /// Every contained error since the start.
    static int ErrorCount();

    /// Lets the next `count` errors pass as expected, for a test that provokes them.
    static void ExpectErrors(int count);

    /// The last error's text, for tests that check what was reported.
    static const std::string& LastError();

    /// Hears every line written, whether or not writing is on; one listener at a time (the playtest's).
    static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

} // namespace engine
