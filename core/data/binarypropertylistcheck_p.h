#pragma once

#include <QByteArrayView>

namespace tolvane {

// True when a binary property list has a dictionary key holding a NUL
// character. libplist 2.2 aborts on reading such a key, so the decoder refuses
// these files first. Malformed tables are left for libplist to reject.
bool binaryPropertyListHasNulKey(QByteArrayView bytes);

} // namespace tolvane
