#pragma once

#include <QString>

#include <array>

namespace tolvane {

// Severity of a log line, and the vocabulary of the log viewer's level filter:
// as a filter all lets every line pass, as a line's level it means that no
// level word was found.
enum class LogLevel {
    all,
    error,
    warn,
    info,
    debug,
};

inline constexpr std::array<LogLevel, 5> allLogLevels = { LogLevel::all, LogLevel::error, LogLevel::warn, LogLevel::info, LogLevel::debug };

// The localised title of the level ("log.all", "log.error", ...), looked up at each call.
QString title(LogLevel level);

} // namespace tolvane
