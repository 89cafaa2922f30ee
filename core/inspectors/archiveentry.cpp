/*
 * Derives an entry's display name from its path and builds entries for implied directories.
 */
#include "core/inspectors/archiveentry.h"

namespace tolvane {

QString ArchiveEntry::name() const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "docs/a.txt" gives "a.txt".
    return slash < 0 ? path : path.mid(slash + 1);
}

ArchiveEntry impliedDirectoryEntry(const QString &path)
{
    ArchiveEntry entry;
    entry.path = path;
    entry.source = path;
    entry.isDirectory = true;
    return entry;
}

} // namespace tolvane
