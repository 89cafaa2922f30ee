#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

namespace tolvane {

// The allocator's policy for a process that opens many files: two arenas
// (one per thread made freed pages unreachable to the others, so decoded
// pictures and page renders left scattered holes in a dozen arenas) and a
// fixed threshold above which each block is its own mapping, given back
// when it is freed. A policy the user set through glibc's variables stands.
// Before any thread but the first allocates.
inline bool applyAllocatorPolicy()
{
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")
        || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc."))
        return false;
    constexpr int arenas = 2;
    constexpr int mappedFromBytes = 128 * 1024;
    return mallopt(M_ARENA_MAX, arenas) == 1 && mallopt(M_MMAP_THRESHOLD, mappedFromBytes) == 1;
}

} // namespace tolvane
