/*
 * Filters log lines by level, puts the level's prefix before them, and passes each to stderr, to
 * one listener, or to both. The formatting templates all end in `Write`, which shares one
 * mutex-guarded state with the two setters.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace kestrun {

namespace {

struct LogState {
    std::mutex mutex;
    bool verbose = false;
    std::function<void(std::string_view)> listener;
};

// Built on first use, so static initialisers elsewhere can already log.
LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "";
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        case Log::Level::Notice: return "notice: ";
    }
    return "";
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    LogState& state = State();
    // One lock over printing and listening keeps lines whole and in the same order for both.
    std::lock_guard lock(state.mutex);
    const bool printed = state.verbose || level == Level::Notice;
    // Skips building the text when nobody would get it.
    if (!printed && !state.listener) return;
    const std::string text = fmt::format("{}{}", Prefix(level), line);
    if (printed) fmt::print(stderr, "{}\n", text);
    // Called with the mutex held, which is not recursive, so a listener must not call the setters
    // either.
    if (state.listener) state.listener(text);
}

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(State().mutex);
    State().verbose = verbose;
}

void Log::SetListener(std::function<void(std::string_view line)> listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

}  // namespace kestrun
