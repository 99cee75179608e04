/// The log. It is silent unless asked for, since the game traces freely at every level. Safe on any thread.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace kestrun {

struct Log {
    /// A notice is for the player (a damaged file, a full disk), and always prints.
    enum class Level { Info, Warning, Error, Notice };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Notice(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Notice, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, std::string_view line);
    static void SetVerbose(bool verbose);
    /// The one listener hears every line, printed or not. It must not log.
    static void SetListener(std::function<void(std::string_view line)> listener);
};

}  // namespace kestrun
