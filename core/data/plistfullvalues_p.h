#pragma once

#include <QtGlobal>

#include <plist/plist.h>

#include <optional>

namespace tolvane {

// libplist 2.2 hands out dates only as 32-bit seconds (1933 to 2069) and
// integers only as 64-bit patterns, which loses far dates and unsigned values
// past the signed range. These read and make such nodes through a
// one-element binary property list, whose objects carry the full values.

// Seconds since 2001-01-01 of a date node.
std::optional<double> plistDateSeconds(plist_t node);
// True when an integer node holds an unsigned value beyond the signed range.
bool plistIntegerIsLargeUnsigned(plist_t node);

// New nodes; null when libplist refuses them.
plist_t newPlistDate(double secondsSince2001);
plist_t newPlistUnsigned(quint64 value);

} // namespace tolvane
