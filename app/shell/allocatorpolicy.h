#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

namespace tolvane {

// The allocator's policy for a process that opens many files: two arenas
// (one per thread made freed pages unreachable to the others, so decoded
// pictures and page renders left scattered holes in a dozen arenas) and a
// fixed threshold above which each block is its own mapping, given back
// when it is freed. The threshold lies above the usual decoded picture and
// page render (a 1920x1080 ARGB picture is 8 MiB), and the free top of a
// heap is given back only past 16 MiB, so the next picture reuses the heap's
// pages instead of faulting and zeroing a new mapping. A policy the
// user set through glibc's variables stands. Before any thread but the first
// allocates.
inline bool applyAllocatorPolicy()
{
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")
        || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc."))
        return false;
    constexpr int arenas = 2;
    constexpr int mappedFromBytes = 32 * 1024 * 1024;
    constexpr int trimmedFromBytes = 16 * 1024 * 1024;
    return mallopt(M_ARENA_MAX, arenas) == 1 && mallopt(M_MMAP_THRESHOLD, mappedFromBytes) == 1 && mallopt(M_TRIM_THRESHOLD, trimmedFromBytes) == 1;
}

} // namespace tolvane
