/*
 * Releases a node and everything below it when its PlistPointer is reset or destroyed.
 */
#include "core/data/plistpointer.h"

#include <plist/plist.h>

namespace tolvane {

void PlistDeleter::operator()(void *node) const
{
    plist_free(node);
}

} // namespace tolvane
