#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace tolvane {

// The path without its trailing slashes; the root "/" stays as it is.
QString removingTrailingSlashes(const QString &path);

// The last component of a path; trailing slashes are ignored.
QString lastPathComponent(const QString &path);
// The last component of a URL's path; trailing slashes are ignored.
QString lastPathComponent(const QUrl &url);

// The extension of a file name: the text after its last dot, empty when the
// only dot begins the name or the name ends in a dot. Not lower-cased.
QString pathExtension(const QString &fileName);
// The file name without its extension and that dot.
QString deletingPathExtension(const QString &fileName);

// The file URL of an absolute path as the file system gives it: its bytes are
// percent-encoded, so that a name that is not UTF-8 keeps every byte. Equals
// QUrl::fromLocalFile for paths that are UTF-8.
QUrl fileUrlFromNativePath(QByteArrayView path);
// The path bytes a file URL names, as the file system takes them; the inverse
// of fileUrlFromNativePath. Empty for a URL that is not a local file.
QByteArray nativePath(const QUrl &url);
// A file URL with its path cleaned as QDir::cleanPath cleans it, keeping every
// byte of a name that is not UTF-8; any other URL as it is.
QUrl cleanedFileUrl(const QUrl &url);
// True when the URL's path is UTF-8, so that QUrl::toLocalFile names the same file.
bool hasTextPath(const QUrl &url);
// A file name as it comes from the file system, for display: UTF-8 as it is;
// each byte outside valid UTF-8 as "\xFF" (upper-case hexadecimal digits).
QString displayName(QByteArrayView name);
// A name for drawing on one line: each line break (LF, CR, U+2028, U+2029)
// becomes the visible mark U+2424.
QString singleLineName(const QString &name);

} // namespace tolvane
