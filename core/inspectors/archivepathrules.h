#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tolvane {

// Normalises a member name as an archive stores it into a relative path that
// cannot leave the folder it is unpacked in: empty and "." pieces are dropped,
// everything else that could escape is refused with InspectionError
// "archive.invalid_path". The result may be empty. Pure; any thread.
QString safeArchivePath(const QString &name);
// The same over the bytes a reader took from the archive: a name that is not
// UTF-8 gives its path with each byte outside valid UTF-8 marked as "\xFF"
// (displayName), so that it stays a member of its own; a backslash is refused
// in every name, which keeps the marks apart from any name's text.
QString safeArchivePathOfBytes(QByteArrayView name);
// The bytes a listed name stands for: its UTF-8, with each "\xFF" mark back
// as its byte. The inverse of the marking above.
QByteArray archiveNameBytes(const QString &name);

} // namespace tolvane
