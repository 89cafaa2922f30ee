#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

namespace tolvane {

// What the processes of one preview use together, read from /proc.
struct PreviewUsage
{
    // Resident anonymous memory of every process, pages shared by a fork
    // counted once between them (Pss_Anon; RssAnon where that is unreadable).
    qint64 anonymousBytes = 0;
    // Threads of every process.
    int tasks = 0;
};

// The usage of the process at root and every process below it.
PreviewUsage previewUsage(pid_t root);

// The bound usage is over, named with its figure ("memory bound of 2048 MiB");
// nothing when it is within all of them.
std::optional<QString> exceededBound(const PreviewUsage &usage);

// The bound a preview's end names, from bwrap's exit code (a program ended
// by signal N makes it end with 128 + N); nothing for any other end.
std::optional<QString> boundOfExit(int exitCode);

} // namespace tolvane
