#pragma once

#include <QtGlobal>

namespace tolvane::platform {

// A range of UTF-16 code units of a QString.
struct TextRange
{
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    bool isEmpty() const { return length == 0; }
    // Both ranges non-empty and sharing at least one unit.
    bool intersects(const TextRange &other) const { return length > 0 && other.length > 0 && start < other.end() && other.start < end(); }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

} // namespace tolvane::platform
