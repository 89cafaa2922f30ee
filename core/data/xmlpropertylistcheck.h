#pragma once

#include <QByteArrayView>

namespace tolvane {

// Whether an XML property list nests arrays and dictionaries deeper than
// limit (the root container at depth 0). libplist's XML reader recurses once
// per level and overflows its stack on very deep lists, so the readers refuse
// them first. Counts the opening and closing tags outside comments and
// character data; texts cannot hold a raw "<".
bool xmlPropertyListNestsDeeperThan(QByteArrayView xml, int limit);

} // namespace tolvane
