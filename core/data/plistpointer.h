#pragma once

#include <memory>

namespace tolvane {

// Frees a libplist node (plist_t) with everything below it.
struct PlistDeleter
{
    void operator()(void *node) const;
};

// Owns one libplist node tree; null when empty.
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

} // namespace tolvane
