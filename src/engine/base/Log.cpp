/*
 * Sends log lines to an optional listener and to standard error, and keeps running totals of
 * errors. Write is the single path: the formatting helpers and ReportFailure all end there. The
 * state is file-wide and lasts for the whole run.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Guarded.h"

namespace engine {
namespace {

bool enabled = true;
int errors = 0;
int expected = 0;
std::string lastError;
std::function<void(LogLevel, std::string_view)> sink;

bool DeveloperMode() {
    const char* flag = std::getenv("DUSKHOLD_DEVELOPER");
    // Unset, empty or "0" means off; other text, "false" included, means on.
    return flag && std::strcmp(flag, "0") != 0 && *flag;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        ++errors;
        lastError.assign(text);
    }
    // Counting and the sink come before the switch, so errors are still heard and counted while
    // output is off.
    if (sink) sink(level, text);
    if (!enabled && !DeveloperMode()) return;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool on) { enabled = on; }

// 5 errors with 2 expected give 3; expecting 2 before they arrive gives 0, not -2.
int Log::UnexpectedErrors() { return errors > expected ? errors - expected : 0; }

int Log::ErrorCount() { return errors; }

void Log::ExpectErrors(int count) { expected += count; }

const std::string& Log::LastError() { return lastError; }

void Log::SetSink(std::function<void(LogLevel, std::string_view)> newSink) { sink = std::move(newSink); }

void ReportFailure(std::string_view where, const Tracked* context, std::string_view what) {
    if (context)
        Log::Error("{} in {}: {}", where, context->DebugName(), what);
    else
        Log::Error("{}: {}", where, what);
}

} // namespace engine
