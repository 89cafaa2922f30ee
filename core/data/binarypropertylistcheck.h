#pragma once

#include <QByteArrayView>

#include <optional>

namespace tolvane {

// The tree libplist would build from a binary property list ("bplist00"),
// measured on the object table without building it. libplist copies every
// shared reference and recurses once per level, so a small file can stand
// for a tree too large or too deep to parse; the readers refuse such files
// from this measure before libplist sees them.
struct BinaryPropertyListShape
{
    // Values in the expanded tree; dictionary keys are not values.
    quint64 values = 0;
    // Values and keys: the nodes libplist allocates.
    quint64 nodes = 0;
    // Bytes of texts and data as stored, summed over every copy.
    quint64 payloadBytes = 0;
    // Deepest value or key, the root at 0.
    quint64 depth = 0;
    // Deepest array or dictionary, the root at 0; -1 when there is none.
    qint64 containerDepth = -1;
    // A dictionary key holds a NUL character (libplist 2.2 aborts on those).
    bool hasNulKey = false;

    // More nodes and bytes than an unshared list of fileSize bytes could hold,
    // by a margin of 256 MiB: past it the readers refuse a list as too large.
    bool exceedsExpansionCeiling(qint64 fileSize) const;
};

// Nothing when the bytes are not a binary property list whose objects can
// all be read from the root (a bad table, reference or size, a key that is
// not text, or a cycle): libplist refuses those too. Linear in the file size.
std::optional<BinaryPropertyListShape> measureBinaryPropertyList(QByteArrayView bytes);

} // namespace tolvane
